#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/component.h"
#include "records/board_so.h"

class PuzzleBoard;

namespace platform {
class Scene;
}

// A chooser of board kinds for trying boards out.
class ChooseLevelType : public platform::Component {
public:
    enum class TypesToChoose : std::int32_t {
        Standard4x4 = 0,
        Standard6x6 = 1,
        Standard9x9 = 2,
        Overlapping6x6 = 3,
        Overlapping8x8 = 4,
        Squiggly6x6 = 5,
        Squiggly9x9 = 6,
        Standard8x8 = 7,
        TwoDoku = 8,
    };

    BoardSO twoDokuBoard;  // the configured two-grid board
    PuzzleBoard* boardManager = nullptr;
    // What Restart loads: the chooser's own scene content, set by whoever builds it.
    std::function<void(platform::Scene&)> restartScene;

    void ChooseType(int type);
    void Restart();

    static std::string_view TypeName(TypesToChoose type);
};
