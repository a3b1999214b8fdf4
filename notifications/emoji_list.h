#pragma once

#include <cstdint>
#include <string>

// The emojis that frame notification titles and bodies, by name.
class EmojiList {
public:
    enum class Emojis : std::int32_t {
        four_leaf_clover = 0,
        gem_blue = 1,
        raising_hands = 2,
        victory_hand = 3,
        hourglass = 4,
        finger_pointing_up = 5,
        clock_twelve = 6,
        toilet = 7,
        bathtub = 8,
        face_disapointed = 9,
        dizzy = 10,
        muscle = 11,
        high_voltage = 12,
        star = 13,
        sparkles = 14,
    };
    static constexpr int kCount = 15;

    // The emoji's character in UTF-8: one code point, no variation selector. A value outside
    // the table gives the empty text (logged).
    static std::string GetEmojiCode(Emojis emojiType);

    EmojiList() = delete;
};
