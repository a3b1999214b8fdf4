// The app opens the loader scene: the language owner alone, which hands over to the game scene
// a tenth of a second later and lives on in it.
#include <gtest/gtest.h>

#include <memory>

#include "localization/interface_texts.h"
#include "localization/language_control_script.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/scene_driver.h"
#include "scene/loader_scene_builder.h"
#include "support/fresh_state.h"

namespace {

class LoaderSceneTest : public FreshState {};

TEST_F(LoaderSceneTest, HandsOverToTheGameSceneAfterATenthOfASecond) {
    platform::Application::Reset();
    auto scene = std::make_unique<platform::Scene>();
    LoaderSceneBuilder::Build(*scene);
    platform::SceneDriver driver(*scene);
    LanguageControlScript* language = LanguageControlScript::_instance;
    ASSERT_NE(language, nullptr);
    driver.Frames(3);
    EXPECT_EQ(platform::Application::pendingScene(), "");
    EXPECT_EQ(scene->Find("ScreenFlow"), nullptr) << "the loader holds nothing else";
    driver.Seconds(0.1f);
    EXPECT_EQ(platform::Application::pendingScene(), "SudokuScene");
    ASSERT_TRUE(platform::Application::ProcessRequests(*scene));
    driver.Frames(2);
    EXPECT_NE(scene->Find("ScreenFlow"), nullptr);
    EXPECT_EQ(LanguageControlScript::_instance, language) << "the same owner, kept alive";
    EXPECT_EQ(scene->root()->GetComponentsInChildren<LanguageControlScript>(true).size(), 1u);
    scene.reset();
    platform::Application::Reset();
    for (ScriptableText& record : InterfaceTexts::All()) {
        record.Reset();
    }
}

}  // namespace
