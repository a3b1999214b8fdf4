#pragma once

namespace platform {
class Scene;
}

// Builds the game scene in code: the game-wide parts (settings record, themes, sound and
// music, saved games, statistics, localized texts) and the gameplay screen, which opens on
// the saved ordinary game when there is one and on a new Easy game otherwise.
class GameSceneBuilder {
public:
    static void Build(platform::Scene& scene);

    GameSceneBuilder() = delete;
};
