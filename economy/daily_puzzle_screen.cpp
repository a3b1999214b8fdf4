#include "economy/daily_puzzle_screen.h"

#include <array>
#include <string>

#include "economy/reward_text.h"
#include "navigation/ui_screen_flow.h"
#include "persistence/stored_moment.h"
#include "platform/game_object.h"
#include "records/constants.h"

namespace {
// English until the interface file carries day and month names.
constexpr std::array<const char*, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
}  // namespace

void DailyPuzzleScreen::OnEnable() {
    if (rewardTXT != nullptr && rewardTXT->text) {
        rewardTXT->text->text = RewardText::Plus(Constants::puzzleSolvedReward_daily);
    }
    if (dateTXT != nullptr && dateTXT->text) {
        platform::DateTime today = StoredMoment::LocalNow();
        std::string date = kDays[static_cast<size_t>(today.DayOfWeek() % 7)];
        date.append(", ").append(std::to_string(today.Day())).append(" ");
        date.append(kMonths[static_cast<size_t>((today.Month() + 11) % 12)]);
        dateTXT->text->text = date;
    }
}

void DailyPuzzleScreen::PlayDailyButtonClick() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateDailySudoku();
    }
}
