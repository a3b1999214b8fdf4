#include "gameplay/gameplay_hud.h"

#include <algorithm>

#include "audio/sound_number.h"
#include "gameplay/board_calls.h"
#include "gameplay/board_manager.h"
#include "localization/interface_text_id.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "prefs/helper_class.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetLabel(platform::GameObject* object, const std::string& text) {
    if (object != nullptr && object->text) {
        object->text->text = text;
    }
}

platform::Color Lerp(platform::Color a, platform::Color b, float s) {
    return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s,
            a.a + (b.a - a.a) * s};
}

}  // namespace

void GameplayHUD::OnDestroy() {
    BoardManagerDisabled();
}

bool GameplayHUD::IsDaily() const {
    return userSettings != nullptr && userSettings->isDailySudoku;
}

int& GameplayHUD::CurrentScore() const {
    return IsDaily() ? Constants::currentScore_Daily : Constants::currentScore;
}

int& GameplayHUD::CurrentTime() const {
    return IsDaily() ? Constants::currentTime_Daily : Constants::currentTime;
}

int& GameplayHUD::MistakesAvailable() const {
    return IsDaily() ? Constants::mistakesAvailable_Daily : Constants::mistakesAvailable;
}

void GameplayHUD::SetInterface() {
    // One timer at a time, whichever way the last game counted.
    CancelInvoke("TimerTick");
    CancelInvoke("TimerTickReverse");

    Show(solutionButton, true);
    if (dividerLinesHorizontalGroup != nullptr) {
        int children = dividerLinesHorizontalGroup->childCount();
        if (children > 0) {
            dividerLinesHorizontalGroup->GetChild(children - 1)->SetActive(true);
        }
        if (dividerLinesHorizontalGroup->layoutGroup) {
            // The row's own width over the screen's height: the phone's shape, also when a
            // wide window gives the canvas more width than the row has.
            const platform::Vec2 screen = scene()->canvasSize();
            // A screen taller than the reference (a phone's browser) keeps the reference
            // spacing; less overlap would spread the buttons past the row's ends.
            const float width = std::min(screen.x, dividerLinesHorizontalGroup->Size().x);
            const bool taller = screen.y * 1080.0f > screen.x * 1920.0f;
            const float shape = taller ? 1080.0f / 1920.0f : width / screen.y;
            dividerLinesHorizontalGroup->layoutGroup->spacing = -433.33334f * shape + 9.333333f;
        }
    }
    if (difficultyText != nullptr) {
        difficultyText->rect.sizeDelta.x = 124.0f;
    }
    if (scoreText != nullptr) {
        scoreText->SetActive(true);
        scoreText->rect.anchoredPosition.x = IsDaily() ? 75.0f : 236.0f;
    }
    currentSeconds = CurrentTime();
    RefreshGameplayHUD();
    LocalizeDifficultyText();

    bool continued = userSettings != nullptr && userSettings->isLevelContinue;
    if (continued) {
        timeCountsBackward = false;
        InvokeRepeating("TimerTick", 1.0f, 1.0f, [this] { TimerTick(); });
    } else if (userSettings != nullptr && userSettings->timeCountsBackward && !IsDaily()) {
        timeCountsBackward = true;
        currentSeconds = userSettings->levelDuration;
        InvokeRepeating("TimerTickReverse", 0.0f, 1.0f, [this] { TimerTickReverse(); });
    } else {
        timeCountsBackward = false;
        InvokeRepeating("TimerTick", 0.0f, 1.0f, [this] { TimerTick(); });
    }

    for (platform::GameObject* heart : hearts) {
        Show(heart, false);
    }
    int shown = std::clamp(MistakesAvailable(), 0, static_cast<int>(hearts.size()));
    for (int i = 0; i < shown; ++i) {
        Show(hearts[static_cast<size_t>(i)], true);
    }
    SetLabel(scoreText, std::to_string(CurrentScore()));
    // A game left on its lost screen comes back to it: its board takes no entries without a
    // heart, and the lost screen is where one can be bought back.
    const bool limit = userSettings == nullptr || userSettings->mistakesLimitOn;
    if (limit && MistakesAvailable() <= 0 && !IsInvoking("DelayGameOver")) {
        Invoke("DelayGameOver", kGameOverDelay, [this] { DelayGameOver(); });
    }
}

void GameplayHUD::RefreshGameplayHUD() {
    // The first-time tutorial has the player's attention: no clock, hearts or pause, only Skip.
    if (Constants::tutorial_active || Constants::interactive_tutorial) {
        Show(timerObj, false);
        Show(mistakesObj, false);
        Show(pauseButton, false);
        Show(skipTutorialButton, true);
        return;
    }
    Show(timerObj, userSettings != nullptr && userSettings->timerOn);
    Show(pauseButton, true);
    Show(skipTutorialButton, false);
    Show(mistakesObj, userSettings == nullptr || userSettings->mistakesLimitOn);
}

