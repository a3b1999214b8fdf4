#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's debug log. Entries are kept (up to a bound) so tests can read them back;
// warnings and errors are also echoed to stderr unless echo is turned down.
class Log {
public:
    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // True when some kept entry contains `text` (at `level`, when given).
    static bool Contains(std::string_view text, std::optional<LogLevel> level = std::nullopt);
    static std::size_t Count(std::optional<LogLevel> level = std::nullopt);
    static std::deque<LogEntry> Entries();
    static void Clear();

    // Lowest level echoed to stderr; nullopt silences the echo.
    static void SetEchoLevel(std::optional<LogLevel> level);
    static constexpr std::size_t kMaxKeptEntries = 20000;
};

}  // namespace platform
