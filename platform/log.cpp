#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;  // tools may log from worker threads
    std::deque<LogEntry> entries;
    std::optional<LogLevel> echo = LogLevel::Warning;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.entries.size() >= kMaxKeptEntries) {
        s.entries.pop_front();
    }
    s.entries.push_back({level, std::string(message)});
    if (s.echo && level >= *s.echo) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

bool Log::Contains(std::string_view text, std::optional<LogLevel> level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (const LogEntry& e : s.entries) {
        if ((!level || e.level == *level) && e.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t Log::Count(std::optional<LogLevel> level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!level) {
        return s.entries.size();
    }
    std::size_t n = 0;
    for (const LogEntry& e : s.entries) {
        n += e.level == *level ? 1 : 0;
    }
    return n;
}

std::deque<LogEntry> Log::Entries() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.entries;
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

void Log::SetEchoLevel(std::optional<LogLevel> level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = level;
}

}  // namespace platform
