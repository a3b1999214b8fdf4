#pragma once

class BoardSO;

// The board layout as the board sees it: it lays out a standard board's cells and hands them to
// the board controller. The board layout's holder implements it.
class BoardFieldsHolder {
public:
    // The one holder, or nullptr; its own file sets where to find it.
    static inline BoardFieldsHolder* (*currentSource)() = nullptr;
    static BoardFieldsHolder* Current() {
        return currentSource != nullptr ? currentSource() : nullptr;
    }

    virtual ~BoardFieldsHolder() = default;
    virtual void SetFieldsForStandardBoard(const BoardSO& board) = 0;
};
