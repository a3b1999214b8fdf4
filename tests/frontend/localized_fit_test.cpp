// Every localized label of every screen and dialog, in every language, laid out with the real
// fonts: its text must fit its box at the smallest size the label allows (its best-fit minimum,
// or its own size), wrapped where the label wraps.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "frontend/font_set.h"
#include "frontend/fribidi_text_shaper.h"
#include "frontend/sdl_app.h"
#include "frontend/text_rasterizer.h"
#include "localization/interface_texts.h"
#include "localization/language_catalogue.h"
#include "localization/language_control_script.h"
#include "localization/text_to_localize.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace frontend {
namespace {

void ForEach(platform::GameObject* object, const std::function<void(platform::GameObject*)>& f) {
    f(object);
    for (const auto& child : object->children()) {
        ForEach(child.get(), f);
    }
}

TEST(LocalizedFit, EveryLabelFitsItsBoxInEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string error;
    std::unique_ptr<FontSet> fonts = FontSet::Create(&error);
    ASSERT_NE(fonts, nullptr) << error;
    TextRasterizer rasterizer(*fonts);

    platform::Services::ResetToDefaults();
    platform::Services::SetTextShaper(std::make_unique<FribidiTextShaper>());
    {
        platform::Scene scene;
        SdlApp::BuildGameScene(scene);
        scene.Update();
        // Every screen and dialog shown at once: each lays out on its own.
        const std::regex panel("(FullScreen|Dialog)_[0-9]+_[A-Za-z0-9]+");
        ForEach(scene.root(), [&](platform::GameObject* o) {
            if (std::regex_match(o->name, panel)) {
                o->SetActive(true);
            }
        });
        scene.Update();
        scene.Update();
        LanguageControlScript* language = LanguageControlScript::_instance;
        ASSERT_NE(language, nullptr);

        int checked = 0;
        std::ostringstream failures;
        for (const LanguageCatalogueEntry& entry : LanguageCatalogue::kEntries) {
            language->LocalizeAllTexts(std::string(entry.key));
            ForEach(scene.root(), [&](platform::GameObject* o) {
                if (!o->text || !o->activeInHierarchy() ||
                    o->GetComponent<TextToLocalize>() == nullptr || o->text->text.empty()) {
                    return;
                }
                const platform::RectF box = o->WorldBounds();
                if (box.width < 1.0f || box.height < 1.0f) {
                    return;
                }
                const platform::Text& t = *o->text;
                TextRequest request;
                request.text = t.text;
                request.role = FontSet::RoleFromName(t.font);
                const float size = t.bestFit ? std::min(t.minFontSize, t.fontSize) : t.fontSize;
                request.pixelSize = std::max(1, static_cast<int>(std::lround(size)));
                request.wrapWidth = t.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
                request.rightToLeft = t.rightToLeft;
                request.lineSpacingPercent = static_cast<int>(std::lround(t.lineSpacing * 100));
                int w = 0;
                int h = 0;
                rasterizer.Measure(request, &w, &h);
                ++checked;
                // A single line may reach into its box's padding (tall scripts have tall line
                // metrics); more lines than the box holds, beyond one, spill out.
                const bool multiLine = t.wrap && static_cast<float>(h) > size * 2.2f;
                const float lineHeight = size * 1.4f * t.lineSpacing;
                if (static_cast<float>(w) > box.width + 1.0f ||
                    (multiLine && static_cast<float>(h) > box.height + lineHeight)) {
                    failures << entry.key << " " << o->name << " (" << box.width << "x"
                             << box.height << " at " << size << "): " << w << "x" << h << " \""
                             << t.text << "\"\n";
                }
            });
        }
        EXPECT_GT(checked, 27 * 100) << "the screens' labels were laid out";
        EXPECT_EQ(failures.str(), "") << "texts that do not fit their boxes";
        for (ScriptableText& record : InterfaceTexts::All()) {
            record.Reset();
        }
    }
    fonts.reset();
    TTF_Quit();
}

}  // namespace
}  // namespace frontend
