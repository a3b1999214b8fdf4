#pragma once

#include <string>

#include "platform/color.h"

namespace platform {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label. `font` is a face name of the front end's font set: "regular", "semibold",
// "bold" or "icons" (the Material Design icon font; the text is then the icon's ligature name
// or its code point).
struct Text {
    bool enabled = true;
    std::string text;
    std::string font = "regular";
    float fontSize = 40.0f;  // reference units
    Color color = Color::Black();
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    // Shrinks the size (down to minFontSize) so the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;
    // Already in display order (shaped Arabic): wrapped lines are filled from the end and, when
    // there are several, stand against the right (a left alignment) or the left.
    bool rightToLeft = false;
    bool raycastTarget = false;
};

}  // namespace platform
