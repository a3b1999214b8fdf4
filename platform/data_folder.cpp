#include "platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kFolderName = "sudoku";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        return {};
    }
    return home / ".local" / "share" / kFolderName;
}

std::optional<std::filesystem::path> DataFolder::Ensure() {
    std::filesystem::path folder = Path();
    if (folder.empty()) {
        Log::Error("Data folder: neither XDG_DATA_HOME nor a home folder is set");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Data folder: cannot create " + folder.string() + ": " +
                   (ec ? ec.message() : std::string("a file is in the way")));
        return std::nullopt;
    }
    return folder;
}

}  // namespace platform
