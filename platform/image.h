#pragma once

#include <string>

#include "platform/color.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A filled shape. `sprite` names what to draw: "" or "rect" a plain (optionally rounded)
// rectangle, "circle", or "icon:<name>" a Material Design icon; anything else is drawn by the
// front end's sprite table when it knows the name, else as the plain shape.
struct Image {
    bool enabled = true;
    Color color = Color::White();
    std::string sprite;
    float cornerRadius = 0.0f;  // reference units
    float borderWidth = 0.0f;   // 0: filled, no outline
    Color borderColor = Color::Clear();
    bool fillCenter = true;  // false: only the border is drawn
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    bool fillClockwise = true;
    bool raycastTarget = true;
    bool preserveAspect = false;
};

}  // namespace platform
