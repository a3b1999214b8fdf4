#include "notifications/emojis.h"

#include <pugixml.hpp>

#include "platform/log.h"
#include "platform/resources.h"

using platform::Log;

std::string_view Emojis::NameOf(EmojiType emojiTip) {
    const auto index = static_cast<int>(emojiTip);
    if (index < 0 || index >= kEmojiTypeCount) {
        return {};
    }
    return kEmojiTypeNames[index];
}

std::string Emojis::VratiEmoji(EmojiType emojiTip) const {
    const std::string_view name = NameOf(emojiTip);
    if (name.empty()) {
        Log::Error("Emojis: no emoji " + std::to_string(static_cast<int>(emojiTip)));
        return {};
    }
    const std::optional<std::string> content = platform::Resources::LoadText(kEmojiResource);
    if (!content) {
        Log::Error("Emojis: the emoji file is missing");
        return {};
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(content->data(), content->size())) {
        Log::Error("Emojis: the emoji file is not XML");
        return {};
    }
    const pugi::xml_node entry = doc.document_element().child(std::string(name).c_str());
    if (!entry) {
        Log::Error("Emojis: the emoji file has no " + std::string(name));
        return {};
    }
    std::string text;
    for (const pugi::xpath_node& part : entry.select_nodes(".//text()")) {
        text += part.node().value();
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'x') {
            out += '%';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Emojis::Joined(int notif, std::vector<EmojiType> Emotikoni::*list) const {
    if (notifEmotikoni.empty()) {
        return {};
    }
    if (notif < 0 || notif >= static_cast<int>(notifEmotikoni.size())) {
        Log::Error("Emojis: no emojis for notification " + std::to_string(notif));
        return {};
    }
    std::string joined;
    for (EmojiType e : notifEmotikoni[static_cast<std::size_t>(notif)].*list) {
        joined += VratiEmoji(e);
    }
    return joined + " ";
}

std::string Emojis::VratiEmotikonePreNotifikacije_Title(int notif) const {
    return Joined(notif, &Emotikoni::nizEmotikonaPreNotifikacije_Title);
}

std::string Emojis::VratiEmotikonePosleNotifikacije_Title(int notif) const {
    return Joined(notif, &Emotikoni::nizEmotikonaPosleNotifikacije_Title);
}

std::string Emojis::VratiEmotikonePreNotifikacije_Body(int notif) const {
    return Joined(notif, &Emotikoni::nizEmotikonaPreNotifikacije_Body);
}

std::string Emojis::VratiEmotikonePosleNotifikacije_Body(int notif) const {
    return Joined(notif, &Emotikoni::nizEmotikonaPosleNotifikacije_Body);
}
