#pragma once

#include <string>
#include <string_view>

#include "localization/interface_text_id.h"
#include "platform/component.h"

// Owns the current language and the lookups of localized texts by their position in the
// language's files. One instance, kept alive across scene changes.
class LanguageControlScript : public platform::Component {
public:
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr std::string_view kDefaultLanguage = "Engleski";
    static constexpr std::string_view kArabicLanguage = "Arapski";
    static inline const std::string pathToLocalizationUI = "Localization/Interface/";
    static inline const std::string pathToLocalizationNotif = "Localization/Notifications/";

    static inline LanguageControlScript* _instance = nullptr;

    // The interface file loaded last.
    std::string asset1;
    std::string currentLanguage{kDefaultLanguage};

    void Awake() override;
    void OnDestroy() override;

    // Interface text number `arg` of the stored language, shaped for Arabic, line feeds as
    // spaces. A missing file falls back to the English file; a text found nowhere is logged
    // and gives an empty text.
    std::string ReturnLocalizedInterfaceText(int arg);
    std::string ReturnLocalizedInterfaceText(InterfaceTextId id) {
        return ReturnLocalizedInterfaceText(static_cast<int>(id));
    }

    bool IsArabianLanguage() const { return currentLanguage == kArabicLanguage; }
    const std::string& GetCurrentLanguage() const { return currentLanguage; }
};
