#include "process_state.h"

#include <optional>

#include "gameplay/board_manager.h"
#include "host/android_communication.h"
#include "host/host_links.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/time.h"
#include "prefs/player_prefs.h"
#include "puzzles/board_library.h"
#include "puzzles/load_board_manager.h"
#include "records/constants.h"
#include "widgets/screen_metrics.h"

void ProcessState::Reset() {
    platform::Services::ResetToDefaults();
    Constants::ResetToDefaults();
    PlayerPrefs::ResetRegistrationList();
    PlayerPrefs::ReleaseWrites();
    platform::Time::Reset();
    platform::Input::Reset();
    platform::Application::Reset();
    platform::Log::Clear();
    platform::Log::SetEchoLevel(std::nullopt);
    ScreenMetrics::ResetToDefaults();
    HostLinks::ResetToDefaults();
    AndroidCommunication::ClearHandlers();
    BoardLibrary::ClearRegistered();
    BoardManager::instance = nullptr;
    LoadBoardManager::dailyIndex = 0;
    LoadBoardManager::libraryVersion = sudoku::logic::kLibraryVersion;
}
