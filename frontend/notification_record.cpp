#include "frontend/notification_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace frontend {

namespace fs = std::filesystem;
using platform::Log;

namespace {

std::string IdName(int id, std::string_view suffix) {
    return std::to_string(id) + std::string(suffix);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Written beside its place and renamed over it, so a reader never sees half a file.
bool WriteFile(const fs::path& path, const std::string& content) {
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << content) || !out.flush()) {
            Log::Error("Cannot write " + temporary.string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        Log::Error("Cannot write " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace

fs::path NotificationRecord::FolderIn(const fs::path& dataFolder) {
    return dataFolder / "notifications";
}

std::optional<int> NotificationRecord::ParseId(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.front() == '0') {
        return std::nullopt;
    }
    int id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || id <= 0) {
        return std::nullopt;
    }
    return id;
}

int NotificationRecord::NextId(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    int last = 0;
    if (std::optional<std::string> text = ReadFile(folder / "last-id")) {
        while (!text->empty() && (text->back() == '\n' || text->back() == ' ')) {
            text->pop_back();
        }
        last = ParseId(*text).value_or(0);
    }
    for (int id : List(folder)) {
        last = std::max(last, id);
    }
    const int next = last >= 999'999'999 ? 1 : last + 1;
    WriteFile(folder / "last-id", std::to_string(next) + "\n");
    return next;
}

std::string NotificationRecord::ToJson() const {
    const platform::ScheduledNotification& n = notification;
    nlohmann::json j = {
        {"id", n.id},
        {"channel", n.channel},
        {"title", n.title},
        {"text", n.text},
        {"smallIcon", n.smallIcon},
        {"largeIcon", n.largeIcon},
        {"intentData", n.intentData},
        {"fireAtUtc", fireAtUtc.Ticks()},
        {"fireAtLocal", n.fireAtLocal.Ticks()},
        {"urgency", urgency},
    };
    // Texts are the player's language; invalid UTF-8 is replaced rather than refused.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<NotificationRecord> NotificationRecord::FromJson(std::string_view json) {
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    try {
        NotificationRecord r;
        r.notification.id = j.at("id").get<int>();
        r.notification.channel = j.value("channel", "");
        r.notification.title = j.at("title").get<std::string>();
        r.notification.text = j.at("text").get<std::string>();
        r.notification.smallIcon = j.value("smallIcon", "");
        r.notification.largeIcon = j.value("largeIcon", "");
        r.notification.intentData = j.value("intentData", "");
        r.fireAtUtc = platform::DateTime(j.at("fireAtUtc").get<std::int64_t>());
        r.notification.fireAtLocal = platform::DateTime(j.value("fireAtLocal", std::int64_t{0}));
        r.urgency = std::clamp(j.value("urgency", 1), 0, 2);
        if (r.notification.id <= 0) {
            return std::nullopt;
        }
        return r;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

bool NotificationRecord::Write(const fs::path& folder) const {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return WriteFile(folder / IdName(notification.id, ".json"), ToJson());
}

std::optional<NotificationRecord> NotificationRecord::Read(const fs::path& folder, int id) {
    std::optional<std::string> text = ReadFile(folder / IdName(id, ".json"));
    if (!text) {
        return std::nullopt;
    }
    std::optional<NotificationRecord> r = FromJson(*text);
    if (!r || r->notification.id != id) {
        Log::Error("Notification record " + std::to_string(id) + " does not read; ignored");
        return std::nullopt;
    }
    return r;
}

std::vector<int> NotificationRecord::List(const fs::path& folder) {
    std::vector<int> ids;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() == ".json") {
            if (std::optional<int> id = ParseId(path.stem().string())) {
                ids.push_back(*id);
            }
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void NotificationRecord::Remove(const fs::path& folder, int id) {
    std::error_code ec;
    fs::remove(folder / IdName(id, ".json"), ec);
    fs::remove(folder / IdName(id, ".shown"), ec);
}

bool NotificationRecord::Claim(const fs::path& folder, int id) {
    const fs::path mark = folder / IdName(id, ".shown");
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

bool NotificationRecord::Claimed(const fs::path& folder, int id) {
    std::error_code ec;
    return fs::exists(folder / IdName(id, ".shown"), ec);
}

void NotificationRecord::SetServerId(const fs::path& folder, int id, std::uint32_t serverId) {
    WriteFile(folder / IdName(id, ".shown"), std::to_string(serverId) + "\n");
}

std::optional<std::uint32_t> NotificationRecord::ServerId(const fs::path& folder, int id) {
    std::optional<std::string> text = ReadFile(folder / IdName(id, ".shown"));
    if (!text) {
        return std::nullopt;
    }
    std::uint32_t serverId = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), serverId);
    (void)end;
    if (ec != std::errc() || serverId == 0) {
        return std::nullopt;
    }
    return serverId;
}

bool NotificationRecord::WriteOpened(const fs::path& folder) const {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return WriteFile(folder / "opened.json", ToJson());
}

std::optional<NotificationRecord> NotificationRecord::TakeOpened(const fs::path& folder) {
    const fs::path path = folder / "opened.json";
    std::optional<std::string> text = ReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::remove(path, ec);
    std::optional<NotificationRecord> r = FromJson(*text);
    if (!r) {
        Log::Error("The opened notification's record does not read; ignored");
    }
    return r;
}

}  // namespace frontend
