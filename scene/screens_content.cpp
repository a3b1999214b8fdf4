#include "scene/screens_content.h"

#include "scene/screens_daily_panels.h"
#include "scene/screens_end_panels.h"
#include "scene/screens_flow_dialogs.h"
#include "scene/screens_info_pages.h"
#include "scene/screens_scene_builder.h"

void ScreensContent::Build(ScreensScene& s, SudokuUserSettingsSO& userSettings) {
    for (int version = 0; version < 3; ++version) {
        const int n = version == 0   ? ScreenNumber::LevelWon1
                      : version == 1 ? ScreenNumber::LevelWon
                                     : ScreenNumber::LevelWon3;
        ScreensEndPanels::LevelWon(s.screens[n], s.screenContent[n], version, userSettings);
    }
    ScreensEndPanels::LevelLost(s.screens[ScreenNumber::LevelLost],
                                s.screenContent[ScreenNumber::LevelLost], userSettings);
    ScreensEndPanels::DailyWon(s.screens[ScreenNumber::DailyWon],
                               s.screenContent[ScreenNumber::DailyWon]);
    ScreensDailyPanels::DailyPuzzle(s.screens[ScreenNumber::DailyPuzzle],
                                    s.screenContent[ScreenNumber::DailyPuzzle]);
    ScreensDailyPanels::DailySolved(s.screens[ScreenNumber::DailySolved],
                                    s.screenContent[ScreenNumber::DailySolved]);
    ScreensInfoPages::HowToPlay(s.screenContent[ScreenNumber::HowToPlay]);
    ScreensInfoPages::About(s.screenContent[ScreenNumber::About]);
    ScreensFlowDialogs::NoInternet(s.dialogContent[DialogNumber::NoInternet]);
    ScreensFlowDialogs::NewGame(s.dialogContent[DialogNumber::NewGame]);
    ScreensFlowDialogs::RestartConfirm(s.dialogContent[DialogNumber::RestartConfirm]);
    ScreensFlowDialogs::NewGameConfirm(s.dialogContent[DialogNumber::NewGameConfirm]);
    ScreensFlowDialogs::DailyInfo(s.dialogContent[DialogNumber::DailyInfo]);
    ScreensFlowDialogs::PrivacyNotice(s.dialogContent[DialogNumber::PrivacyNotice]);
}
