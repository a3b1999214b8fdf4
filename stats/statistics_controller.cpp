#include "stats/statistics_controller.h"

#include <cmath>
#include <cstdio>

#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/sudoku_user_settings_so.h"

namespace {

constexpr int kSunday = 0;
constexpr int kMonday = 1;

std::string Key(std::string_view family, std::string_view suffix) {
    std::string key(family);
    key += '_';
    key += suffix;
    return key;
}

void Show(platform::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

constexpr std::array<std::string_view, 4> kSuffixes{"Easy", "Medium", "Hard", "Expert"};

}  // namespace

void StatisticsController::Awake() {
    platform::PublishInstance(_instance, this);
}

void StatisticsController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void StatisticsController::Start() {
    WeeklyCheck();
    LoadCounters();
    FillTexts();
}

std::optional<std::string_view> StatisticsController::KeySuffix(DifficultySelected difficulty) {
    const int index = static_cast<int>(difficulty);
    if (index < 0 || index >= static_cast<int>(kSuffixes.size())) {
        return std::nullopt;
    }
    return kSuffixes[index];
}

std::array<StatisticsController::Slot, 4> StatisticsController::Slots() {
    return {{
        {&gamesStarted_easy, &gamesWon_easy, &winsWithoutMistake_easy, &winStreak_easy,
         &bestWinStreak_easy, &gamesWonThisWeek_easy, &gamesStartedThisWeek_easy,
         &easy_gamesStarted, &easy_gamesWon, &easy_winRate, &easy_winRateThisWeek, &easy_winStreak,
         &easy_bestWinStreak, &easy_winsWithoutMistakes},
        {&gamesStarted_medium, &gamesWon_medium, &winsWithoutMistake_medium, &winStreak_medium,
         &bestWinStreak_medium, &gamesWonThisWeek_medium, &gamesStartedThisWeek_medium,
         &medium_gamesStarted, &medium_gamesWon, &medium_winRate, &medium_winRateThisWeek,
         &medium_winStreak, &medium_bestWinStreak, &medium_winsWithoutMistakes},
        {&gamesStarted_hard, &gamesWon_hard, &winsWithoutMistake_hard, &winStreak_hard,
         &bestWinStreak_hard, &gamesWonThisWeek_hard, &gamesStartedThisWeek_hard,
         &hard_gamesStarted, &hard_gamesWon, &hard_winRate, &hard_winRateThisWeek, &hard_winStreak,
         &hard_bestWinStreak, &hard_winsWithoutMistakes},
        {&gamesStarted_expert, &gamesWon_expert, &winsWithoutMistake_expert, &winStreak_expert,
         &bestWinStreak_expert, &gamesWonThisWeek_expert, &gamesStartedThisWeek_expert,
         &expert_gamesStarted, &expert_gamesWon, &expert_winRate, &expert_winRateThisWeek,
         &expert_winStreak, &expert_bestWinStreak, &expert_winsWithoutMistakes},
    }};
}

std::optional<StatisticsController::Slot> StatisticsController::SlotFor(
    const SudokuUserSettingsSO& settings) {
    if (!KeySuffix(settings.difficultySelected)) {
        platform::Log::Warning("Statistics: difficulty " +
                               std::to_string(static_cast<int>(settings.difficultySelected)) +
                               " is not counted");
        return std::nullopt;
    }
    return Slots()[static_cast<int>(settings.difficultySelected)];
}

void StatisticsController::WeeklyCheck() {
    const int weekday = platform::Services::clock().Now().DayOfWeek();
    if (weekday == kMonday) {
        if (PlayerPrefs::HasKey(kResetWeekKey)) {
            auto slots = Slots();
            for (std::size_t d = 0; d < slots.size(); ++d) {
                PlayerPrefs::SetInt(Key("WinRateThisWeek", kSuffixes[d]), 0);
                PlayerPrefs::SetInt(Key("GamesWonThisWeek", kSuffixes[d]), 0);
                PlayerPrefs::SetInt(Key("GamesStartedThisWeek", kSuffixes[d]), 0);
                *slots[d].gamesWonThisWeek = 0;
                *slots[d].gamesStartedThisWeek = 0;
                Show(*slots[d].winRateThisWeekText, "-");
            }
            PlayerPrefs::DeleteKey(kResetWeekKey);
        }
    } else if (weekday == kSunday) {
        PlayerPrefs::SetString(kResetWeekKey, kResetWeekValue);
    }
}

void StatisticsController::LoadCounters() {
    auto slots = Slots();
    for (std::size_t d = 0; d < slots.size(); ++d) {
        const std::string_view suffix = kSuffixes[d];
        *slots[d].gamesStarted = PlayerPrefs::GetInt(Key("GamesStarted", suffix), 0);
        *slots[d].gamesWon = PlayerPrefs::GetInt(Key("GamesWon", suffix), 0);
        *slots[d].winsWithoutMistake = PlayerPrefs::GetInt(Key("WinsWithoutMistake", suffix), 0);
        *slots[d].winStreak = PlayerPrefs::GetInt(Key("CurrentWinStreak", suffix), 0);
        *slots[d].bestWinStreak = PlayerPrefs::GetInt(Key("BestWinStreak", suffix), 0);
        *slots[d].gamesWonThisWeek = PlayerPrefs::GetInt(Key("GamesWonThisWeek", suffix), 0);
        *slots[d].gamesStartedThisWeek =
            PlayerPrefs::GetInt(Key("GamesStartedThisWeek", suffix), 0);
    }
}

void StatisticsController::FillTexts() {
    auto slots = Slots();
    for (std::size_t d = 0; d < slots.size(); ++d) {
        const Slot& s = slots[d];
        const std::string_view suffix = kSuffixes[d];
        Show(*s.gamesStartedText, std::to_string(*s.gamesStarted));
        Show(*s.gamesWonText, std::to_string(*s.gamesWon));
        Show(*s.winStreakText, std::to_string(*s.winStreak));
        Show(*s.bestWinStreakText, std::to_string(*s.bestWinStreak));
        Show(*s.winsWithoutMistakesText, std::to_string(*s.winsWithoutMistake));
        Show(*s.winRateText, std::to_string(PlayerPrefs::GetInt(Key("WinRate", suffix), 0)) + "%");
        Show(*s.winRateThisWeekText,
             std::to_string(PlayerPrefs::GetInt(Key("WinRateThisWeek", suffix), 0)) + "%");
    }
}

float StatisticsController::WinRate(int won, int started) {
    if (won <= 0) {
        return 0.0f;
    }
    if (won >= started) {
        return 100.0f;
    }
    float rate = static_cast<float>(won) / static_cast<float>(started);
    rate *= 100.0f;
    return rate;
}

std::string StatisticsController::FormatRate(float rate) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g%%", static_cast<double>(rate));
    return buffer;
}

