#include "scene/loader_scene_builder.h"

#include <string>

#include "localization/language_control_script.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "scene/game_scene_builder.h"

void LoaderSceneBuilder::Build(platform::Scene& scene) {
    platform::Application::RegisterScene(std::string(LanguageControlScript::kGameScene),
                                         [](platform::Scene& s) { GameSceneBuilder::Build(s); });
    if (LanguageControlScript::_instance == nullptr) {
        platform::GameObject* owner = scene.root()->AddChild("LanguageControlScript");
        owner->AddComponent<LanguageControlScript>()->handOverToGame = true;
    } else {
        LanguageControlScript::_instance->LoadNextScene();
    }
}
