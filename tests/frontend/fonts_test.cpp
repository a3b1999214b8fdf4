// The font set on the machine's real fonts (installed by scripts/setup): faces found through
// fontconfig, fallback runs, lazy CJK, and the icon table checked against the icon font.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <hb.h>

#include <memory>
#include <optional>

#include "frontend/font_locator.h"
#include "frontend/font_set.h"
#include "frontend/icon_names.h"
#include "frontend/text_rasterizer.h"
#include "frontend/utf8.h"
#include "platform/log.h"

namespace frontend {
namespace {

class FontSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        std::string error;
        fonts = FontSet::Create(&error);
        ASSERT_NE(fonts, nullptr) << error;
    }
    std::unique_ptr<FontSet> fonts;
};

TEST_F(FontSetTest, JapaneseTextTakesTheJapaneseGlyphForms) {
    auto faces = [&](const std::string& text, FontRole role) {
        std::vector<std::string> out;
        for (const FontRun& r : fonts->Runs(text, role)) {
            out.push_back(fonts->FaceLabel(r.face));
        }
        return out;
    };
    EXPECT_EQ(faces("直線の画面", FontRole::Regular),
              (std::vector<std::string>{"Noto Sans CJK JP"}));
    EXPECT_EQ(faces("直线画面", FontRole::Regular), (std::vector<std::string>{"Noto Sans CJK"}));
    EXPECT_EQ(faces("設定を開く", FontRole::Bold),
              (std::vector<std::string>{"Noto Sans CJK JP Bold"}));
}

TEST_F(FontSetTest, MixedScriptsGetTheirOwnFacesAndCjkOpensOnlyWhenNeeded) {
    auto labels = [&](const std::string& text, FontRole role) {
        std::vector<std::string> out;
        for (const FontRun& r : fonts->Runs(text, role)) {
            out.push_back(fonts->FaceLabel(r.face));
        }
        return out;
    };
    EXPECT_EQ(labels("Sudoku 123", FontRole::Regular), (std::vector<std::string>{"Noto Sans"}));
    EXPECT_FALSE(fonts->cjkLoaded());
    EXPECT_EQ(labels("Level สวัสดี", FontRole::Bold),
              (std::vector<std::string>{"Noto Sans Bold", "Noto Sans Thai Bold"}));
    EXPECT_EQ(labels("\xEF\xBB\xB7\xEF\xBA\x8E", FontRole::Regular),  // pre-shaped Arabic forms
              (std::vector<std::string>{"Noto Sans Arabic"}));
    EXPECT_FALSE(fonts->cjkLoaded()) << "no CJK text yet";
    EXPECT_EQ(labels("Sudoku 数独", FontRole::Regular),
              (std::vector<std::string>{"Noto Sans", "Noto Sans CJK"}));
    EXPECT_TRUE(fonts->cjkLoaded());
}

TEST_F(FontSetTest, EachFaceOpensOnceAndTakesTheSizeAskedFor) {
    const int regular = fonts->Chain(FontRole::Regular).front();
    const int opened = fonts->openFonts();
    int lastHeight = 0;
    for (int size = 10; size < 60; ++size) {
        TTF_Font* font = fonts->Font(regular, size);
        ASSERT_NE(font, nullptr);
        EXPECT_GT(TTF_FontHeight(font), lastHeight) << size;
        lastHeight = TTF_FontHeight(font);
    }
    EXPECT_EQ(fonts->openFonts(), opened);
    // A size set again measures as a face opened at that size does.
    std::optional<FontFile> file = FontLocator().Find("Noto Sans", FontLocator::kRegular);
    ASSERT_TRUE(file.has_value());
    TTF_Font* fresh = TTF_OpenFontIndex(file->path.c_str(), 20, file->index);
    ASSERT_NE(fresh, nullptr);
    TTF_SetFontHinting(fresh, TTF_HINTING_LIGHT);
    int w = 0;
    int h = 0;
    int freshW = 0;
    int freshH = 0;
    TTF_SizeUTF8(fonts->Font(regular, 20), "Daily Challenge", &w, &h);
    TTF_SizeUTF8(fresh, "Daily Challenge", &freshW, &freshH);
    TTF_CloseFont(fresh);
    EXPECT_EQ(w, freshW);
    EXPECT_EQ(h, freshH);
    EXPECT_EQ(fonts->Font(regular, 0), nullptr);
    EXPECT_EQ(fonts->Font(999, 20), nullptr);
}