void GameplayHUD::BoardManagerEnabled() {
    BoardManagerDisabled();
    BoardManager* board = BoardManager::instance;
    if (board == nullptr) {
        return;
    }
    subscribedBoard_ = board;
    mistakeSubscription_ = board->MistakeHappened.Subscribe([this] { MistakeHappened(); });
}

void GameplayHUD::BoardManagerDisabled() {
    if (subscribedBoard_ != nullptr && subscribedBoard_ == BoardManager::instance) {
        subscribedBoard_->MistakeHappened.Unsubscribe(mistakeSubscription_);
    }
    subscribedBoard_ = nullptr;
    mistakeSubscription_ = 0;
}

void GameplayHUD::MistakeHappened() {
    if (userSettings != nullptr && !userSettings->mistakesLimitOn) {
        return;
    }
    int& left = MistakesAvailable();
    if (left <= 0) {
        // The last heart is already gone and the lost game on its way; the figure stays at 0
        // so the saved game stays one the game can read.
        left = 0;
        return;
    }
    left -= 1;
    if (left >= 0 && left < static_cast<int>(hearts.size()) &&
        hearts[static_cast<size_t>(left)] != nullptr) {
        StartCoroutine(AnimateHeartLost(hearts[static_cast<size_t>(left)]));
    }
    if (left <= 0) {
        Invoke("DelayGameOver", kGameOverDelay, [this] { DelayGameOver(); });
    }
}

void GameplayHUD::DelayGameOver() {
    BoardCalls::FinishGameplay(false);
    BoardCalls::PlaySound(static_cast<int>(SoundNumber::GameLost));
}

void GameplayHUD::IncrementScore(int incValue) {
    int& score = CurrentScore();
    score += incValue;
    SetLabel(scoreText, std::to_string(score));
}

void GameplayHUD::DecrementScore(int decValue) {
    int& score = CurrentScore();
    if (score - decValue >= 0) {
        score -= decValue;
    }
}

void GameplayHUD::LocalizeDifficultyText() {
    if (difficultyText == nullptr || !difficultyText->text) {
        return;
    }
    if (IsDaily()) {
        difficultyText->text->text.clear();
        return;
    }
    const std::string& name = Constants::selectedDifficulty;
    InterfaceTextId id;
    if (name == "Easy") {
        id = InterfaceTextId::Easy;
    } else if (name == "Medium") {
        id = InterfaceTextId::Medium;
    } else if (name == "Hard") {
        id = InterfaceTextId::Hard;
    } else if (name == "Extreme") {
        id = InterfaceTextId::Extreme;
    } else {
        difficultyText->text->text.clear();
        return;
    }
    difficultyText->text->text = BoardCalls::InterfaceText(static_cast<int>(id), name);
}

void GameplayHUD::TimerTick() {
    if (!Constants::gamePaused) {
        currentSeconds += 1;
        ShowTime();
    }
    if (!Constants::gameStarted) {
        CancelInvoke("TimerTick");
    }
}

void GameplayHUD::TimerTickReverse() {
    if (Constants::gamePaused) {
        return;
    }
    currentSeconds -= 1;
    if (currentSeconds <= 0) {
        // Nothing ends the game here; the count-down only stops.
        platform::Log::Debug("Game over: Time ran out");
        CancelInvoke("TimerTickReverse");
        return;
    }
    ShowTime();
    if (!Constants::gameStarted) {
        CancelInvoke("TimerTickReverse");
    }
}

void GameplayHUD::ShowTime() {
    SetLabel(timeText, HelperClass::FormatTime(currentSeconds));
    CurrentTime() = currentSeconds;
}

platform::Task GameplayHUD::AnimateHeartLost(platform::GameObject* heart) {
    const platform::Color own = heart->image  ? heart->image->color
                                : heart->text ? heart->text->color
                                              : platform::Color::White();
    const platform::Color gone = platform::Color::Clear();
    float t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::deltaTime() / kHeartLostSeconds;
        float s = BoardManager::Smooth(t);
        float scale = 1.0f + 0.3f * s;
        heart->rect.localScale = {scale, scale, 1.0f};
        platform::Color c = Lerp(own, gone, s);
        if (heart->image) {
            heart->image->color = c;
        } else if (heart->text) {
            heart->text->color = c;
        }
        co_await platform::NextFrame{};
    }
    heart->SetActive(false);
    heart->rect.localScale = {1.0f, 1.0f, 1.0f};
    if (heart->image) {
        heart->image->color = own;
    } else if (heart->text) {
        heart->text->color = own;
    }
}
