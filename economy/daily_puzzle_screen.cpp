#include "economy/daily_puzzle_screen.h"

#include <array>
#include <string>

#include "economy/reward_text.h"
#include "localization/interface_texts.h"
#include "localization/language_control_script.h"
#include "localization/text_format.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "prefs/stored_moment.h"
#include "records/constants.h"

namespace {
// Day and month names in the current language.
constexpr std::array<InterfaceTextId, 7> kDays{
    InterfaceTextId::Sunday,    InterfaceTextId::Monday,   InterfaceTextId::Tuesday,
    InterfaceTextId::Wednesday, InterfaceTextId::Thursday, InterfaceTextId::Friday,
    InterfaceTextId::Saturday};
constexpr std::array<InterfaceTextId, 12> kMonths{
    InterfaceTextId::January, InterfaceTextId::February, InterfaceTextId::March,
    InterfaceTextId::April,   InterfaceTextId::May,      InterfaceTextId::June,
    InterfaceTextId::July,    InterfaceTextId::August,   InterfaceTextId::September,
    InterfaceTextId::October, InterfaceTextId::November, InterfaceTextId::December};
}  // namespace

void DailyPuzzleScreen::OnEnable() {
    if (rewardTXT != nullptr && rewardTXT->text) {
        rewardTXT->text->text = RewardText::Plus(Constants::puzzleSolvedReward_daily);
    }
    if (dateTXT != nullptr && dateTXT->text) {
        platform::DateTime today = StoredMoment::LocalNow();
        const std::string day = std::to_string(today.Day());
        std::string date = TextFormat::Fill(
            InterfaceTexts::Text(InterfaceTextId::DailyDateFormat),
            {InterfaceTexts::Text(kDays[static_cast<size_t>(today.DayOfWeek() % 7)]), day,
             InterfaceTexts::Text(kMonths[static_cast<size_t>((today.Month() + 11) % 12)])});
        if (LanguageControlScript::_instance != nullptr) {
            date = LanguageControlScript::_instance->ShapedForDisplay(date);
        }
        dateTXT->text->text = date;
    }
}

void DailyPuzzleScreen::PlayDailyButtonClick() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateDailySudoku();
    }
}
