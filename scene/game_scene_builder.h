#pragma once

#include <string_view>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// Builds the game scene in code: the game-wide parts (settings record, themes, sound and
// music, saved games, statistics, localized texts), every full screen and dialog with the
// screen flow, the menus' content and the gameplay screen. The splash is shown first.
class GameSceneBuilder {
public:
    // The registered scene that starts the game over after a restore.
    static constexpr std::string_view kStartOverScene = "SudokuSceneStartOver";

    static void Build(platform::Scene& scene);
    // The banner that says progress will not be kept (shown only on memory-only settings).
    static void BuildProgressNotice(platform::GameObject& root);
    // After a restore: the game starts over from the store without the process restarting.
    // Runs as the builder of kStartOverScene, after Scene::Reload destroyed the old scene (whose
    // writes were held, the language owner's included); process-wide state is reset, writes
    // resume and the loader starts as at launch.
    static void StartOver(platform::Scene& scene);

    GameSceneBuilder() = delete;
};
