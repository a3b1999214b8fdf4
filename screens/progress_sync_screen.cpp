#include "screens/progress_sync_screen.h"

#include <string>

#include "platform/log.h"

void ProgressSyncScreen::Requested(std::string_view what) {
    platform::Log::Debug("Progress sync " + std::string(what) + ": no cloud service on this host");
}
