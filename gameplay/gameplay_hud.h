#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/task.h"

class SudokuUserSettingsSO;
class BoardManager;

namespace platform {
class GameObject;
}

// The header above the board: score, elapsed time, difficulty and hearts. It runs the play
// timer and turns a mistake into a lost heart and, at the last heart, into a lost game.
// The scene object is named "GameplayHUD" (the end screens look it up by that name).
class GameplayHUD : public platform::Component {
public:
    static constexpr std::string_view kObjectName = "GameplayHUD";
    static constexpr float kHeartLostSeconds = 0.5f;
    static constexpr float kGameOverDelay = 0.1f;

    SudokuUserSettingsSO* userSettings = nullptr;
    platform::GameObject* timerObj = nullptr;
    platform::GameObject* mistakesObj = nullptr;
    platform::GameObject* pauseButton = nullptr;
    platform::GameObject* skipTutorialButton = nullptr;
    platform::GameObject* scoreText = nullptr;
    platform::GameObject* timeText = nullptr;
    platform::GameObject* difficultyText = nullptr;
    platform::GameObject* dividerLinesHorizontalGroup = nullptr;  // the booster row
    platform::GameObject* solutionButton = nullptr;
    bool timeCountsBackward = false;
    std::int32_t currentSeconds = 180;
    std::vector<platform::GameObject*> hearts;  // left to right

    void OnDestroy() override;

    void SetInterface();
    void RefreshGameplayHUD();
    void BoardManagerEnabled();
    void BoardManagerDisabled();
    void MistakeHappened();
    void IncrementScore(int incValue);
    void DecrementScore(int decValue);
    void LocalizeDifficultyText();

    // Timed calls.
    void TimerTick();
    void TimerTickReverse();
    void DelayGameOver();

private:
    void ShowTime();
    int& CurrentScore() const;
    int& CurrentTime() const;
    int& MistakesAvailable() const;
    bool IsDaily() const;
    platform::Task AnimateHeartLost(platform::GameObject* heart);

    BoardManager* subscribedBoard_ = nullptr;
    int mistakeSubscription_ = 0;
};
