#include "screens/localization_and_language_controller.h"

#include "gameplay/gameplay_hud.h"
#include "localization/language_catalogue.h"
#include "localization/language_control_script.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "platform/system_language.h"
#include "platform/text_shaper.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"

using platform::Log;

std::vector<Languages> LocalizationAndLanguageController::DefaultLanguages() {
    std::vector<Languages> list;
    for (const LanguageCatalogueEntry& e : LanguageCatalogue::kEntries) {
        Languages entry;
        entry.languageName = std::string(e.key);
        entry.localizedName = std::string(e.localizedName);
        entry.deviceLanguage = std::string(e.systemName);
        list.push_back(std::move(entry));
    }
    return list;
}

void LocalizationAndLanguageController::Awake() {
    platform::PublishInstance(_instance, this);
    if (languages.empty()) {
        languages = DefaultLanguages();
    }
}

void LocalizationAndLanguageController::Start() {
    DetectAndSetLanguage();
}

void LocalizationAndLanguageController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void LocalizationAndLanguageController::DetectAndSetLanguage() {
    const std::string languageKey(LanguageControlScript::kLanguageKey);
    if (PlayerPrefs::HasKey(languageKey)) {
        SetActiveLanguage(PlayerPrefs::GetInt(kActiveLanguageKey, 0));
        return;
    }
    const std::string system = platform::Services::systemLanguage().Language();
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].deviceLanguage == system) {
            PlayerPrefs::SetString(languageKey, languages[i].languageName);
            SetActiveLanguage(static_cast<int>(i));
            Log::Debug("LANGUAGE - system language ---> " + system);
            return;
        }
    }
    PlayerPrefs::SetString(languageKey, LanguageControlScript::kDefaultLanguage);
    SetActiveLanguage(0);
    Log::Debug("LANGUAGE - default language - reading system language -> " + system);
}

std::string LocalizationAndLanguageController::DisplayName(const Languages& entry) const {
    if (entry.languageName == LanguageControlScript::kArabicLanguage) {
        return platform::Services::textShaper().ShapeRightToLeft(entry.localizedName);
    }
    return entry.localizedName;
}

void LocalizationAndLanguageController::SetActiveLanguage(int activeLanguage) {
    if (languages.empty()) {
        Log::Error("LocalizationAndLanguageController: the language list is empty");
        return;
    }
    if (activeLanguage < 0 || activeLanguage >= static_cast<int>(languages.size())) {
        // A stored index from a damaged or foreign store: the stored key still names the
        // language when it is one of ours, else English.
        const int byKey = LanguageCatalogue::IndexOf(
            PlayerPrefs::GetString(LanguageControlScript::kLanguageKey, ""));
        Log::Error("LocalizationAndLanguageController: stored language index " +
                   std::to_string(activeLanguage) + " is outside the list");
        activeLanguage = byKey >= 0 && byKey < static_cast<int>(languages.size()) ? byKey : 0;
    }
    for (Languages& entry : languages) {
        if (entry.checkmark != nullptr) {
            entry.checkmark->SetActive(false);
        }
        if (entry.activeLanguageText != nullptr && entry.pasiveLanguageText != nullptr) {
            const std::string name = DisplayName(entry);
            if (entry.activeLanguageText->text) {
                entry.activeLanguageText->text->text = name;
            }
            if (entry.pasiveLanguageText->text) {
                entry.pasiveLanguageText->text->text = name;
            }
            entry.activeLanguageText->SetActive(false);
        }
    }
    Languages& chosen = languages[static_cast<size_t>(activeLanguage)];
    if (chosen.checkmark != nullptr) {
        chosen.checkmark->SetActive(true);
    }
    if (chosen.activeLanguageText != nullptr) {
        chosen.activeLanguageText->SetActive(true);
    }
    PlayerPrefs::SetInt(kActiveLanguageKey, activeLanguage);
    PlayerPrefs::SetString(LanguageControlScript::kLanguageKey, chosen.languageName);
    if (LanguageControlScript::_instance != nullptr) {
        LanguageControlScript::_instance->LocalizeAllTexts(chosen.languageName);
    } else {
        Log::Error("LocalizationAndLanguageController: no LanguageControlScript to localize with");
    }
    SetLanguageText(activeLanguage);
    if (Constants::gameStarted && gamePlayHUD != nullptr) {
        gamePlayHUD->LocalizeDifficultyText();
    }
}

void LocalizationAndLanguageController::SetLanguageText(int languageNum) {
    if (languageTXT == nullptr || !languageTXT->text || languageNum < 0 ||
        languageNum >= static_cast<int>(languages.size())) {
        return;
    }
    languageTXT->text->text = DisplayName(languages[static_cast<size_t>(languageNum)]);
}

void LocalizationAndLanguageController::ToggleActiveLanguage(int languageNum) {
    SetActiveLanguage(languageNum);
}
