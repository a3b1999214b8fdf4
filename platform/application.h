#pragma once

#include <functional>
#include <string>

namespace platform {

class Scene;

// App-level requests the game makes of its host loop: quitting and loading a named scene.
class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static std::string version();

    // Scenes are built by registered builders; LoadScene asks the host loop to switch at the
    // end of the frame (the front end calls ProcessRequests).
    static void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
    static void LoadScene(const std::string& name);
    // As LoadScene, but nothing survives: the scene starts over as at launch (Scene::Reload).
    static void ReloadScene(const std::string& name);
    static const std::string& pendingScene() { return pendingScene_; }
    // Carries out a pending scene load on `scene`; returns false if nothing was pending or the
    // name is unknown (logged).
    static bool ProcessRequests(Scene& scene);
    static void Reset();

private:
    static inline bool quitRequested_ = false;
    static inline std::string pendingScene_;
    static inline bool pendingReload_ = false;
};

}  // namespace platform
