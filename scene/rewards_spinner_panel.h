#pragma once

#include <array>

class SpinnerScreen;

namespace platform {
class GameObject;
}

// The lucky spin screen's content: the wheel of eight prize fields under a pointer, and the
// control group of each step (spin, stop, collect, spin again or no network).
class RewardsSpinnerPanel {
public:
    struct Prize {
        bool diamonds;
        bool hints;
        bool solutions;
        int amount;
    };
    // The wheel's fields in order of angle: field i lies under the pointer while the wheel's
    // angle is in (45 i, 45 i + 45]. A hint or a solution is worth a one-pack price (100
    // diamonds), so one spin is worth (20 + 100 + 40 + 10 + 100 + 30 + 60 + 15) / 8 = 46.9
    // diamonds on average: between an Easy and an Extreme win.
    static constexpr std::array<Prize, 8> kPrizes{{
        {true, false, false, 20},
        {false, true, false, 1},
        {true, false, false, 40},
        {true, false, false, 10},
        {false, false, true, 1},
        {true, false, false, 30},
        {true, false, false, 60},
        {true, false, false, 15},
    }};
    // Small enough that the turning wheel's box stays under half the canvas, so the software
    // renderer redraws only the wheel each frame.
    static constexpr float kWheelDiameter = 680.0f;
    // A whole turn at playback speed 1, in seconds.
    static constexpr float kTurnSeconds = 4.0f;

    // `content` is "FullScreen_8_LuckySpin_Content"; `footerTab` the footer's lucky spin tab,
    // which gets the free-spin badge (may be null).
    static SpinnerScreen* Build(platform::GameObject* content, platform::GameObject* footerTab);

    RewardsSpinnerPanel() = delete;
};
