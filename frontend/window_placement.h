#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SettingsStore;
}

namespace frontend {

// Where the player left the window: the position of its frame's corner, the size of its
// picture (frame not included) and whether it was maximized, kept under "WindowPlacement" as
// "x,y,w,h,maximized". A remembered place is used only when it still fits the display's usable
// area, so a window left on a monitor that is gone, or larger than today's screen, opens as new
// instead.
struct WindowPlacement {
    static constexpr const char* kKey = "WindowPlacement";

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    static std::optional<WindowPlacement> Parse(std::string_view text);
    std::string Format() const;

    static std::optional<WindowPlacement> Load(const platform::SettingsStore& store);
    void Save(platform::SettingsStore& store) const;

    // Inside (ux, uy, uw, uh) with its frame's borders, and no smaller than the window's minimum.
    bool Fits(int ux, int uy, int uw, int uh, int left = 0, int top = 0, int right = 0,
              int bottom = 0) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace frontend
