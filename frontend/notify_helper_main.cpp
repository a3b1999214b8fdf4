// sudoku-notify <id>: shows one of the game's reminders and waits for the player.
//
// Started by a user systemd timer the game wrote, or by the game itself while it runs in the
// background. The id is all it is given: the texts are read from the game's data folder. A
// click starts the game, or, when the game already runs, leaves word for it to come back.
#include <cstdio>
#include <filesystem>
#include <string>

#include "frontend/child_process.h"
#include "frontend/libnotify_notifier.h"
#include "frontend/notification_record.h"
#include "platform/data_folder.h"
#include "platform/instance_lock.h"
#include "platform/log.h"
#include "platform/resource_locator.h"

namespace fs = std::filesystem;
using frontend::LibnotifyNotifier;
using frontend::NotificationRecord;

namespace {

constexpr int kWaitSeconds = 3600;

}  // namespace

int main(int argc, char** argv) {
    platform::Log::SetEchoLevel(platform::LogLevel::Warning);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sudoku-notify <notification id>\n");
        return 2;
    }
    const std::optional<int> id = NotificationRecord::ParseId(argv[1]);
    if (!id) {
        std::fprintf(stderr, "sudoku-notify: not a notification id\n");
        return 2;
    }
    const fs::path data = platform::DataFolder::Path();
    if (data.empty()) {
        std::fprintf(stderr, "sudoku-notify: no data folder\n");
        return 1;
    }
    const fs::path folder = NotificationRecord::FolderIn(data);
    const std::optional<NotificationRecord> record = NotificationRecord::Read(folder, *id);
    if (!record) {
        return 0;  // cancelled meanwhile
    }
    if (!NotificationRecord::Claim(folder, *id)) {
        return 0;  // shown already
    }
    LibnotifyNotifier::Content content;
    content.title = record->notification.title;
    content.body = record->notification.text;
    content.icon = record->notification.smallIcon;
    content.image = record->notification.largeIcon;
    content.urgency = record->urgency;
    const LibnotifyNotifier::Outcome outcome = LibnotifyNotifier::ShowAndWait(
        content, kWaitSeconds,
        [&](std::uint32_t serverId) { NotificationRecord::SetServerId(folder, *id, serverId); });
    if (outcome == LibnotifyNotifier::Outcome::Failed) {
        return 1;
    }
    if (outcome != LibnotifyNotifier::Outcome::Clicked) {
        return 0;
    }
    record->WriteOpened(folder);
    const fs::path lock = platform::InstanceLock::PathFor(data / "settings.db");
    if (platform::InstanceLock::Probe(lock)) {
        return 0;  // the running game picks the click up and comes to the front
    }
    const fs::path game = platform::ResourceLocator::ProgramDir() / "sudoku";
    if (frontend::ChildProcess::Start({game.string()}) == 0) {
        std::fprintf(stderr, "sudoku-notify: cannot start %s\n", game.c_str());
        return 1;
    }
    return 0;
}
