// The language dialog drawn with the real fonts on a memory surface: the chosen entry shows its
// name once, in the selected style, though its plain label stays shown beneath.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frontend/font_set.h"
#include "frontend/fribidi_text_shaper.h"
#include "frontend/letterbox.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_app.h"
#include "localization/interface_texts.h"
#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "screens/localization_and_language_controller.h"

namespace frontend {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

int Distance(const std::uint8_t* p, platform::Color c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(p[0] - ch(c.r)) + std::abs(p[1] - ch(c.g)) + std::abs(p[2] - ch(c.b));
}

TEST(LanguageList, TheChosenEntryShowsItsNameOnceInTheSelectedStyle) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    std::string error;
    std::unique_ptr<FontSet> fonts = FontSet::Create(&error);
    ASSERT_NE(fonts, nullptr) << error;
    platform::Services::ResetToDefaults();
    platform::Services::SetTextShaper(std::make_unique<FribidiTextShaper>());
    {
        auto renderer = std::make_unique<SceneRenderer>(sdl, *fonts);
        platform::Scene scene;
        SdlApp::BuildGameScene(scene);
        scene.Update();
        LocalizationAndLanguageController* languages = LocalizationAndLanguageController::_instance;
        UIScreenFlow* flow = UIScreenFlow::Find();
        ASSERT_NE(languages, nullptr);
        ASSERT_NE(flow, nullptr);
        flow->ActivateDialog(DialogNumber::LanguageChoice);
        // English (the widest bold name against its regular one), then German.
        for (int chosen : {0, 5}) {
            languages->SetActiveLanguage(chosen);
            for (int i = 0; i < 90; ++i) {
                scene.RunFrame(1.0f / 60);
            }
            Letterbox view({kWidth, kHeight}, kWidth, kHeight, kWidth, kHeight);
            renderer->Draw(scene, view);
            std::vector<std::uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
            ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                                           kWidth * 4),
                      0);
            // Pixels of a colour inside an entry's name box (canvas y up, pixels y down).
            auto count = [&](int entry, platform::Color colour) {
                const platform::GameObject* label =
                    languages->languages[static_cast<size_t>(entry)].pasiveLanguageText;
                const platform::RectF box = label->WorldBounds();
                int n = 0;
                for (int y = static_cast<int>(kHeight - box.y - box.height);
                     y < static_cast<int>(kHeight - box.y); ++y) {
                    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width);
                         ++x) {
                        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
                            const size_t at = (static_cast<size_t>(y) * kWidth + x) * 4;
                            n += Distance(&pixels[at], colour) <= 60;
                        }
                    }
                }
                return n;
            };
            const Languages& entry = languages->languages[static_cast<size_t>(chosen)];
            SCOPED_TRACE(entry.localizedName);
            const platform::Color plain = entry.pasiveLanguageText->text->color;
            const platform::Color selected = entry.activeLanguageText->text->color;
            const int other = chosen == 0 ? 1 : 0;
            EXPECT_GT(count(chosen, selected), 100) << "the chosen name in its colour";
            EXPECT_EQ(count(chosen, plain), 0) << "the plain name shows beneath";
            EXPECT_GT(count(other, plain), 100) << "the other entries stay plain";
            EXPECT_EQ(count(other, selected), 0);
        }
        renderer.reset();
    }
    for (ScriptableText& record : InterfaceTexts::All()) {
        record.Reset();
    }
    fonts.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

}  // namespace
}  // namespace frontend
