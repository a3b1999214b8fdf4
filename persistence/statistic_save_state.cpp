#include "persistence/statistic_save_state.h"

#include "persistence/simple_save_class.h"
#include "prefs/player_prefs.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"

void StatisticSaveState::ReadStats() {
    stats.gameTime = Constants::currentTime;
    stats.gameTime_daily = Constants::currentTime_Daily;
    stats.currentScore = Constants::currentScore;
    stats.currentScore_daily = Constants::currentScore_Daily;
    stats.mistakesMade = Constants::mistakesAvailable;
    stats.mistakesMade_daily = Constants::mistakesAvailable_Daily;
    stats.difficulty = Constants::selectedDifficulty;
    stats.usedUndo = Constants::usedUndo;
    stats.usedEraser = Constants::usedEraser;
}

void StatisticSaveState::LoadStats() const {
    if (PlayerPrefs::HasKey(SimpleSaveClass::DailySaveKey(LoadBoardManager::dailyIndex))) {
        Constants::currentTime_Daily = stats.gameTime_daily;
        Constants::currentScore_Daily = stats.currentScore_daily;
    }
    if (PlayerPrefs::HasKey(SimpleSaveClass::kSaveKey)) {
        Constants::currentTime = stats.gameTime;
        Constants::mistakesAvailable = stats.mistakesMade;
        Constants::mistakesAvailable_Daily = stats.mistakesMade_daily;
        Constants::currentScore = stats.currentScore;
        Constants::selectedDifficulty = stats.difficulty;
        Constants::usedUndo = stats.usedUndo;
        Constants::usedEraser = stats.usedEraser;
    }
}

void StatisticSaveState::AppendJson(std::string& out) const {
    out += "{\"stats\":";
    stats.AppendJson(out);
    out += '}';
}
