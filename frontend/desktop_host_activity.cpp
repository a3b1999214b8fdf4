#include "frontend/desktop_host_activity.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/log.h"

extern char** environ;

namespace frontend {

using platform::Log;

DesktopHostActivity::~DesktopHostActivity() {
    Reap();
}

bool DesktopHostActivity::IsSafeUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.size() > 2048 ||
        url.substr(0, kScheme.size()) != kScheme) {
        return false;
    }
    std::string_view rest = url.substr(kScheme.size());
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.') {
        return false;
    }
    for (char c : host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) {
            return false;  // no user info, ports or odd hosts
        }
    }
    if (host.find("..") != std::string_view::npos) {
        return false;
    }
    constexpr std::string_view kAllowed = "-._~/?#[]@!$&()*+,;=%:";
    for (char c : rest.substr(host.size())) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || !(std::isalnum(u) || kAllowed.find(c) != std::string_view::npos)) {
            return false;
        }
    }
    return true;
}

bool DesktopHostActivity::OpenUrl(const std::string& url) {
    Reap();
    if (!IsSafeUrl(url)) {
        Log::Error("Refused to open an address that is not a plain https address");
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The page opens the address in a new tab; there is no program to start.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    Log::Debug("Opening " + url);
    return true;
#else
    std::string program = opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Cannot start " + program + " to open " + url + ": " + std::strerror(rc) +
                   " (install the Debian package xdg-utils)");
        return false;
    }
    children_.push_back(pid);
    Log::Debug("Opening " + url);
    return true;
#endif
}

bool DesktopHostActivity::OpenFolder(const std::filesystem::path& folder) {
    Reap();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Cannot show the folder \"" + folder.string() + "\": it does not exist");
        return false;
    }
#ifdef __EMSCRIPTEN__
    Log::Error(
        "The browser keeps the game's data in the page's storage; there is no folder to "
        "show");
    return false;
#else
    std::string program = opener;
    std::string path = folder.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Cannot start " + program + " to show " + path + ": " + std::strerror(rc) +
                   " (install the Debian package xdg-utils)");
        return false;
    }
    children_.push_back(pid);
    Log::Debug("Showing " + path);
    return true;
#endif
}

void DesktopHostActivity::Reap() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

bool DesktopHostActivity::Call(const std::string& method, const std::string& argument) {
    if (method == "MiscellaneousFunctions") {
        // A share call may carry extra '|' parameters after the address.
        return OpenUrl(argument.substr(0, argument.find('|')));
    }
    if (method == "OpenDataFolder") {
        // Always the player's own data folder, whatever the argument says.
        return OpenFolder(platform::DataFolder::Path());
    }
    if (method == "CallGameReview") {
        Answer("NativeGameReviewScreenClosed", argument);
        return true;
    }
    Log::Debug("Host call " + method + "(" + argument + ") has nothing to do on the desktop");
    return true;
}

bool DesktopHostActivity::CopyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace frontend
