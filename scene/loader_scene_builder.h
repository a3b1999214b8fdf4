#pragma once

namespace platform {
class Scene;
}

// The scene the app opens first: only the language owner, which survives the change and
// hands over to the game scene ("SudokuScene", registered here) a tenth of a second later.
class LoaderSceneBuilder {
public:
    static void Build(platform::Scene& scene);

    LoaderSceneBuilder() = delete;
};
