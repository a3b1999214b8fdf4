#include "puzzles/choose_level_type.h"

#include <optional>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "puzzles/board_library.h"
#include "puzzles/puzzle_board.h"

std::string_view ChooseLevelType::TypeName(TypesToChoose type) {
    switch (type) {
        case TypesToChoose::Standard4x4:
            return "Standard4x4";
        case TypesToChoose::Standard6x6:
            return "Standard6x6";
        case TypesToChoose::Standard9x9:
            return "Standard9x9";
        case TypesToChoose::Overlapping6x6:
            return "Overlapping6x6";
        case TypesToChoose::Overlapping8x8:
            return "Overlapping8x8";
        case TypesToChoose::Squiggly6x6:
            return "Squiggly6x6";
        case TypesToChoose::Squiggly9x9:
            return "Squiggly9x9";
        case TypesToChoose::Standard8x8:
            return "Standard8x8";
        case TypesToChoose::TwoDoku:
            return "TwoDoku";
    }
    return {};
}

void ChooseLevelType::ChooseType(int type) {
    if (type < 0 || type > static_cast<int>(TypesToChoose::TwoDoku)) {
        platform::Log::Error("No board kind " + std::to_string(type));
        return;
    }
    const auto kind = static_cast<TypesToChoose>(type);
    std::optional<BoardSO> record;
    if (kind == TypesToChoose::TwoDoku) {
        if (!twoDokuBoard.listOfFields.empty()) {
            record = twoDokuBoard;
        }
    } else {
        std::string path(TypeName(kind));
        if (kind == TypesToChoose::Standard9x9) {
            int n = platform::Services::random().Range(0, 99);
            path += "/intermediate/board_" + std::to_string(n);
        } else {
            path += kind == TypesToChoose::Overlapping8x8 ? "/board_1" : "/board_0";
        }
        record = BoardLibrary::Find(path);
    }
    if (!record || boardManager == nullptr) {
        platform::Log::Error("board error");
        return;
    }
    boardManager->StartGameOn(*record);
    gameObject()->SetActive(false);
}

void ChooseLevelType::Restart() {
    platform::Scene* scene = platform::Scene::Current();
    if (!restartScene || scene == nullptr) {
        platform::Log::Error("The board-kind chooser has no scene to restart");
        return;
    }
    // Loading destroys this chooser; the builder is copied out first.
    auto build = restartScene;
    scene->Load(build);
}
