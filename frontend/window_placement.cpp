#include "frontend/window_placement.h"

#include <charconv>
#include <vector>

#include "frontend/game_window.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace frontend {

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text) {
    std::vector<int> values;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view field = text.substr(0, comma);
        int value = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || ec != std::errc{} || end != field.data() + field.size() ||
            values.size() == 5) {
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (values.size() != 5 || values[2] <= 0 || values[3] <= 0 || values[4] < 0 || values[4] > 1) {
        return std::nullopt;
    }
    return WindowPlacement{values[0], values[1], values[2], values[3], values[4] == 1};
}

std::string WindowPlacement::Format() const {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
           std::to_string(height) + "," + (maximized ? "1" : "0");
}

std::optional<WindowPlacement> WindowPlacement::Load(const platform::SettingsStore& store) {
    const std::optional<std::string> text = store.GetString(kKey);
    if (!text) {
        return std::nullopt;
    }
    std::optional<WindowPlacement> placement = Parse(*text);
    if (!placement) {
        platform::Log::Error(
            std::string("Stored window place is unreadable; the window opens as new: ") +
            text->substr(0, 80));
    }
    return placement;
}

void WindowPlacement::Save(platform::SettingsStore& store) const {
    store.SetString(kKey, Format());
}

bool WindowPlacement::Fits(int ux, int uy, int uw, int uh, int left, int top, int right,
                           int bottom) const {
    // Wide sums: stored figures may be anything.
    const long long x0 = x;
    const long long y0 = y;
    const long long x1 = static_cast<long long>(x) + left + width + right;
    const long long y1 = static_cast<long long>(y) + top + height + bottom;
    return width >= GameWindow::kMinimumWidth && height >= GameWindow::kMinimumHeight && x0 >= ux &&
           y0 >= uy && x1 <= static_cast<long long>(ux) + uw &&
           y1 <= static_cast<long long>(uy) + uh;
}

}  // namespace frontend
