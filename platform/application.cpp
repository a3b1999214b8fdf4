#include "platform/application.h"

#include <map>

#include "platform/log.h"
#include "platform/scene.h"

namespace platform {
namespace {
std::map<std::string, std::function<void(Scene&)>>& Builders() {
    static std::map<std::string, std::function<void(Scene&)>> builders;
    return builders;
}
}  // namespace

void Application::RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
    Builders()[name] = std::move(build);
}

void Application::LoadScene(const std::string& name) {
    pendingScene_ = name;
    pendingReload_ = false;
}

void Application::ReloadScene(const std::string& name) {
    pendingScene_ = name;
    pendingReload_ = true;
}

// The version reaches this file alone, so a new version rebuilds one file.
std::string Application::version() {
    return SUDOKU_VERSION;
}

bool Application::ProcessRequests(Scene& scene) {
    if (pendingScene_.empty()) {
        return false;
    }
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    const bool reload = pendingReload_;
    pendingReload_ = false;
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Unknown scene: " + name);
        return false;
    }
    if (reload) {
        scene.Reload(it->second);
    } else {
        scene.Load(it->second);
    }
    return true;
}

void Application::Reset() {
    quitRequested_ = false;
    pendingScene_.clear();
    pendingReload_ = false;
}

}  // namespace platform
