#pragma once

namespace platform {
class GameObject;
class Scene;
}

// Builds the game scene in code: the game-wide parts (settings record, themes, sound and
// music, saved games, statistics, localized texts), every full screen and dialog with the
// screen flow, the menus' content and the gameplay screen. The splash is shown first.
class GameSceneBuilder {
public:
    static void Build(platform::Scene& scene);
    // The banner that says progress will not be kept (shown only on memory-only settings).
    static void BuildProgressNotice(platform::GameObject& root);

    GameSceneBuilder() = delete;
};
