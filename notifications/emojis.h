#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notifications/emoji_type.h"
#include "platform/component.h"

// A second emoji source, read from the emoji file by name. Its characters come back with
// each escaped byte as "%XX" (the form of an escaped address), not as text to show; the
// reminders frame their texts through EmojiList instead.
class Emojis : public platform::Component {
public:
    static constexpr std::string_view kEmojiResource = "Emoji/Emoji";
    using EmojiType = ::EmojiType;

    // Per notification: a name and the emojis before and after its title and body.
    struct Emotikoni {
        std::string ime_notifikacije;
        std::vector<EmojiType> nizEmotikonaPreNotifikacije_Title;
        std::vector<EmojiType> nizEmotikonaPosleNotifikacije_Title;
        std::vector<EmojiType> nizEmotikonaPreNotifikacije_Body;
        std::vector<EmojiType> nizEmotikonaPosleNotifikacije_Body;
    };

    std::vector<Emotikoni> notifEmotikoni;

    // The emoji file's entry named after `emojiTip`, "\x" turned into "%". Empty (logged)
    // for a value outside the table, a missing file or a missing entry.
    std::string VratiEmoji(EmojiType emojiTip) const;
    // Entry `notif`'s emojis joined, then one space; empty when nothing is configured or
    // `notif` names no entry.
    std::string VratiEmotikonePreNotifikacije_Title(int notif) const;
    std::string VratiEmotikonePosleNotifikacije_Title(int notif) const;
    std::string VratiEmotikonePreNotifikacije_Body(int notif) const;
    std::string VratiEmotikonePosleNotifikacije_Body(int notif) const;

    static std::string_view NameOf(EmojiType emojiTip);

private:
    std::string Joined(int notif, std::vector<EmojiType> Emotikoni::*list) const;
};
