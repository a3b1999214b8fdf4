#include "economy/daily_puzzle_solved_screen.h"

#include "navigation/flow_calls.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "prefs/helper_class.h"

namespace {
constexpr const char* kTickCall = "Tick";
constexpr int kCountdownPanel = 1;
}  // namespace

void DailyPuzzleSolvedScreen::OnEnable() {
    dailyTimeCounter = HelperClass::GetTimeUntillNextDay();
    InvokeRepeating(kTickCall, 0.0f, 1.0f, [this] { Tick(); });
    for (size_t i = 0; i < screens.size(); ++i) {
        if (screens[i] != nullptr) {
            screens[i]->SetActive(static_cast<int>(i) == kCountdownPanel);
        }
    }
    bool bonusOpen = !FlowCalls::IsBonusDailySudokuCompleted();
    if (bonusButton != nullptr) {
        bonusButton->SetActive(bonusOpen);
    }
    if (bonusDoneLabel != nullptr) {
        bonusDoneLabel->SetActive(!bonusOpen);
    }
}

void DailyPuzzleSolvedScreen::OnDisable() {
    CancelInvoke(kTickCall);
}

void DailyPuzzleSolvedScreen::Tick() {
    if (dailyTimeCounter > 0) {
        --dailyTimeCounter;
        std::string shown = HelperClass::FormatTime(dailyTimeCounter);
        for (platform::GameObject* label : {timerTXT, comingSoonTimerTXT}) {
            if (label != nullptr && label->text) {
                label->text->text = shown;
            }
        }
        return;
    }
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateScreen(ScreenNumber::DailyPuzzle);
    }
}

void DailyPuzzleSolvedScreen::PlayBonusButtonClick() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateDailySudoku();
    }
}
