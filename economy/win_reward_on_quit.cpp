#include "economy/win_reward_on_quit.h"

#include "economy/daily_won_screen.h"
#include "economy/level_won_screen.h"
#include "economy/pending_reward.h"
#include "gameplay/board_manager.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

void WinRewardOnQuit::OnApplicationQuit() {
    BoardManager* board = BoardManager::instance;
    if (board == nullptr || !board->WonScreenPending()) {
        return;
    }
    board->FinishWinOnQuit();
    PendingReward reward;
    if (board->IsDailySudoku()) {
        DailyWonScreen::MarkTodaysWin();
        reward.Offer(Constants::puzzleSolvedReward_daily, "the daily reward");
    } else {
        const int difficulty = board->userSettings != nullptr
                                   ? static_cast<int>(board->userSettings->difficultySelected)
                                   : static_cast<int>(DifficultySelected::Easy);
        reward.Offer(LevelWonScreen::RewardFor(difficulty), "the win reward");
    }
    reward.GrantOnQuit();
}
