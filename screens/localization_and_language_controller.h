#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class GameObject;
}
class GameplayHUD;

// One entry of the language list: the language key, its name in its own language, the
// system language that picks it on the first start, and its row's tick and two labels (the
// active one drawn in the selected style, shown only on the chosen entry).
struct Languages {
    std::string languageName;
    std::string localizedName;
    std::string deviceLanguage;
    platform::GameObject* checkmark = nullptr;
    platform::GameObject* activeLanguageText = nullptr;
    platform::GameObject* pasiveLanguageText = nullptr;
};

// Chooses the game's language: from the system language on the first start, from the
// player's pick in the language list afterwards, and switches every text at once.
class LocalizationAndLanguageController : public platform::Component {
public:
    static constexpr const char* kActiveLanguageKey = "ActiveLanguage";

    static inline LocalizationAndLanguageController* _instance = nullptr;

    platform::GameObject* languageTXT = nullptr;  // shows the current language's name
    GameplayHUD* gamePlayHUD = nullptr;
    std::vector<Languages> languages;

    // The game's 27 languages in list order, without their rows.
    static std::vector<Languages> DefaultLanguages();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The stored choice on later starts; the system language (or English) on the first.
    void DetectAndSetLanguage();
    // Ticks entry `activeLanguage`, stores it and localizes the game in its language. An index
    // outside the list picks English (logged).
    void SetActiveLanguage(int activeLanguage);
    void SetLanguageText(int languageNum);
    // A tap on entry `languageNum` of the list.
    void ToggleActiveLanguage(int languageNum);

private:
    // The entry's name as it is drawn: shaped for Arabic, whatever language is current.
    std::string DisplayName(const Languages& entry) const;
};
