#pragma once

#include <memory>
#include <vector>

#include "themes/themes_so.h"

// The game's five colour themes, by index: 0 white, 1 brown, 2 purple, 3 dark, 4 black.
class DefaultThemes {
public:
    static constexpr int kCount = 5;

    static ThemesSO White();
    static ThemesSO Brown();
    static ThemesSO Purple();
    static ThemesSO Dark();
    static ThemesSO Black();
    // The five in index order, built once and shared.
    static const std::vector<std::shared_ptr<const ThemesSO>>& All();

    DefaultThemes() = delete;
};
