#include "widgets/safe_area.h"

#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "widgets/screen_metrics.h"

void SafeArea::Start() {
    if (!isTutorialScreen) {
        Refresh();
    }
}

platform::RectTransform* SafeArea::Panel() {
    if (thisPanel == nullptr && gameObject() != nullptr) {
        thisPanel = &gameObject()->rect;
    }
    return thisPanel;
}

void SafeArea::Refresh() {
    const platform::RectF safe = ScreenMetrics::safeArea();
    const platform::Vec2 display = ScreenMetrics::displaySize();
    if (safe.height < display.y || IsOldAndBig()) {
        ApplySafeArea();
    }
}

void SafeArea::ApplySafeArea() {
    platform::RectTransform* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // Move the upper edge only: the lower edge (offsetMin) stays where it is.
    const platform::Vec2 offsetMin = panel->anchoredPosition - panel->sizeDelta * panel->pivot;
    const platform::Vec2 offsetMax =
        panel->anchoredPosition +
        panel->sizeDelta * platform::Vec2(1.0f - panel->pivot.x, 1.0f - panel->pivot.y);
    const platform::Vec2 newMax{offsetMax.x, -kTopInset};
    panel->sizeDelta = newMax - offsetMin;
    panel->anchoredPosition = offsetMin + panel->sizeDelta * panel->pivot;
}

bool SafeArea::IsOldAndBig() const {
    const int sdk = getSDKInt();
    if (sdk < 0 || sdk > kNotchApiLevel) {
        return false;
    }
    const platform::Vec2 display = ScreenMetrics::displaySize();
    if (display.x <= 0.0f) {
        return false;
    }
    return display.y / display.x > kTallAspect;
}

int SafeArea::getSDKInt() {
    const std::optional<int> version = ScreenMetrics::androidSdkInt();
    if (!version) {
        platform::Log::Debug("getSDKInt: this host reports no Android version");
        return -1;
    }
    platform::Log::Debug("getSDKInt: " + std::to_string(*version));
    return *version;
}
