#pragma once

class ThemesSO;

// The theme the board paints with: the theme controller's active theme, or the white theme
// when the scene has no theme controller.
class BoardTheme {
public:
    static const ThemesSO& Active();

    BoardTheme() = delete;
};
