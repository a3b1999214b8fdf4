// Every label of every screen and dialog that shows words, in every language, laid out with the
// real fonts: its text must fit its box, width and height, at the smallest size the label allows
// (its best-fit minimum, or its own size), wrapped where the label wraps. Besides the texts the
// records fill, the words the game sets in code are driven through what sets them: the HUD's
// difficulty, the daily date on every day of a year, every hint explanation.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "economy/daily_puzzle_screen.h"
#include "frontend/font_set.h"
#include "frontend/fribidi_text_shaper.h"
#include "frontend/sdl_app.h"
#include "frontend/text_rasterizer.h"
#include "frontend/utf8.h"
#include "gameplay/board_manager.h"
#include "gameplay/gameplay_hud.h"
#include "gameplay/hint_explanation.h"
#include "localization/interface_texts.h"
#include "localization/language_catalogue.h"
#include "localization/language_control_script.h"
#include "localization/text_to_localize.h"
#include "platform/game_object.h"
#include "platform/manual_clock.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "puzzles/logic/technique.h"
#include "records/constants.h"

namespace frontend {
namespace {

void ForEach(platform::GameObject* object, const std::function<void(platform::GameObject*)>& f) {
    f(object);
    for (const auto& child : object->children()) {
        ForEach(child.get(), f);
    }
}

// Words, not only digits and signs: a label of numbers looks the same in every language.
bool HasLetters(const std::string& text) {
    for (char32_t c : Utf8::Decode(text)) {
        const bool digitOrSign = c < 0x80
                                     ? !std::isalpha(static_cast<int>(c))
                                     : (c >= 0x660 && c <= 0x669) || (c >= 0x2000 && c <= 0x206F);
        if (!digitOrSign) {
            return true;
        }
    }
    return false;
}

template <typename T>
T* Find(platform::GameObject* root) {
    T* found = nullptr;
    ForEach(root, [&](platform::GameObject* o) {
        if (found == nullptr) {
            found = o->GetComponent<T>();
        }
    });
    return found;
}

// A step of every technique with the longest words it can have: the last row, column and box,
// two-digit lists as long as the technique allows.
std::vector<sudoku::logic::ExplainedStep> LongestSteps() {
    using sudoku::logic::Technique;
    std::vector<sudoku::logic::ExplainedStep> steps;
    for (Technique technique : sudoku::logic::kAllTechniques) {
        sudoku::logic::ExplainedStep step;
        step.technique = technique;
        const bool places =
            technique == Technique::HiddenSingle || technique == Technique::NakedSingle;
        step.cell = places ? 80 : -1;
        step.digit = places ? 9 : 0;
        step.unit = 26;
        step.secondUnit = 17;
        const int subset =
            technique == Technique::NakedPair || technique == Technique::HiddenPair       ? 2
            : technique == Technique::NakedTriple || technique == Technique::HiddenTriple ? 3
                                                                                          : 4;
        step.digits = static_cast<std::uint16_t>(((1u << subset) - 1) << (9 - subset));
        const int lines = technique == Technique::XWing       ? 2
                          : technique == Technique::Swordfish ? 3
                                                              : 4;
        step.baseLines = static_cast<std::uint16_t>(((1u << lines) - 1) << (9 - lines));
        step.coverLines = step.baseLines;
        step.pivot = 80;
        step.pincers[0] = 79;
        step.pincers[1] = 71;
        step.removedFrom.Add(80);
        step.removedDigits = 1u << 8;
        steps.push_back(step);
        if (places) {
            step.cell = 70;  // told as "there", with the cell
            steps.push_back(step);
        }
    }
    return steps;
}

TEST(LocalizedFit, EveryLabelFitsItsBoxInEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string error;
    std::unique_ptr<FontSet> fonts = FontSet::Create(&error);
    ASSERT_NE(fonts, nullptr) << error;
    TextRasterizer rasterizer(*fonts);

    platform::Services::ResetToDefaults();
    platform::Services::SetTextShaper(std::make_unique<FribidiTextShaper>());
    auto clock = std::make_unique<platform::ManualClock>();
    platform::ManualClock* today = clock.get();
    platform::Services::SetClock(std::move(clock));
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
        GameplayHUD* hud = Find<GameplayHUD>(scene.root());
        BoardManager* board = Find<BoardManager>(scene.root());
        DailyPuzzleScreen* daily = Find<DailyPuzzleScreen>(scene.root());
        ASSERT_TRUE(hud != nullptr && hud->difficultyText != nullptr);
        ASSERT_TRUE(board != nullptr && board->hintExplanationText != nullptr);
        ASSERT_TRUE(daily != nullptr && daily->dateTXT != nullptr);
        const std::vector<sudoku::logic::ExplainedStep> steps = LongestSteps();

        int checked = 0;
        std::ostringstream failures;
        std::string key;
        auto check = [&](platform::GameObject* o) {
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
            // Every line, the first and last with the faces' full ascent and descent, inside
            // the box: a line more than it holds spills over its neighbours.
            if (static_cast<float>(w) > box.width + 1.0f ||
                static_cast<float>(h) > box.height + 1.0f) {
                failures << key << " " << o->name << " (" << box.width << "x" << box.height
                         << " at " << size << "): " << w << "x" << h << " \"" << t.text << "\"\n";
            }
        };
        for (const LanguageCatalogueEntry& entry : LanguageCatalogue::kEntries) {
            key = std::string(entry.key);
            language->LocalizeAllTexts(key);
            for (const char* difficulty : {"Easy", "Medium", "Hard", "Extreme"}) {
                Constants::selectedDifficulty = difficulty;
                hud->LocalizeDifficultyText();
                EXPECT_FALSE(hud->difficultyText->text->text.empty()) << key << " " << difficulty;
                check(hud->difficultyText);
            }
            for (int day = 0; day < 366; ++day) {
                today->SetLocalNow(
                    platform::DateTime::FromCalendar(2028, 1, 1, 12).AddSeconds(day * 86400.0));
                daily->OnEnable();
                check(daily->dateTXT);
            }
            for (const sudoku::logic::ExplainedStep& step : steps) {
                HintExplanation explanation;
                explanation.text = HintExplanation::WrongEntryText(80, 9) + "\n" +
                                   HintExplanation::StepText(step, step.cell == 80 ? 80 : 81);
                board->ShowHintPanel(explanation, false);
                check(board->hintExplanationText);
            }
            // Then every label, the ones above with their last words.
            ForEach(scene.root(), [&](platform::GameObject* o) {
                if (o->text && o->activeInHierarchy() && o->text->font != "icons" &&
                    HasLetters(o->text->text)) {
                    check(o);
                }
            });
        }
        EXPECT_GT(checked, 27 * 500) << "the screens' labels were laid out";
        EXPECT_EQ(failures.str(), "") << "texts that do not fit their boxes";
        Constants::selectedDifficulty.clear();
        for (ScriptableText& record : InterfaceTexts::All()) {
            record.Reset();
        }
    }
    platform::Services::ResetToDefaults();
    fonts.reset();
    TTF_Quit();
}

}  // namespace
}  // namespace frontend
