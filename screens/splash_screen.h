#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace platform {
class GameObject;
struct Text;
}  // namespace platform

// The screen shown when the game scene starts: the privacy line, the loading caption with its
// running dots, and after 5 s the main menu.
class SplashScreen : public platform::Component {
public:
    static constexpr std::string_view kFirstTimeEntryKey = "FirstTimeEntry";
    static constexpr std::string_view kNextTipKey = "NextTip";
    static constexpr float kLoadSeconds = 5.0f;
    static constexpr float kDotsFirst = 0.1f;
    static constexpr float kDotsEvery = 0.3f;
    static constexpr int kPrivacyText = 149;
    static constexpr int kLoadingText = 164;

    platform::Text* loadingTXT = nullptr;
    platform::GameObject* loadingButton = nullptr;
    platform::GameObject* continueButton = nullptr;
    platform::GameObject* agreeAndStartOBJ = nullptr;
    platform::GameObject* continueOBJ = nullptr;
    platform::GameObject* privacyTextOBJ = nullptr;
    platform::GameObject* privacyButtonOBJ = nullptr;
    platform::GameObject* animatedLoadingObj = nullptr;
    platform::Text* loadingTextNew = nullptr;
    platform::Text* dotsTXT = nullptr;
    // The words and the dots side by side; the dots follow the words in reading order.
    platform::GameObject* loadingWordsOBJ = nullptr;
    platform::GameObject* dotsOBJ = nullptr;
    platform::GameObject* tipsHolder = nullptr;
    bool activate = true;
    std::int32_t dotCounter = 0;

    void Start() override;
    void OnDisable() override;

    void SetAgreementTXT();
    // The tip panel to show next; nullptr when there are none.
    platform::GameObject* NextTip();

    // "[Privacy Policy]" -> "Privacy Policy"; "Loading..." -> "Loading".
    static std::string WithoutBrackets(std::string text);
    static std::string WithoutDots(std::string text);

private:
    void Agreement();
    void PrivacyText();
    void Loading();
    void SetLoadingText();
    void PlaceDots();
    void DotCounter();
    void LoadNexScreen();
};
