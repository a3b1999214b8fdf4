#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localization/interface_text_id.h"
#include "localization/notification_text_id.h"
#include "platform/component.h"

class ScriptableText;

// Owns the current language and the lookups of localized texts by their position in the
// language's files. One instance, kept alive across scene changes.
class LanguageControlScript : public platform::Component {
public:
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr std::string_view kDefaultLanguage = "Engleski";
    static constexpr std::string_view kArabicLanguage = "Arapski";
    static inline const std::string pathToLocalizationUI = "Localization/Interface/";
    static inline const std::string pathToLocalizationNotif = "Localization/Notifications/";

    static constexpr std::string_view kThaiLanguage = "Tajlandski";

    // The standard family's faces, as the front end names them.
    static constexpr std::string_view kStandardFont = "regular";
    static constexpr std::string_view kStandardBoldFont = "bold";
    static constexpr std::string_view kStandardSemiBoldFont = "semibold";

    static inline LanguageControlScript* _instance = nullptr;

    // Font faces by family. The special and Thai families have one face each; a front end
    // without them draws their texts in its regular face.
    std::string specialFont = "special";
    std::string thaiFont = "thai";
    std::string standardFont{kStandardFont};
    std::string boldStandardFont{kStandardBoldFont};
    std::string standardSemiBoldFont{kStandardSemiBoldFont};
    // The current family's regular face.
    std::string activeFont{kStandardFont};

    // Every text record of the game (the shared interface records unless set otherwise).
    std::vector<ScriptableText*> allUITexts;
    // The interface file loaded last (its resource path; the parsed file is kept in a cache).
    std::string asset1;
    std::string currentLanguage{kDefaultLanguage};

    // The game scene the loader hands over to.
    static constexpr std::string_view kGameScene = "SudokuScene";
    static constexpr float kHandOverDelay = 0.1f;

    // Whether Start shows the stored language; off where a language controller chooses it.
    bool localiseOnStart = true;
    // In the loader scene: Start loads the game scene after kHandOverDelay.
    bool handOverToGame = false;

    void Awake() override;
    // Shows the stored language once the scene runs (English until languages are chosen).
    void Start() override;
    void OnDestroy() override;

    // Makes `language` current: its font family, then every record refilled and refreshed.
    void LocalizeAllTexts(const std::string& language);
    // Loads the language's interface file and refills every record of allUITexts. A missing
    // or unreadable file, or a position it lacks, gives the English text and a logged error;
    // without an English text the record keeps what it shows.
    void LocalizeLanguageUI(const std::string& language);
    // LocalizeAllTexts with the stored "Language" (English when missing).
    void LocaliseOnStart();
    // Asks for the game scene.
    void LoadNextScene();
    // False for the languages of the special font family.
    static bool CheckLanguageForFont(std::string_view current);
    const std::string& GetActiveFont() const { return activeFont; }
    // The standard family's bold (semi-bold) face, or the current regular face for the others.
    const std::string& GetBoldStandardFont() const;
    const std::string& GetSemiBoldStandardFont() const;
    // Keeps every record's current text as its original.
    void SaveTheOriginal();

    // Interface text number `arg` of the stored language, shaped for Arabic, line feeds as
    // spaces. A missing file falls back to the English file; a text found nowhere is logged
    // and gives an empty text.
    std::string ReturnLocalizedInterfaceText(int arg);
    std::string ReturnLocalizedInterfaceText(InterfaceTextId id) {
        return ReturnLocalizedInterfaceText(static_cast<int>(id));
    }

    // Notification text number `index` of the stored language, with the same rules and
    // fallbacks as the interface texts.
    std::string ReturnLocalizedNotificationText(int index);
    std::string ReturnLocalizedNotificationText(NotificationTextId id) {
        return ReturnLocalizedNotificationText(static_cast<int>(id));
    }
    // The same text in logical order, Arabic unshaped: a device's notifications lay out
    // right-to-left text and join its letters themselves, and would show shaped text reversed.
    std::string ReturnNotificationTextForDevice(int index);

    // A text put together in code, as a label of the current language shows it: shaped when
    // Arabic is current, unchanged otherwise.
    std::string ShapedForDisplay(const std::string& text) const;

    bool IsArabianLanguage() const { return currentLanguage == kArabicLanguage; }
    const std::string& GetCurrentLanguage() const { return currentLanguage; }

private:
    // Logs an error the first time it happens in this run, so a lookup in a hot path that
    // keeps missing does not flood the log.
    void LogOnce(const std::string& message);
    std::string LookUpByPosition(const std::string& folder, std::string_view kind, int position,
                                 bool shapeArabic = true);

    std::set<std::string> logged_;
};