namespace {

// The stored whole percent, rounded down exactly (no floating-point artefacts), under the
// same zero and cap rules as the shown rate.
int WholePercent(int won, int started) {
    if (won <= 0) {
        return 0;
    }
    if (won >= started) {
        return 100;
    }
    return static_cast<int>(static_cast<long long>(won) * 100 / started);
}

}  // namespace

void StatisticsController::UpdateRates(const Slot& slot, std::string_view suffix) {
    Show(*slot.winRateText, FormatRate(WinRate(*slot.gamesWon, *slot.gamesStarted)));
    PlayerPrefs::SetInt(Key("WinRate", suffix), WholePercent(*slot.gamesWon, *slot.gamesStarted));
    Show(*slot.winRateThisWeekText,
         FormatRate(WinRate(*slot.gamesWonThisWeek, *slot.gamesStartedThisWeek)));
    PlayerPrefs::SetInt(Key("WinRateThisWeek", suffix),
                        WholePercent(*slot.gamesWonThisWeek, *slot.gamesStartedThisWeek));
}

void StatisticsController::SetGamesStarted(const SudokuUserSettingsSO& settings) {
    std::optional<Slot> slot = SlotFor(settings);
    if (!slot) {
        return;
    }
    const std::string_view suffix = *KeySuffix(settings.difficultySelected);
    ++*slot->gamesStarted;
    Show(*slot->gamesStartedText, std::to_string(*slot->gamesStarted));
    PlayerPrefs::SetInt(Key("GamesStarted", suffix), *slot->gamesStarted);
    ++*slot->gamesStartedThisWeek;
    PlayerPrefs::SetInt(Key("GamesStartedThisWeek", suffix), *slot->gamesStartedThisWeek);
    UpdateRates(*slot, suffix);
}

void StatisticsController::SetGamesWon(const SudokuUserSettingsSO& settings) {
    if (settings.isDailySudoku) {
        return;  // daily games are not counted
    }
    std::optional<Slot> slot = SlotFor(settings);
    if (!slot) {
        return;
    }
    const std::string_view suffix = *KeySuffix(settings.difficultySelected);
    ++*slot->gamesWon;
    Show(*slot->gamesWonText, std::to_string(*slot->gamesWon));
    PlayerPrefs::SetInt(Key("GamesWon", suffix), *slot->gamesWon);
    ++*slot->gamesWonThisWeek;
    PlayerPrefs::SetInt(Key("GamesWonThisWeek", suffix), *slot->gamesWonThisWeek);
    ++*slot->winStreak;
    Show(*slot->winStreakText, std::to_string(*slot->winStreak));
    PlayerPrefs::SetInt(Key("CurrentWinStreak", suffix), *slot->winStreak);
    if (*slot->bestWinStreak < *slot->winStreak) {
        *slot->bestWinStreak = *slot->winStreak;
        Show(*slot->bestWinStreakText, std::to_string(*slot->bestWinStreak));
        PlayerPrefs::SetInt(Key("BestWinStreak", suffix), *slot->bestWinStreak);
    }
    UpdateRates(*slot, suffix);
}

void StatisticsController::SetWinsWithoutMistakes(const SudokuUserSettingsSO& settings) {
    if (settings.isDailySudoku) {
        return;
    }
    std::optional<Slot> slot = SlotFor(settings);
    if (!slot) {
        return;
    }
    const std::string_view suffix = *KeySuffix(settings.difficultySelected);
    ++*slot->winsWithoutMistake;
    Show(*slot->winsWithoutMistakesText, std::to_string(*slot->winsWithoutMistake));
    PlayerPrefs::SetInt(Key("WinsWithoutMistake", suffix), *slot->winsWithoutMistake);
}

void StatisticsController::ResetCurrentWinStreak(const SudokuUserSettingsSO& settings) {
    // A lost daily game (the app paused on its lost screen) is not an ordinary game's loss.
    if (settings.isDailySudoku) {
        return;
    }
    std::optional<Slot> slot = SlotFor(settings);
    if (!slot) {
        return;
    }
    *slot->winStreak = 0;
    Show(*slot->winStreakText, "0");
    PlayerPrefs::SetInt(Key("CurrentWinStreak", *KeySuffix(settings.difficultySelected)), 0);
}
