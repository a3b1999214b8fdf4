// Window <-> canvas mapping, line breaking, run splitting and the icon table: the front end's
// pieces with logic of their own, tested without SDL.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frontend/font_runs.h"
#include "frontend/icon_names.h"
#include "frontend/letterbox.h"
#include "frontend/text_layout.h"
#include "frontend/utf8.h"

namespace frontend {
namespace {

using platform::Vec2;

struct LetterboxCase {
    int pixelW, pixelH, windowW, windowH;
    float scale;
    float left, top;  // viewport corner in pixels
};

TEST(Letterbox, FitsThePortraitCanvasWithBarsOnTheSpareSides) {
    const LetterboxCase cases[] = {
        {540, 960, 540, 960, 0.5f, 0, 0},       // exact portrait
        {1080, 960, 1080, 960, 0.5f, 270, 0},   // wide: bars left and right
        {540, 1200, 540, 1200, 0.5f, 0, 120},   // tall: bars top and bottom
        {1080, 1920, 540, 960, 1.0f, 0, 0},     // HiDPI: twice the pixels of the points
        {2160, 1920, 1080, 960, 1.0f, 540, 0},  // HiDPI and wide
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixelW) + "x" + std::to_string(c.pixelH));
        Letterbox box({1080, 1920}, c.pixelW, c.pixelH, c.windowW, c.windowH);
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_FLOAT_EQ(box.viewport().x, c.left);
        EXPECT_FLOAT_EQ(box.viewport().y, c.top);
        // The canvas origin is its LOWER left corner: y flips.
        Vec2 lowerLeft = box.CanvasToPixel({0, 0});
        EXPECT_FLOAT_EQ(lowerLeft.x, c.left);
        EXPECT_FLOAT_EQ(lowerLeft.y, c.top + 1920 * c.scale);
        Vec2 upperRight = box.CanvasToPixel({1080, 1920});
        EXPECT_FLOAT_EQ(upperRight.x, c.left + 1080 * c.scale);
        EXPECT_FLOAT_EQ(upperRight.y, c.top);
        // Window points back to canvas units, through the HiDPI factor.
        float ratio = static_cast<float>(c.pixelW) / c.windowW;
        Vec2 p = box.CanvasToPixel({300, 1500});
        Vec2 back = box.WindowToCanvas({p.x / ratio, p.y / ratio});
        EXPECT_NEAR(back.x, 300, 1e-3);
        EXPECT_NEAR(back.y, 1500, 1e-3);
        Vec2 w = box.CanvasToWindow({300, 1500});
        EXPECT_NEAR(w.x * ratio, p.x, 1e-3);
        // The affine form agrees with the point mapping.
        Vec2 viaTransform = box.CanvasToPixelTransform().Apply({300, 1500});
        EXPECT_NEAR(viaTransform.x, p.x, 1e-3);
        EXPECT_NEAR(viaTransform.y, p.y, 1e-3);
    }
}

TEST(Letterbox, PointsInTheBarsAreOutsideTheCanvas) {
    Letterbox box({1080, 1920}, 1080, 960, 1080, 960);
    EXPECT_FALSE(box.InsideCanvas(box.WindowToCanvas({100, 480})));  // left bar
    EXPECT_TRUE(box.InsideCanvas(box.WindowToCanvas({540, 480})));
    Vec2 centre = box.WindowToCanvas({540, 480});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    Vec2 touch = box.NormalizedToCanvas({0.5f, 0.0f});
    EXPECT_NEAR(touch.y, 1920, 1e-3);
}

// One unit per code point, so widths are easy to reason about.
float Units(std::string_view s) {
    return static_cast<float>(Utf8::Decode(s).size());
}

