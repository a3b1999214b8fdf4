#pragma once

#include <string_view>

namespace platform {
class GameObject;
class Scene;
}

// Builds the game scene in code: the game-wide parts (settings record, themes, sound and
// music, saved games, statistics, localized texts), every full screen and dialog with the
// screen flow, the menus' content and the gameplay screen. The splash is shown first.
class GameSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "SudokuScene";

    static void Build(platform::Scene& scene);
    // The banner that says progress will not be kept (shown only on memory-only settings).
    static void BuildProgressNotice(platform::GameObject& root);
    // After a restore: the scene starts over from the store without the process restarting.
    // Runs as the registered builder of kSceneName, after Scene::Reload destroyed the old
    // scene (whose writes were held); process-wide state is reset and writes resume.
    static void StartOver(platform::Scene& scene);

    GameSceneBuilder() = delete;
};
