#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/text.h"
#include "records/difficulty_selected.h"

class SudokuUserSettingsSO;

// Per-difficulty statistics of ordinary games. Counters live here from scene start and are
// stored under "<Family>_<Suffix>" (suffixes "Easy", "Medium", "Hard", "Expert" — Extreme is
// stored as "Expert") the moment they change. The statistics screen's builder points the
// text fields below at its labels; a field left null is simply not shown.
//
// Rates: won / started x 100 in single precision, shown in the general format ("66.66667%"),
// stored as the exact whole percent rounded down. With nothing won the rate is 0 (shown
// "0%", also when nothing was started); as many or more wins than starts (a weekly clear
// between a start and its win, a restarted game) is 100%.
class StatisticsController : public platform::Component {
public:
    static inline StatisticsController* _instance = nullptr;

    static constexpr std::string_view kResetWeekKey = "ResetWinRateThisWeek";
    static constexpr std::string_view kResetWeekValue = "set";

    // Texts of the statistics screen, seven per difficulty.
    platform::Text* easy_gamesStarted = nullptr;
    platform::Text* easy_gamesWon = nullptr;
    platform::Text* easy_winRate = nullptr;
    platform::Text* easy_winRateThisWeek = nullptr;
    platform::Text* easy_winStreak = nullptr;
    platform::Text* easy_bestWinStreak = nullptr;
    platform::Text* easy_winsWithoutMistakes = nullptr;
    platform::Text* medium_gamesStarted = nullptr;
    platform::Text* medium_gamesWon = nullptr;
    platform::Text* medium_winRate = nullptr;
    platform::Text* medium_winRateThisWeek = nullptr;
    platform::Text* medium_winStreak = nullptr;
    platform::Text* medium_bestWinStreak = nullptr;
    platform::Text* medium_winsWithoutMistakes = nullptr;
    platform::Text* hard_gamesStarted = nullptr;
    platform::Text* hard_gamesWon = nullptr;
    platform::Text* hard_winRate = nullptr;
    platform::Text* hard_winRateThisWeek = nullptr;
    platform::Text* hard_winStreak = nullptr;
    platform::Text* hard_bestWinStreak = nullptr;
    platform::Text* hard_winsWithoutMistakes = nullptr;
    platform::Text* expert_gamesStarted = nullptr;
    platform::Text* expert_gamesWon = nullptr;
    platform::Text* expert_winRate = nullptr;
    platform::Text* expert_winRateThisWeek = nullptr;
    platform::Text* expert_winStreak = nullptr;
    platform::Text* expert_bestWinStreak = nullptr;
    platform::Text* expert_winsWithoutMistakes = nullptr;

    // Counters, each family Easy, Medium, Hard, Expert.
    int gamesStarted_easy = 0, gamesStarted_medium = 0, gamesStarted_hard = 0,
        gamesStarted_expert = 0;
    int gamesWon_easy = 0, gamesWon_medium = 0, gamesWon_hard = 0, gamesWon_expert = 0;
    int winsWithoutMistake_easy = 0, winsWithoutMistake_medium = 0, winsWithoutMistake_hard = 0,
        winsWithoutMistake_expert = 0;
    int winStreak_easy = 0, winStreak_medium = 0, winStreak_hard = 0, winStreak_expert = 0;
    int bestWinStreak_easy = 0, bestWinStreak_medium = 0, bestWinStreak_hard = 0,
        bestWinStreak_expert = 0;
    int gamesWonThisWeek_easy = 0, gamesWonThisWeek_medium = 0, gamesWonThisWeek_hard = 0,
        gamesWonThisWeek_expert = 0;
    int gamesStartedThisWeek_easy = 0, gamesStartedThisWeek_medium = 0,
        gamesStartedThisWeek_hard = 0, gamesStartedThisWeek_expert = 0;

    void Awake() override;
    // Weekly check, load every counter, fill the texts.
    void Start() override;
    void OnDestroy() override;

    void SetGamesStarted(const SudokuUserSettingsSO& settings);
    void SetGamesWon(const SudokuUserSettingsSO& settings);
    void SetWinsWithoutMistakes(const SudokuUserSettingsSO& settings);
    void ResetCurrentWinStreak(const SudokuUserSettingsSO& settings);

    // Monday after a Sunday: clears the weekly figures; Sunday: marks them due.
    void WeeklyCheck();
    void LoadCounters();
    void FillTexts();

    // "Easy", "Medium", "Hard", "Expert"; nothing for a value outside the four.
    static std::optional<std::string_view> KeySuffix(DifficultySelected difficulty);
    // The rate r = won / started x 100 (single precision) under the rules above.
    static float WinRate(int won, int started);
    // r in the general format with "%": "50%", "66.66667%", "100%".
    static std::string FormatRate(float rate);

private:
    struct Slot {
        int* gamesStarted;
        int* gamesWon;
        int* winsWithoutMistake;
        int* winStreak;
        int* bestWinStreak;
        int* gamesWonThisWeek;
        int* gamesStartedThisWeek;
        platform::Text** gamesStartedText;
        platform::Text** gamesWonText;
        platform::Text** winRateText;
        platform::Text** winRateThisWeekText;
        platform::Text** winStreakText;
        platform::Text** bestWinStreakText;
        platform::Text** winsWithoutMistakesText;
    };
    std::array<Slot, 4> Slots();
    std::optional<Slot> SlotFor(const SudokuUserSettingsSO& settings);
    void UpdateRates(const Slot& slot, std::string_view suffix);
};
