#pragma once

#include <optional>

#include "platform/geometry.h"

// What the device tells about its display: the size in pixels, the safe area (the part free
// of cut-outs and rounded corners, in pixels from the lower left) and, on an Android host,
// its version number. The front end sets them; a desktop window is all safe area and has no
// Android version.
class ScreenMetrics {
public:
    static platform::Vec2 displaySize() { return displaySize_; }
    static platform::RectF safeArea() { return safeArea_; }
    static std::optional<int> androidSdkInt() { return androidSdkInt_; }

    // Sets the display size with the whole display safe.
    static void SetDisplay(platform::Vec2 size) {
        displaySize_ = size;
        safeArea_ = {0.0f, 0.0f, size.x, size.y};
    }
    static void SetSafeArea(platform::RectF area) { safeArea_ = area; }
    static void SetAndroidSdkInt(std::optional<int> version) { androidSdkInt_ = version; }
    static void ResetToDefaults() {
        SetDisplay({1080.0f, 1920.0f});
        androidSdkInt_.reset();
    }

    ScreenMetrics() = delete;

private:
    static inline platform::Vec2 displaySize_{1080.0f, 1920.0f};
    static inline platform::RectF safeArea_{0.0f, 0.0f, 1080.0f, 1920.0f};
    static inline std::optional<int> androidSdkInt_;
};