TEST(TextLayout, WrapsAtSpacesAndKeepsLineFeeds) {
    EXPECT_EQ(TextLayout::Wrap("one two three", 7, Units),
              (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(TextLayout::Wrap("one two three", 0, Units),
              (std::vector<std::string>{"one two three"}));
    EXPECT_EQ(TextLayout::Wrap("a\nb c", 10, Units), (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(TextLayout::Wrap("", 10, Units), (std::vector<std::string>{""}));
    // A word wider than the line is cut between characters.
    EXPECT_EQ(TextLayout::Wrap("abcdefgh ij", 3, Units),
              (std::vector<std::string>{"abc", "def", "gh", "ij"}));
}

TEST(TextLayout, BreaksBetweenCjkCharactersAndBetweenThaiWords) {
    EXPECT_EQ(TextLayout::Segments("你好世界"), (std::vector<std::string>{"你", "好", "世", "界"}));
    EXPECT_EQ(TextLayout::Wrap("你好世界", 2, Units), (std::vector<std::string>{"你好", "世界"}));
    // Thai has no spaces between words: breaks fall between dictionary words, never inside.
    EXPECT_EQ(TextLayout::Segments("สวัสดี"), (std::vector<std::string>{"สวัสดี"}));
    EXPECT_EQ(TextLayout::Segments("ฉันรักภาษาไทย"),
              (std::vector<std::string>{"ฉัน", "รัก", "ภาษา", "ไทย"}));
    EXPECT_EQ(TextLayout::Wrap("ฉันรักภาษาไทย", 8, Units),
              (std::vector<std::string>{"ฉันรัก", "ภาษาไทย"}));
    // Thai beside other scripts and spaces keeps both kinds of break.
    EXPECT_EQ(TextLayout::Segments("เล่น Sudoku ทุกวัน"),
              (std::vector<std::string>{"เล่น ", "Sudoku ", "ทุก", "วัน"}));
    // Cutting a word longer than the line never starts a piece with a combining mark.
    for (const std::string& line : TextLayout::Wrap("สวัสดีสวัสดี", 3, Units)) {
        ASSERT_FALSE(line.empty());
        std::size_t at = 0;
        EXPECT_FALSE(FontRuns::IsCombining(Utf8::Next(line, at))) << line;
    }
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextLayout, KoreanBreaksAtSpacesAndJapaneseKeepsLineStartRules) {
    const WrapCase cases[] = {
        // Korean words are kept whole; only a word wider than the line is cut.
        {"숫자 먼저 입력", 4, {"숫자", "먼저", "입력"}},
        {"숫자 먼저 입력", 5, {"숫자 먼저", "입력"}},
        {"가나다라마바", 4, {"가나다라", "마바"}},
        {"한국어 漢字", 4, {"한국어", "漢字"}},
        // No line starts with the long-vowel mark, small kana or a closing mark...
        {"数字キー", 3, {"数字", "キー"}},
        {"あいうっ", 3, {"あい", "うっ"}},
        {"はい。次へ", 2, {"は", "い。", "次へ"}},
        {"…「数字」を", 4, {"…「数", "字」を"}},
        // ...and none ends with an opening bracket.
        {"漢字（かんじ）", 3, {"漢字", "（かん", "じ）"}},
        // ...and Chinese follows the same rules.
        {"你好，世界！", 2, {"你", "好，", "世", "界！"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(TextLayout::Wrap(c.text, c.width, Units), c.lines)
            << c.text << " at width " << c.width;
    }
}

TEST(TextLayout, RightToLeftFillsLinesFromTheEnd) {
    // Visual order "c b a": the first words of the sentence are on the right, so the top
    // line takes the end of the string.
    EXPECT_EQ(TextLayout::Wrap("ccc bbb aaa", 7, Units, true),
              (std::vector<std::string>{"bbb aaa", "ccc"}));
    EXPECT_EQ(TextLayout::Wrap("ccc bbb aaa", 7, Units, false),
              (std::vector<std::string>{"ccc bbb", "aaa"}));
}

TEST(FontRuns, SplitsByTheFirstFaceThatHasTheCharacter) {
    // Face 0 Latin, 1 Thai, 2 CJK; spaces and digits are in every face.
    auto has = [](int face, char32_t cp) {
        if (cp == ' ' || (cp >= '0' && cp <= '9')) {
            return true;
        }
        switch (face) {
            case 0:
                return cp < 0x250;
            case 1:
                return FontRuns::IsThai(cp);
            case 2:
                return FontRuns::IsCjk(cp);
            default:
                return false;
        }
    };
    const std::string text = "Hi สวัสดี 你好 12";
    std::vector<FontRun> runs = FontRuns::Split(text, 3, has);
    std::vector<std::pair<int, std::string>> got;
    for (const FontRun& r : runs) {
        got.emplace_back(r.face, text.substr(r.begin, r.end - r.begin));
    }
    // Spaces and digits stay with the run they follow.
    EXPECT_EQ(got,
              (std::vector<std::pair<int, std::string>>{{0, "Hi "}, {1, "สวัสดี "}, {2, "你好 12"}}));
}

TEST(FontRuns, CombiningMarksAndUncoveredCharactersStayInTheCurrentRun) {
    auto latinOnly = [](int face, char32_t cp) { return face == 0 && cp < 0x250; };
    const std::string text = "e\xCC\x81\xE2\x98\x83x";  // e + combining acute, snowman, x
    std::vector<FontRun> runs = FontRuns::Split(text, 2, latinOnly);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (FontRun{0, 0, text.size()}));
    EXPECT_TRUE(FontRuns::Split("", 2, latinOnly).empty());
}

TEST(Utf8, DecodesAndReplacesDamagedBytes) {
    EXPECT_EQ(Utf8::Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::vector<char32_t>{'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(Utf8::Decode("\xC3"), (std::vector<char32_t>{Utf8::kReplacement}));
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"),  // overlong '/'
              (std::vector<char32_t>{Utf8::kReplacement, Utf8::kReplacement}));
    EXPECT_EQ(Utf8::Encode(std::vector<char32_t>{'a', 0xE9, 0x1F600}), "a\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(IconNames, KnowsTheGameIconsAndCodePointForms) {
    const char* required[] = {
        "undo",          "edit",      "lightbulb",     "backspace", "settings",
        "home",          "bar_chart", "shopping_cart", "favorite",  "pause",
        "play_arrow",    "close",     "check",         "star",      "diamond",
        "casino",        "palette",   "language",      "volume_up", "music_note",
        "notifications", "help",      "info",          "share",     "calendar_today",
        "emoji_events",  "refresh",   "arrow_back",    "timer",     "auto_fix_high"};
    for (const char* name : required) {
        EXPECT_TRUE(IconNames::Lookup(name).has_value()) << name;
    }
    EXPECT_GE(IconNames::Count(), 100);
    EXPECT_EQ(IconNames::Lookup("undo"), char32_t{0xE166});
    EXPECT_EQ(IconNames::Lookup(" Bar Chart "), IconNames::Lookup("bar_chart"));
    EXPECT_EQ(IconNames::Lookup("e166"), char32_t{0xE166});
    EXPECT_EQ(IconNames::Lookup("0xE166"), char32_t{0xE166});
    EXPECT_EQ(IconNames::Lookup("U+e166"), char32_t{0xE166});
    EXPECT_EQ(IconNames::Lookup("\xEE\x85\xA6"), char32_t{0xE166});  // the character itself
    EXPECT_FALSE(IconNames::Lookup("no_such_icon").has_value());
    EXPECT_FALSE(IconNames::Lookup("0041").has_value());  // not a private-use code point
    EXPECT_FALSE(IconNames::Lookup("").has_value());
    // The table is sorted and has no duplicates (the lookup is a binary search).
    for (int i = 1; i < IconNames::Count(); ++i) {
        EXPECT_LT(IconNames::NameAt(i - 1), IconNames::NameAt(i));
    }
}

}  // namespace
}  // namespace frontend
