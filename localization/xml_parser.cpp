#include "localization/xml_parser.h"

#include <memory>

#include "localization/localized_text_file.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "prefs/player_prefs.h"

void XmlParser::Awake() {
    platform::PublishInstance(_instance, this);
}

void XmlParser::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

std::string XmlParser::LocalizedNotificationTitle(int localizationIndex) {
    return TextAt(localizationPath_notificationTitles, localizationIndex);
}

std::string XmlParser::LocalizedNotificationBody(int localizationIndex) {
    return TextAt(localizationPath_notificationBodyTexts, localizationIndex);
}

std::string XmlParser::TextAt(const std::string& folder, int index) {
    const std::string english(LanguageControlScript::kDefaultLanguage);
    const std::string language =
        PlayerPrefs::GetString(LanguageControlScript::kLanguageKey, english);
    for (const std::string& key : {language, english}) {
        std::shared_ptr<const LocalizedTextFile::Contents> file =
            LocalizedTextFile::Cached(folder + key);
        if (file->status == LocalizedTextFile::Status::Ok && index >= 0 &&
            static_cast<size_t>(index) < file->texts.size()) {
            return file->texts[static_cast<size_t>(index)];
        }
        const std::string message = "XmlParser: notification text " + std::to_string(index) +
                                    " of " + folder + key + " not found";
        if (logged_.insert(message).second) {
            platform::Log::Error(message);
        }
        if (key == english) {
            break;
        }
    }
    return {};
}
