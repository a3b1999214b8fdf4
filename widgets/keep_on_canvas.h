#pragma once

#include "platform/component.h"

// Keeps its object's rectangle on the canvas, `margin` units from the top and bottom edges:
// when the layout puts it lower (or higher) than the canvas shows, it moves up (or down) by
// what is missing, and goes back as room comes. A speech panel below a board that the wide
// layout makes as tall as the window stays readable.
class KeepOnCanvas : public platform::Component {
public:
    float margin = 12.0f;

    void LateUpdate() override;
    void OnDisable() override;

    // The vertical move, in the object's parent's units, that brings a rectangle from
    // `bottom` to `top` (canvas units) inside [margin, canvasHeight - margin]; 0 when it is
    // inside, the bottom kept when it is taller than that.
    static float Nudge(float bottom, float top, float canvasHeight, float margin);

private:
    float nudge_ = 0.0f;  // what this component added to the object's anchored position
};
