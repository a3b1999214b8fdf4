#pragma once

#include <cstdint>

// Theme choice stored with the settings record; the active theme belongs to the theme
// controller.
enum class UserTheme : std::int32_t {
    Light = 0,
    Beige = 1,
    Dark = 2,
};
