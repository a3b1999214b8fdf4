#pragma once

// The board as the theme controller sees it: it repaints itself in a new theme before anything
// else hears of the change. The board controller implements it.
class ThemedBoard {
public:
    // The one board controller, or nullptr; its own file sets where to find it.
    static inline ThemedBoard* (*currentSource)() = nullptr;
    static ThemedBoard* Current() { return currentSource != nullptr ? currentSource() : nullptr; }

    virtual ~ThemedBoard() = default;
    virtual void RefreshTheme() = 0;
};
