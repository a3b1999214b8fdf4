#pragma once

#include <optional>

#include "platform/color.h"
#include "themes/theme_color_type.h"

// What the kit paints a part in: a colour role of the active theme, repainted on every theme
// switch, or a colour of the part's own that no theme changes (gold stars, hearts, the splash's
// white words). A builder names one or the other; the kit never works a role out of a colour.
class KitPaint {
public:
    // Not explicit: a builder passes a role or a colour where the kit takes a paint.
    constexpr KitPaint(ThemeColorType role) : role_(role) {}
    constexpr KitPaint(platform::Color own) : own_(own) {}

    constexpr const std::optional<ThemeColorType>& role() const { return role_; }
    // The colour of a part without a role.
    constexpr platform::Color own() const { return own_; }

private:
    std::optional<ThemeColorType> role_;
    platform::Color own_;
};
