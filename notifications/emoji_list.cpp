#include "notifications/emoji_list.h"

#include <array>
#include <string_view>

#include "platform/log.h"

namespace {

constexpr std::array<std::string_view, EmojiList::kCount> kCodes = {
    "\U0001F340",  // four_leaf_clover
    "\U0001F48E",  // gem_blue
    "\U0001F64C",  // raising_hands
    "\u270C",      // victory_hand
    "\u23F3",      // hourglass
    "\u261D",      // finger_pointing_up
    "\U0001F55B",  // clock_twelve
    "\U0001F6BD",  // toilet
    "\U0001F6C1",  // bathtub
    "\U0001F61E",  // face_disapointed
    "\U0001F4AB",  // dizzy
    "\U0001F4AA",  // muscle
    "\u26A1",      // high_voltage
    "\u2B50",      // star
    "\u2728",      // sparkles
};

}  // namespace

std::string EmojiList::GetEmojiCode(Emojis emojiType) {
    const auto index = static_cast<std::int32_t>(emojiType);
    if (index < 0 || index >= kCount) {
        platform::Log::Error("EmojiList: no emoji " + std::to_string(index));
        return {};
    }
    return std::string(kCodes[static_cast<std::size_t>(index)]);
}