TEST_F(FontSetTest, RasterizesWrappedTextAndUnknownIconsDrawNothing) {
    TextRasterizer raster(*fonts);
    TextRequest one{"Hello world", FontRole::Regular, 40, 0, false, 100, HorizontalAlign::Center};
    TextBitmap single = raster.Rasterize(one);
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.lines, 1);
    TextRequest wrapped = one;
    wrapped.wrapWidth = single.width / 2;
    TextBitmap two = raster.Rasterize(wrapped);
    EXPECT_EQ(two.lines, 2);
    EXPECT_GT(two.height, single.height);
    int covered = 0;
    for (std::uint8_t a : single.alpha) {
        covered += a > 128;
    }
    EXPECT_GT(covered, 200) << "glyphs are drawn";
    // Best fit shrinks until the block fits.
    int w = 0, h = 0;
    raster.Measure(one, &w, &h);
    int fitted = raster.FitSize(one, w / 2, h, 8, 40);
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    TextRequest fits = one;
    fits.pixelSize = fitted;
    raster.Measure(fits, &w, &h);
    EXPECT_LE(w, single.width / 2);

    platform::Log::Clear();
    TextRequest icon{"undo", FontRole::Icons, 48, 0, false, 100, HorizontalAlign::Center};
    EXPECT_FALSE(raster.Rasterize(icon).empty());
    icon.text = "not_an_icon";
    EXPECT_TRUE(raster.Rasterize(icon).empty());
    EXPECT_TRUE(platform::Log::Contains("not_an_icon", platform::LogLevel::Error));
}

// Shaped Arabic (display order, no vowel marks) keeps every pixel of its letters, those with a
// hamza above or below and the deep final yeh and meem, in a line not much taller than a
// Latin one: the face's own ascent and descent, kept for stacked marks, made Arabic lines
// twice as tall as Latin ones, so a label that fits its box's height drew Arabic small.
TEST_F(FontSetTest, ArabicLinesHoldTheirLettersWholeAndNoMore) {
    TextRasterizer raster(*fonts);
    TextRequest latin{"Hello", FontRole::Regular, 40, 0, false, 100, HorizontalAlign::Center};
    int latinW = 0, latinH = 0;
    raster.Measure(latin, &latinW, &latinH);
    // "أخطاء", "الإعدادات", "في" and "مكافأتك" as the shaper gives them.
    for (const char* word :
         {"\uFE80\uFE8E\uFEC4\uFEA7\uFE83", "\uFE95\uFE8D\uFEA9\uFE8D\uFEAA\uFECB\uFEF9\uFE8D",
          "\uFEF2\uFED3", "\uFEDA\uFE98\uFE84\uFED3\uFE8E\uFEDC\uFEE3"}) {
        SCOPED_TRACE(word);
        TextRequest arabic = latin;
        arabic.text = word;
        const std::vector<FontRun> runs = fonts->Runs(arabic.text, FontRole::Regular);
        ASSERT_EQ(runs.size(), 1u);
        TextBitmap bitmap = raster.Rasterize(arabic);
        ASSERT_FALSE(bitmap.empty());
        // Drawn larger than asked (so it reads as large), and a little taller than that.
        EXPECT_LE(bitmap.height, latinH * FontSet::kArabicSizeScale * 1.15f)
            << "Latin line: " << latinH;
        // The same word drawn by the face alone, with its full height.
        TTF_Font* font = fonts->Font(runs.front().face, arabic.pixelSize);
        ASSERT_NE(font, nullptr);
        SDL_Surface* whole = TTF_RenderUTF8_Blended(font, word, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(whole, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(argb, nullptr);
        long expected = 0;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                expected += row[x] >> 24;
            }
        }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(whole);
        long drawn = 0;
        for (std::uint8_t a : bitmap.alpha) {
            drawn += a;
        }
        EXPECT_GT(expected, 0);
        EXPECT_EQ(drawn, expected) << "no row of the letters is cut off";
    }
}

// Every name in the table is the icon font's own ligature for that code point.
TEST(IconFont, TableMatchesTheFontsLigatures) {
    FontLocator locator;
    std::optional<FontFile> file = locator.Find("Material Icons", FontLocator::kRegular);
    ASSERT_TRUE(file.has_value()) << "install fonts-material-design-icons-iconfont";
    hb_blob_t* blob = hb_blob_create_from_file(file->path.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file->index));
    hb_font_t* font = hb_font_create(face);
    for (int i = 0; i < IconNames::Count(); ++i) {
        std::string name(IconNames::NameAt(i));
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, name.c_str(), -1, 0, -1);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        hb_codepoint_t viaCodePoint = 0;
        ASSERT_TRUE(hb_font_get_nominal_glyph(font, *IconNames::Lookup(name), &viaCodePoint))
            << name;
        ASSERT_EQ(count, 1u) << name << " is not a ligature of the font";
        EXPECT_EQ(info[0].codepoint, viaCodePoint) << name;
        hb_buffer_destroy(buffer);
    }
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

TEST(FontLocator, FindsFamiliesByNameOnly) {
    FontLocator locator;
    ASSERT_TRUE(locator.ok());
    std::optional<FontFile> bold = locator.Find("Noto Sans", FontLocator::kBold);
    ASSERT_TRUE(bold.has_value());
    EXPECT_EQ(bold->weight, FontLocator::kBold);
    EXPECT_FALSE(locator.Find("No Such Family 123", FontLocator::kRegular).has_value());
    std::optional<FontFile> thai = locator.ForCodePoint(0x0E01, FontLocator::kRegular);
    ASSERT_TRUE(thai.has_value());
}

}  // namespace
}  // namespace frontend
