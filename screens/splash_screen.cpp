#include "screens/splash_screen.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "localization/language_control_script.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "prefs/player_prefs.h"
#include "screens/interface_text.h"

namespace {

const std::string kDotCall = "DotCounter";
const std::string kLoadCall = "LoadNexScreen";

void Show(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

std::string SplashScreen::WithoutBrackets(std::string text) {
    std::erase(text, '[');
    std::erase(text, ']');
    return text;
}

std::string SplashScreen::WithoutDots(std::string text) {
    // Translations write the dots as three full stops or as one ellipsis character.
    for (std::string_view dots : {std::string_view("..."), std::string_view("\u2026")}) {
        for (size_t at = text.find(dots); at != std::string::npos; at = text.find(dots, at)) {
            text.erase(at, dots.size());
        }
    }
    // "Laster inn ...": the animated dots stand right after the last word.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

void SplashScreen::Start() {
    Agreement();
    PrivacyText();
    Loading();
}

void SplashScreen::OnDisable() {
    if (continueButton != nullptr && continueButton->animator) {
        continueButton->animator->SetBool("Pulse", false);
    }
}

void SplashScreen::Agreement() {
    Show(agreeAndStartOBJ, false);
    Show(continueOBJ, true);
}

void SplashScreen::PrivacyText() {
    if (privacyTextOBJ == nullptr || !privacyTextOBJ->text) {
        return;
    }
    privacyTextOBJ->text->text = WithoutBrackets(InterfaceText::Get(kPrivacyText));
}

void SplashScreen::Loading() {
    PlayerPrefs::SetString(kFirstTimeEntryKey, "entry");
    Show(animatedLoadingObj, true);
    Invoke(kLoadCall, kLoadSeconds, [this] { LoadNexScreen(); });
    Show(continueButton, false);
    SetLoadingText();
    Show(tipsHolder, false);
}

void SplashScreen::SetLoadingText() {
    if (loadingTextNew == nullptr) {
        platform::Log::Debug("Missing dots --> no loading text to show");
    } else {
        loadingTextNew->text = WithoutDots(InterfaceText::Get(kLoadingText));
    }
    PlaceDots();
    CancelInvoke(kDotCall);
    InvokeRepeating(kDotCall, kDotsFirst, kDotsEvery, [this] { DotCounter(); });
}

// Arabic reads from the right, so its sentence ends on the left: the dots stand left of the
// words there and grow leftwards, and the words start where the dots end.
void SplashScreen::PlaceDots() {
    if (loadingWordsOBJ == nullptr || dotsOBJ == nullptr || !loadingWordsOBJ->text ||
        !dotsOBJ->text) {
        return;
    }
    // The stored language, as for the words' lookup: the splash starts before the texts are
    // localized.
    const bool rightToLeft = PlayerPrefs::GetString(LanguageControlScript::kLanguageKey) ==
                             LanguageControlScript::kArabicLanguage;
    float& wordsX = loadingWordsOBJ->rect.anchoredPosition.x;
    float& dotsX = dotsOBJ->rect.anchoredPosition.x;
    wordsX = rightToLeft ? std::abs(wordsX) : -std::abs(wordsX);
    dotsX = rightToLeft ? -std::abs(dotsX) : std::abs(dotsX);
    loadingWordsOBJ->text->alignment =
        rightToLeft ? platform::TextAlign::MiddleLeft : platform::TextAlign::MiddleRight;
    dotsOBJ->text->alignment =
        rightToLeft ? platform::TextAlign::MiddleRight : platform::TextAlign::MiddleLeft;
}

void SplashScreen::DotCounter() {
    static constexpr const char* kDots[] = {"", ".", "..", "..."};
    if (dotsTXT != nullptr) {
        dotsTXT->text = kDots[std::clamp(dotCounter, 0, 3)];
    }
    dotCounter = dotCounter >= 3 ? 0 : dotCounter + 1;
}

void SplashScreen::LoadNexScreen() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateScreen(ScreenNumber::MainMenu);
    }
    CancelInvoke(kDotCall);
}

void SplashScreen::SetAgreementTXT() {
    Show(privacyTextOBJ, activate);
    Show(privacyButtonOBJ, activate);
}

platform::GameObject* SplashScreen::NextTip() {
    if (tipsHolder == nullptr || tipsHolder->childCount() == 0) {
        return nullptr;
    }
    int index = PlayerPrefs::GetInt(kNextTipKey, 0);
    if (index < 0 || index >= tipsHolder->childCount()) {
        index = 0;
    }
    PlayerPrefs::SetInt(kNextTipKey, index + 1);
    return tipsHolder->GetChild(index);
}
