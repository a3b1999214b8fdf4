#pragma once

#include <set>
#include <string>

#include "localization/language_control_script.h"
#include "platform/component.h"

// The notification texts by position in the stored language's notification file, as written:
// neither shaped nor with line feeds turned into spaces (the reminders themselves use
// LanguageControlScript). One instance, beside the game's services.
class XmlParser : public platform::Component {
public:
    static inline XmlParser* _instance = nullptr;

    std::string localizationPath_notificationTitles =
        LanguageControlScript::pathToLocalizationNotif;
    std::string localizationPath_notificationBodyTexts =
        LanguageControlScript::pathToLocalizationNotif;

    void Awake() override;
    void OnDestroy() override;

    // Text `localizationIndex` of the file under each prefix. A missing file or position gives
    // the English text, then an empty one, and is logged once.
    std::string LocalizedNotificationTitle(int localizationIndex);
    std::string LocalizedNotificationBody(int localizationIndex);

private:
    std::string TextAt(const std::string& folder, int index);

    std::set<std::string> logged_;
};
