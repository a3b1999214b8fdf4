// The five themes as data: complete, the role lookup, and digits that can be read and told
// apart on every cell background.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "themes/default_themes.h"
#include "themes/themes_so.h"

using platform::Color;

namespace {

double Linear(float channel) {
    double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const Color& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// Sorting the two luminances with max and min makes the argument order irrelevant. The 0.05 keeps
// the divisor above zero for black, so the result runs from 1 for equal colours to 1.05 / 0.05 =
// 21 for white against black. Alpha plays no part.
double Contrast(const Color& a, const Color& b) {
    double la = Luminance(a);
    double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE 1976 colour difference in L*a*b* (D65): about 2 is barely visible, 10 is plain.
std::array<double, 3> Lab(const Color& c) {
    double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // Each sum is divided by the D65 white point, so white gives x, y and z of about 1 and its a*
    // and b* come out near 0. Y needs no divisor because its weights already add up to 1.
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The cube root is replaced by a line near zero, where its slope would grow without bound. For
    // black t is 0 and f gives 16/116, which makes L* exactly cancel to about 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// Straight-line distance between the two Lab points, so hue counts as well as lightness. Black
// against white gives about 100, nearly all of it from L*.
double DeltaE(const Color& a, const Color& b) {
    auto p = Lab(a), q = Lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

Color Blend(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Pairs a label for failure messages with a pointer to member, so one table can be applied to any
// theme as t.*member.
struct Named {
    const char* name;
    Color ThemesSO::*member;
};

// Every colour a cell's digit or note can take.
constexpr std::array<Named, 8> kDigitColors{{
    {"gameplayNormalNumbers", &ThemesSO::gameplayNormalNumbers},
    {"rightNumberText", &ThemesSO::rightNumberText},
    {"gameplayMistakes", &ThemesSO::gameplayMistakes},
    {"notesTextColor", &ThemesSO::notesTextColor},
    {"boosterSolvedTextColor", &ThemesSO::boosterSolvedTextColor},
    {"initiallySolvedTextColor", &ThemesSO::initiallySolvedTextColor},
    {"normalTextColor", &ThemesSO::normalTextColor},
    {"errorTextColor", &ThemesSO::errorTextColor},
}};

// Every background a cell can have (the flash blends between the last two is checked too).
constexpr std::array<Named, 9> kCellBackgrounds{{
    {"fieldColor", &ThemesSO::fieldColor},
    {"selectedNumberState", &ThemesSO::selectedNumberState},
    {"sameNumberColor", &ThemesSO::sameNumberColor},
    {"magicEyeColor", &ThemesSO::magicEyeColor},
    {"cellIncorrectColor", &ThemesSO::cellIncorrectColor},
    {"backgroundColor", &ThemesSO::backgroundColor},
    {"selectedColor", &ThemesSO::selectedColor},
    {"selectedGridFieldState", &ThemesSO::selectedGridFieldState},
    {"highlightColor", &ThemesSO::highlightColor},
}};

// The order is part of the test: entry i must be the themeName of DefaultThemes::All()[i]. The
// other tests use the same index to label their failures.
const char* kThemeNames[] = {"White", "Brown", "Purple", "Dark", "Black"};

TEST(ThemeColors, FiveCompleteThemesInIndexOrder) {
    const auto& themes = DefaultThemes::All();
    // This has to stop the test on a mismatch, because the loop below uses the theme index to read
    // kThemeNames, which holds five entries.
    ASSERT_EQ(themes.size(), 5u);
    for (std::size_t i = 0; i < themes.size(); ++i) {
        SCOPED_TRACE(kThemeNames[i]);
        EXPECT_EQ(themes[i]->themeName, kThemeNames[i]);
        for (const ThemesSO::Field& field : ThemesSO::AllFields()) {
            const Color& c = (*themes[i]).*field.member;
            // Going through AllFields means a newly listed field is checked in each theme without
            // touching this loop, and the message names the one left at kUnset.
            EXPECT_NE(c, ThemesSO::kUnset) << field.name << " is not set";
            EXPECT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 &&
                        c.a >= 0 && c.a <= 1)
                << field.name;
        }
        EXPECT_TRUE(themes[i]->IsComplete());
    }
    // Pins the length of the field list, so adding or removing a field means changing this number
    // on purpose.
    EXPECT_EQ(ThemesSO::AllFields().size(), 119u);
    // The counterpart to the check in the loop: an IsComplete that returned true for anything
    // would pass there but fail on a freshly constructed theme.
    EXPECT_FALSE(ThemesSO{}.IsComplete());
}

// Runs 148 checks per theme: 8 digit colours on 9 backgrounds and 9 flash blends make 144, and 2
// number pad colours on 2 backgrounds add 4.
TEST(ThemeColors, DigitsReachContrastOnEveryCellBackground) {
    const auto& themes = DefaultThemes::All();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const ThemesSO& t = *themes[i];
        // Starts above 21, the highest ratio Contrast can give, so the first check replaces it and
        // fills in where. Both are declared inside the loop and so start afresh for each theme.
        double lowest = 100.0;
        std::string where;
        // Captures by reference, so the calls in both loops below update the same lowest and
        // where. The minimum is recorded before the expectation, and a failing pair can therefore
        // also be the one printed at the end.
        auto check = [&](const Named& text, const Color& background, const std::string& bgName) {
            double ratio = Contrast(t.*text.member, background);
            if (ratio < lowest) {
                lowest = ratio;
                where = std::string(text.name) + " on " + bgName;
            }
            // 4.5 is the WCAG AA minimum for normal text. EXPECT lets the loops go on, so one run
            // reports all the pairs that fall short.
            EXPECT_GE(ratio, 4.5) << kThemeNames[i] << ": " << text.name << " on " << bgName;
        };
        for (const Named& text : kDigitColors) {
            for (const Named& bg : kCellBackgrounds) {
                check(text, t.*bg.member, bg.name);
            }
            // A completed unit's flash passes through every blend of shade and highlight.
            for (int k = 1; k < 10; ++k) {
                // k from 1 to 9 gives 10% to 90%; the two ends are already in kCellBackgrounds.
                // Passing at both ends is not enough: text of luminance 0.18 reaches about 4.6 on
                // black and on white, yet only about 1.15 on the grey halfway between.
                Color mid = Blend(t.selectedGridFieldState, t.highlightColor, k / 10.0f);
                check(text, mid, "flash blend " + std::to_string(k * 10) + "%");
            }
        }
        // Number pad digits stand on the play screen's background and the boosters' box.
        for (const Named& text :
             {Named{"gameplayMainPlayNumber", &ThemesSO::gameplayMainPlayNumber},
              Named{"gameplaySelectedNumber", &ThemesSO::gameplaySelectedNumber}}) {
            check(text, t.gameplayBackgroundColor, "gameplayBackgroundColor");
            check(text, t.gameplayBoxWithBoosters, "gameplayBoxWithBoosters");
        }
        // Printed on success too, so a change of colours that moves a theme close to the 4.5 limit
        // shows up before it fails.
        std::printf("contrast %s: lowest %.2f (%s)\n", kThemeNames[i], lowest, where.c_str());
    }
}

TEST(ThemeColors, BoardStatesAreToldApart) {
    const auto& themes = DefaultThemes::All();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        SCOPED_TRACE(kThemeNames[i]);
        const ThemesSO& t = *themes[i];
        // These labels name the state on the board rather than the field, and they appear in the
        // failure messages below.
        const std::array<Named, 4> backgrounds{{
            {"plain cell", &ThemesSO::fieldColor},
            {"shaded area", &ThemesSO::selectedGridFieldState},
            {"same number", &ThemesSO::sameNumberColor},
            {"selected cell", &ThemesSO::selectedNumberState},
        }};
        for (std::size_t a = 0; a < backgrounds.size(); ++a) {
            // Starting at a + 1 visits each pair once, six for four entries, and never compares a
            // colour with itself, which would give 0 and fail.
            for (std::size_t b = a + 1; b < backgrounds.size(); ++b) {
                EXPECT_GE(DeltaE(t.*backgrounds[a].member, t.*backgrounds[b].member), 8.0)
                    << backgrounds[a].name << " vs " << backgrounds[b].name;
            }
        }
        const std::array<Named, 4> digits{{
            {"given", &ThemesSO::gameplayNormalNumbers},
            {"entered", &ThemesSO::rightNumberText},
            {"wrong", &ThemesSO::gameplayMistakes},
            {"notes", &ThemesSO::notesTextColor},
        }};
        for (std::size_t a = 0; a < digits.size(); ++a) {
            for (std::size_t b = a + 1; b < digits.size(); ++b) {
                // Digits have to lie further apart than the backgrounds: 15 against 8 on the same
                // DeltaE scale. This compares digit colours with one another; their legibility on
                // a cell is covered by the contrast test.
                EXPECT_GE(DeltaE(t.*digits[a].member, t.*digits[b].member), 15.0)
                    << digits[a].name << " vs " << digits[b].name;
            }
        }
        // The flash must show against the shade it starts from; grid lines against cells.
        EXPECT_GE(DeltaE(t.selectedGridFieldState, t.highlightColor), 8.0);
        // Grid lines are held to colour difference, where a change of hue is enough, but the frame
        // below is held to a luminance ratio of 3, which hue alone cannot supply.
        EXPECT_GE(DeltaE(t.fieldColor, t.gridLineGameplay), 8.0);
        EXPECT_GE(Contrast(t.fieldColor, t.gridFrameGameplay), 3.0);
    }
}

TEST(ThemeColors, InterfaceTextsAreReadable) {
    // Each text is tied to the one background it is tested on, unlike the digit test, which
    // crosses its two tables. A new text and background pair only needs a row in the list below.
    struct Pair {
        const char* what;
        Color ThemesSO::*text;
        Color ThemesSO::*background;
    };
    const std::array<Pair, 9> pairs{{
        {"primary button", &ThemesSO::primaryButtonText, &ThemesSO::primaryButtonColor},
        {"secondary button", &ThemesSO::secundaryButtonText, &ThemesSO::secundaryButtonColor},
        {"header", &ThemesSO::headerTextColor, &ThemesSO::headerColor},
        {"dialog title", &ThemesSO::dialogTitleText, &ThemesSO::dialogBckgColor},
        {"dialog text", &ThemesSO::dialogInnerText, &ThemesSO::dialogBckgColor},
        {"active shop tab", &ThemesSO::shopActiveTabText, &ThemesSO::shopActiveTabColor},
        {"settings text", &ThemesSO::settingsStatsTextColor, &ThemesSO::mainBackgroundColor},
        {"timer", &ThemesSO::timerText, &ThemesSO::gameplayBackgroundColor},
        {"play screen title", &ThemesSO::gameplayAppTitle, &ThemesSO::gameplayBackgroundColor},
    }};
    const auto& themes = DefaultThemes::All();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        for (const Pair& p : pairs) {
            EXPECT_GE(Contrast((*themes[i]).*p.text, (*themes[i]).*p.background), 4.5)
                << kThemeNames[i] << ": " << p.what;
        }
    }
}

// Every role looks up the field named after it (first letter lower case) except the listed
// ones; numbers that name no role give bordersColor.
TEST(ThemeColors, GetColorReturnsTheRoleField) {
    // The number is the raw value cast to ThemeColorType, so this table pins the numbering itself:
    // moving an enumerator makes a row return another field's colour.
    struct Role {
        int number;
        const char* name;
    };
    const std::vector<Role> roles{
        {0, "MainBackgroundColor"},
        {1, "HeaderColor"},
        {2, "PrimaryButtonColor"},
        {3, "SecondaryButtonColor"},
        {4, "BoxRewardColor"},
        {5, "BoxGameplayIconsColor"},
        {6, "RewardBoxDiamonds"},
        {7, "BoxShopHints"},
        {8, "BoxShopSolutions"},
        {9, "LinesAndPasiveButtons"},
        {10, "HeaderLines"},
        {11, "LineShop"},
        {12, "LineTermsAndConditions"},
        {13, "LineIconsGameplay"},
        {14, "LineNative"},
        {15, "GameplayBackgroundColor"},
        {16, "GridLineGameplay"},
        {17, "GridFrameGameplay"},
        {18, "SelectedNumberState"},
        {19, "SelectedGridFieldState"},
        {20, "HeaderInfoGameplay"},
        {21, "DiamondHeaderBar"},
        {22, "HomePageColor"},
        {23, "DialogHeaderColor"},
        {24, "DialogBckgColor"},
        {25, "ShopActiveTabColor"},
        {26, "ShopPasiveTabColor"},
        {28, "ShopBackground"},
        {29, "ShopRedLine"},
        {30, "BoxProTip"},
        {31, "SettingsBarOnColor"},
        {32, "SettingsBarOffColor"},
        {33, "SettingsBarCircle"},
        {34, "DialogXOutlineColor"},
        {35, "DialogXBaseColor"},
        {36, "ActiveFooterIcons"},
        {37, "PasiveFooterIcons"},
        {38, "SettingsStatsPageIcons"},
        {39, "TimerColor"},
        {40, "GameplayIcons"},
        {41, "HeartActiveColor"},
        {42, "HeartPasiveColor"},
        {43, "ContinueButtonTimerColor"},
        {44, "StarLevelWon"},
        {45, "PenLevelLost"},
        {46, "PasiveHeartLevelLost"},
        {47, "GameModeIcons"},
        {48, "CheckmarkChooseLanguage"},
        {49, "CheckmarkForWhiteTheme"},
        {50, "IconXDialog"},
        {51, "HeaderSettingsText"},
        {52, "HeaderBackText"},
        {53, "GameplayUpperIconsText"},
        {54, "CheckmarkThemeDialog"},
        {55, "PlayResumeGameText"},
        {56, "HeaderTexts"},
        {57, "LevelWonLostAndDailyTitles"},
        {58, "SecundaryButtonText"},
        {59, "PrimaryButtonText"},
        {60, "SpinnerRewards"},
        {61, "YourRewardText"},
        {62, "DiamondsText"},
        {63, "DialogTitleText"},
        {64, "DialogInnerText"},
        {65, "TimerText"},
        {66, "NativeBannerTitleText"},
        {67, "SubtitleForNativeBannerText"},
        {68, "InstallNativeText"},
        {69, "GameplayAppTitle"},
        {70, "GameplayNormalNumbers"},
        {71, "GameplayMistakes"},
        {72, "RightNumberText"},
        {73, "GameplayIconsTexts"},
        {74, "GameplaySelectedNumber"},
        {75, "GameplayMainPlayNumbers"},
        {76, "NativeFullTitle"},
        {77, "NativeFullSubtitleColor"},
        {78, "NoThanksText"},
        {79, "ProTipText"},
        {80, "NativeFullRateColor"},
        {81, "SettingsStatsTextColor"},
        {82, "ShopActiveTabText"},
        {83, "ShopPasiveTabText"},
        {84, "ShopRewardsText"},
        {85, "StatsActiveStateText"},
        {86, "StatsPasiveStateText"},
        {87, "ChooseLanguageActiveText"},
        {88, "ChooseLanguagePasiveText"},
        {89, "SpeachBubbleText"},
        {90, "BestOfferRibbonText"},
        {91, "GameModesTitle"},
        {92, "GameModesText"},
        {93, "TermsAndConditionsTitle"},
        {94, "TermsAndConditionsText"},
        {95, "StarTimerPausedIcons"},
        {96, "BackSettingsColorIcons"},
        {97, "FooterBackgroundColor"},
        {98, "HomepageRenderLineColor"},
        {99, "FieldColor"},
        {100, "GameplayBoxWithBoosters"},
        {101, "PauseButtonsPasiveColor"},
        {102, "PauseButtonsActiveColor"},
        {103, "NativeButtonColor"},
        {104, "BackgroundColor"},
        {105, "ActiveColor"},
        {106, "SelectedColor"},
        {107, "PartlySelectedColor"},
        {108, "MagicEyeColor"},
        {109, "CellIncorrectColor"},
        {110, "NormalTextColor"},
        {111, "InitiallySolvedTextColor"},
        {112, "BoosterSolvedTextColor"},
        {113, "ErrorTextColor"},
        {114, "NotesTextColor"},
        {115, "InactiveTextColor"},
        {116, "BordersColor"},
        {117, "ChoseThemePopupColor"},
    };
    // Maps a role name, spelled as in the table above, to the full field name. The second string
    // is used as it stands, so it must already begin in lower case.
    const std::vector<std::pair<std::string, std::string>> exceptions{
        {"SecondaryButtonColor", "secundaryButtonColor"},
        {"LineShop", "shopLinesColor"},
        {"LineTermsAndConditions", "termsAndConditionsLineColor"},
        {"LineNative", "nativeLines"},
        {"DiamondHeaderBar", "diamondsHeaderBar"},
        {"HomePageColor", "homepageColor"},
        {"SettingsStatsPageIcons", "settingsAndStatsPageIcons"},
        {"StarLevelWon", "starLevelWonColor"},
        {"PenLevelLost", "penLevelLostColor"},
        {"PasiveHeartLevelLost", "pasiveHeartLevelLostColor"},
        {"GameModeIcons", "gameModIcons"},
        {"CheckmarkChooseLanguage", "checkmarkChooseLanguageColor"},
        {"CheckmarkForWhiteTheme", "checkmarkForWhiteThemeColor"},
        {"IconXDialog", "iconXDialogColor"},
        {"HeaderTexts", "headerTextColor"},
        {"LevelWonLostAndDailyTitles", "levelWonLostAndDailyTitle"},
        {"SubtitleForNativeBannerText", "subtitleForNativeBannerColor"},
        {"GameplayIconsTexts", "gameplayIconTexts"},
        {"GameplayMainPlayNumbers", "gameplayMainPlayNumber"},
        {"TermsAndConditionsText", "termsText"},
    };
    // Give every field its own colour so a wrong lookup cannot pass by accident.
    ThemesSO theme;
    int k = 0;
    for (const ThemesSO::Field& field : ThemesSO::AllFields()) {
        ++k;
        // Red alone makes each colour unique, since k differs for each field and k / 256 is exact
        // in a float. With 119 fields it stays below 1. The tenth field, for example, gets 10/256,
        // 3/8 and 0.
        theme.*field.member = Color{k / 256.0f, (k % 7) / 8.0f, (k % 5) / 8.0f, 1.0f};
    }
    // Numbers 0 to 117 with 27 left out make 117 rows, so a row dropped from the table is noticed.
    ASSERT_EQ(roles.size(), 117u);
    for (const Role& role : roles) {
        std::string expected = role.name;
        // The default rule: HeaderColor becomes headerColor. The result is kept only if the loop
        // below finds no exception.
        expected[0] = static_cast<char>(std::tolower(expected[0]));
        for (const auto& [from, to] : exceptions) {
            // Compares with the untouched role name, not with expected, whose first letter has
            // already been lowered. LineShop is thus matched and replaced by shopLinesColor.
            if (from == role.name) {
                expected = to;
            }
        }
        // Held in a local so that begin, end and the iterator found all belong to one container
        // that outlives the comparison below.
        const auto fields = ThemesSO::AllFields();
        auto it = std::find_if(fields.begin(), fields.end(),
                               [&](const ThemesSO::Field& f) { return f.name == expected; });
        // Must stop the test here, because the next statement dereferences the iterator. A
        // misspelt entry in the tables ends up here, with the name that was searched for.
        ASSERT_NE(it, fields.end()) << "no field " << expected;
        EXPECT_EQ(theme.GetColor(static_cast<ThemeColorType>(role.number)), theme.*it->member)
            << role.name << " should give " << expected;
    }
    // Covers the gap inside the numbering, the first number past the end, one far beyond it and a
    // negative one. As each field has its own colour, a match can only come from bordersColor.
    for (int unknown : {27, 118, 500, -1}) {
        EXPECT_EQ(theme.GetColor(static_cast<ThemeColorType>(unknown)), theme.bordersColor)
            << unknown;
    }
}

}  // namespace
