#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class GameObject;
}
class UIScreenFlow;

// A window wider than tall has a wide canvas (the front end sets its size). The screens stay a
// phone-wide column in its middle; during play the board moves to the left half at full
// height and the column with the header, the HUD, the boosters and the pad to the right half,
// the boosters and pad raised under the HUD where the board was.
class WideLayout : public platform::Component {
public:
    // Room for a board beside the column: a canvas at least this wide.
    static constexpr float kMinWideWidth = 1620.0f;
    static constexpr float kPhoneWidth = 1080.0f;
    static constexpr float kRaise = 520.0f;  // boosters and pad, canvas units up

    UIScreenFlow* flow = nullptr;
    platform::GameObject* column = nullptr;     // the screens' root
    platform::GameObject* board = nullptr;      // the layer that holds the board
    platform::Vec2 boardCentre;                 // its centre, from the canvas centre
    float boardSide = 1036.0f;                  // its frame's side
    std::vector<platform::GameObject*> raised;  // under the HUD in the wide layout
    platform::GameObject* backdrop = nullptr;   // the play background over the whole canvas

    bool IsWide() const { return wide_; }

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool wide, platform::Vec2 canvas);

    bool wide_ = false;
    bool started_ = false;
    platform::Vec2 lastCanvas_;
    std::vector<float> raisedFrom_;
};
