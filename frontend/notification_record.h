#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notification_service.h"

namespace frontend {

// What the game hands to the notification helper, kept as files in the player's data folder
// ("notifications/" beside the settings), so a timer's command line needs nothing but an id:
//
//   <id>.json    the notification: title, text, icons, intent data, fire time (UTC ticks)
//   <id>.shown   made, exclusively, by whoever shows it first; then holds the server's id
//   opened.json  the notification the player clicked last, until the game takes it
//   last-id      the last id given, so ids are never reused while a helper may still run
class NotificationRecord {
public:
    platform::ScheduledNotification notification;
    platform::DateTime fireAtUtc;
    int urgency = 1;  // 0 low, 1 normal, 2 critical

    static std::filesystem::path FolderIn(const std::filesystem::path& dataFolder);

    // An id as the helper receives it: 1 to 9 decimal digits, not starting with 0.
    static std::optional<int> ParseId(std::string_view text);
    // The next id (the counter file is created when missing).
    static int NextId(const std::filesystem::path& folder);

    bool Write(const std::filesystem::path& folder) const;
    // Nothing for a missing record; a record that does not read is logged.
    static std::optional<NotificationRecord> Read(const std::filesystem::path& folder, int id);
    // Ids of every stored record, ascending.
    static std::vector<int> List(const std::filesystem::path& folder);
    // Every record file of `id`, the shown mark included.
    static void Remove(const std::filesystem::path& folder, int id);

    // Claims the showing of `id`: true for exactly one caller.
    static bool Claim(const std::filesystem::path& folder, int id);
    static bool Claimed(const std::filesystem::path& folder, int id);
    static void SetServerId(const std::filesystem::path& folder, int id, std::uint32_t serverId);
    // The server's id once the notification is on screen.
    static std::optional<std::uint32_t> ServerId(const std::filesystem::path& folder, int id);

    bool WriteOpened(const std::filesystem::path& folder) const;
    static std::optional<NotificationRecord> TakeOpened(const std::filesystem::path& folder);

    std::string ToJson() const;
    static std::optional<NotificationRecord> FromJson(std::string_view json);
};

}  // namespace frontend
