#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_activity.h"

namespace frontend {

// The host activity on the desktop. "MiscellaneousFunctions" carries an https address (the
// game has already looked the page up and checked it): it is checked again here and opened in
// the player's browser with xdg-open, started directly (posix_spawnp, no shell) with the
// address as its only argument. "CallGameReview" has no store review on the desktop: it
// answers at once that the review screen closed. Other calls are logged and succeed.
class DesktopHostActivity final : public platform::HostActivity {
public:
    DesktopHostActivity() = default;
    ~DesktopHostActivity() override;

    bool Call(const std::string& method, const std::string& argument) override;
    // The system clipboard through SDL (needs the video subsystem).
    bool CopyText(const std::string& text) override;
    // Opens an https address in the browser; false (logged) when the address fails the
    // check or the opener cannot be started.
    bool OpenUrl(const std::string& url);
    // Opens a folder in the file manager (xdg-open, no shell); false (logged) when the folder
    // does not exist or the opener cannot be started. "OpenDataFolder" opens the player's data
    // folder, where the progress backups are.
    bool OpenFolder(const std::filesystem::path& folder);
    // Collects openers that have finished (no zombies are left behind).
    void Reap();

    // https only, a host name of letters, digits, dots and dashes, then only characters
    // that need no quoting in a URL; no spaces, quotes, backslashes or control characters.
    static bool IsSafeUrl(std::string_view url);

    // The program started for a URL (tests point it at a harmless one).
    std::string opener = "xdg-open";

private:
    std::vector<int> children_;
};

}  // namespace frontend
