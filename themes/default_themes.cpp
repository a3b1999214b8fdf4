/*
 * Turns five compact colour palettes into full theme records. Build spreads the roles of a
 * palette, such as accent or surface, over the many fields of ThemesSO, so the five themes differ
 * in values but not in structure. A changed colour belongs in a palette, while a changed choice of
 * role belongs in Build and affects all five themes. The named functions build a new record on
 * each call, and All keeps one shared set for the life of the program.
 */
#include "themes/default_themes.h"

using platform::Color;

namespace {

// Palette colours are written as 0xRRGGBB and carry no alpha.
Color Hex(std::uint32_t rgb) {
    return Color::FromHex(rgb);
}

// The few colours a theme is made of. Every record field is derived from these, so a new
// field cannot be forgotten in one theme and the five stay consistent.
struct Palette {
    // A new member here needs an entry in all five constants, in the same position, because
    // designated initialisers follow declaration order. One that is left out becomes zero, which
    // for a colour is black. The names are string literals, so the pointer stays valid throughout.
    const char* name;
    // Interface.
    std::uint32_t background;     // screens behind everything
    // Equal to the background in the Brown, Purple and Black palettes, where the header merges
    // with the screen. White and Dark set it apart.
    std::uint32_t header;         // header bars
    std::uint32_t surface;        // dialogs, footer, cards
    std::uint32_t surfaceAlt;     // boxes on a surface: rewards, shop packs, boosters row
    std::uint32_t accent;         // primary buttons, active icons and tabs, switches
    std::uint32_t onAccent;       // text on the accent
    std::uint32_t accentSoft;     // secondary buttons
    std::uint32_t onAccentSoft;   // text on secondary buttons
    std::uint32_t text;           // titles and main text
    std::uint32_t textSecondary;  // body text, labels
    std::uint32_t textMuted;      // passive and disabled text
    std::uint32_t line;           // dividers and passive outlines
    // The five palettes give it the same value as textSecondary, so icons match the labels in
    // tone. Change both to keep that.
    std::uint32_t icon;
    // Feeds only the passive footer icons.
    std::uint32_t iconMuted;
    std::uint32_t gold;   // stars, rating
    std::uint32_t heart;  // hearts left
    // The three light palettes repeat their line colour here, the two dark ones their switchOff
    // colour.
    std::uint32_t heartPassive;
    // Dark and Black use the same value as heart, while the light palettes use a different red.
    std::uint32_t danger;  // the lost game's pen, the shop's red line
    std::uint32_t switchOff;
    // The knob is seen against accent when the switch is on and against switchOff when it is off,
    // so it must stand out from both.
    std::uint32_t switchKnob;
    // Play screen.
    std::uint32_t gameplayBackground;
    // Equals the accent in White and Purple. In Dark and Black it equals digitEntered, which is
    // lighter than the accent there.
    std::uint32_t padDigit;     // number pad digits
    std::uint32_t padSelected;  // the number pad digit that holds the focus
    std::uint32_t gridLine;     // thin lines between cells
    std::uint32_t gridFrame;    // box borders and the board's frame
    // Cells: backgrounds.
    std::uint32_t cell;          // a plain cell
    // Feeds two fields, selectedGridFieldState and partlySelectedColor, which therefore stay
    // equal.
    std::uint32_t cellArea;      // row, column and box of the selected cell
    std::uint32_t cellSame;      // cells showing the selected cell's digit
    std::uint32_t cellSelected;  // the selected cell
    std::uint32_t cellFlash;     // the peak of a completed unit's flash
    std::uint32_t cellMagicEye;
    // Background that goes with digitWrong, so the two need contrast: White puts dark red on pale
    // pink, Dark puts pale red on deep red.
    std::uint32_t cellIncorrect;
    // Cells: digits.
    std::uint32_t digitGiven;
    // Should stay distinct from digitGiven, so that the player's digits can be told from the
    // puzzle's own. In White that is blue against near black.
    std::uint32_t digitEntered;
    std::uint32_t digitWrong;
    std::uint32_t digitNotes;
    std::uint32_t digitBooster;
};

// Starts from a default ThemesSO and overwrites it field by field. A field without a line here
// keeps its default in all five themes, so a new one in ThemesSO needs a line here too.
ThemesSO Build(const Palette& p) {
    ThemesSO t;
    t.themeName = p.name;

    t.mainBackgroundColor = Hex(p.background);
    t.headerColor = Hex(p.header);
    t.primaryButtonColor = Hex(p.accent);
    t.secundaryButtonColor = Hex(p.accentSoft);
    // Reward and shop boxes share surfaceAlt with dialog headers, passive tabs and passive pause
    // buttons, so a change to that colour moves them all together.
    t.boxRewardColor = Hex(p.surfaceAlt);
    t.rewardBoxDiamonds = Hex(p.surfaceAlt);
    t.boxShopHints = Hex(p.surfaceAlt);
    t.boxShopSolutions = Hex(p.surfaceAlt);
    // Passive buttons are drawn in the divider colour, so making the lines fainter also makes
    // these buttons fainter.
    t.linesAndPasiveButtons = Hex(p.line);
    t.headerLines = Hex(p.line);
    t.shopLinesColor = Hex(p.line);
    t.termsAndConditionsLineColor = Hex(p.line);
    t.lineIconsGameplay = Hex(p.line);
    t.nativeLines = Hex(p.line);
    t.gridLineGameplay = Hex(p.gridLine);
    t.gridFrameGameplay = Hex(p.gridFrame);
    // The single selected item takes the stronger cellSelected, and the area around it takes
    // cellArea. The cell fields selectedColor and partlySelectedColor below follow the same split.
    t.selectedNumberState = Hex(p.cellSelected);
    t.selectedGridFieldState = Hex(p.cellArea);
    t.headerInfoGameplay = Hex(p.textSecondary);
    t.gameplayBackgroundColor = Hex(p.gameplayBackground);
    t.boxGameplayIconsColor = Hex(p.surfaceAlt);
    t.dialogBckgColor = Hex(p.surface);
    // Uses the alternate surface so that the header stands out from the dialog's body. In White
    // that is 0xEDF1F7 against 0xFFFFFF.
    t.dialogHeaderColor = Hex(p.surfaceAlt);
    t.homepageColor = Hex(p.background);
    // Tab backgrounds and their texts are chosen in pairs: accent goes with onAccent in
    // shopActiveTabText, surfaceAlt with textSecondary in shopPasiveTabText. Changing one half
    // alone can cost contrast.
    t.shopActiveTabColor = Hex(p.accent);
    t.shopPasiveTabColor = Hex(p.surfaceAlt);
    t.settingsBarOnColor = Hex(p.accent);
    t.settingsBarOffColor = Hex(p.switchOff);
    t.settingsBarCircle = Hex(p.switchKnob);
    t.dialogXOutlineColor = Hex(p.line);
    t.diamondsHeaderBar = Hex(p.surfaceAlt);
    t.shopBackground = Hex(p.background);
    t.shopRedLine = Hex(p.danger);
    t.boxProTip = Hex(p.surfaceAlt);
    t.dialogXBaseColor = Hex(p.surfaceAlt);
    t.fieldColor = Hex(p.cell);
    // Takes the play screen's own background, so the box blends into it, unlike
    // boxGameplayIconsColor, which uses surfaceAlt.
    t.gameplayBoxWithBoosters = Hex(p.gameplayBackground);
    t.nativeButtonColor = Hex(p.accent);
    t.activeFooterIcons = Hex(p.accent);
    t.pasiveFooterIcons = Hex(p.iconMuted);
    t.settingsAndStatsPageIcons = Hex(p.icon);
    t.timerColor = Hex(p.textSecondary);
    t.gameplayIcons = Hex(p.icon);
    t.heartActiveColor = Hex(p.heart);
    t.heartPasiveColor = Hex(p.heartPassive);
    t.continueButtonTimerColor = Hex(p.accent);
    t.starLevelWonColor = Hex(p.gold);
    t.penLevelLostColor = Hex(p.danger);
    t.pasiveHeartLevelLostColor = Hex(p.heartPassive);
    t.gameModIcons = Hex(p.accent);
    t.checkmarkChooseLanguageColor = Hex(p.accent);
    // Follows the accent of whichever palette is being built, despite the theme in its name. In
    // Black it is 0x2D66CC.
    t.checkmarkForWhiteThemeColor = Hex(p.accent);
    t.iconXDialogColor = Hex(p.icon);
    t.headerSettingsText = Hex(p.text);
    t.headerBackText = Hex(p.text);
    t.gameplayUpperIconsText = Hex(p.textSecondary);
    t.checkmarkThemeDialog = Hex(p.accent);
    // Text meant to sit on an accent-coloured button, as primaryButtonText is, so it does not use
    // the main text colour.
    t.playResumeGameText = Hex(p.onAccent);
    t.pauseButtonsPasiveColor = Hex(p.surfaceAlt);
    t.pauseButtonsActiveColor = Hex(p.accent);
    t.headerTextColor = Hex(p.text);
    t.levelWonLostAndDailyTitle = Hex(p.text);
    t.secundaryButtonText = Hex(p.onAccentSoft);
    t.primaryButtonText = Hex(p.onAccent);
    t.spinnerRewards = Hex(p.text);
    t.yourRewardText = Hex(p.text);
    t.diamondsText = Hex(p.text);
    t.dialogTitleText = Hex(p.text);
    t.dialogInnerText = Hex(p.textSecondary);
    t.timerText = Hex(p.textSecondary);
    t.nativeBannerTitleText = Hex(p.text);
    t.subtitleForNativeBannerColor = Hex(p.textSecondary);
    t.installNativeText = Hex(p.onAccent);
    t.gameplayAppTitle = Hex(p.text);
    // Here "normal" means the digits the puzzle came with. The player's correct digits are in
    // rightNumberText.
    t.gameplayNormalNumbers = Hex(p.digitGiven);
    t.gameplayMistakes = Hex(p.digitWrong);
    t.rightNumberText = Hex(p.digitEntered);
    t.gameplayIconTexts = Hex(p.textSecondary);
    t.gameplaySelectedNumber = Hex(p.padSelected);
    t.gameplayMainPlayNumber = Hex(p.padDigit);
    t.nativeFullTitle = Hex(p.text);
    t.nativeFullSubtitleColor = Hex(p.textSecondary);
    t.noThanksText = Hex(p.textSecondary);
    t.proTipText = Hex(p.textSecondary);
    t.nativeFullRateColor = Hex(p.gold);
    t.settingsStatsTextColor = Hex(p.text);
    t.shopActiveTabText = Hex(p.onAccent);
    t.shopPasiveTabText = Hex(p.textSecondary);
    t.shopRewardsText = Hex(p.text);
    t.statsActiveStateText = Hex(p.onAccent);
    t.statsPasiveStateText = Hex(p.textSecondary);
    // The accent serves as the text colour itself here, not as a background, so it must also be
    // readable on the screens behind it.
    t.chooseLanguageActiveText = Hex(p.accent);
    t.chooseLanguagePasiveText = Hex(p.text);
    t.speachBubbleText = Hex(p.text);
    t.bestOfferRibbonText = Hex(p.onAccent);
    t.gameModesTitle = Hex(p.text);
    t.gameModesText = Hex(p.textSecondary);
    t.termsAndConditionsTitle = Hex(p.text);
    t.termsText = Hex(p.textSecondary);
    t.starTimerPausedIcons = Hex(p.icon);
    t.backSettingsColorIcons = Hex(p.icon);
    t.footerBackgroundColor = Hex(p.surface);
    t.homepageRenderLineColor = Hex(p.line);
    // This is the background of a plain cell, equal to fieldColor, and not that of a screen, which
    // is mainBackgroundColor.
    t.backgroundColor = Hex(p.cell);
    t.activeColor = Hex(p.accent);
    t.selectedColor = Hex(p.cellSelected);
    t.partlySelectedColor = Hex(p.cellArea);
    t.magicEyeColor = Hex(p.cellMagicEye);
    t.cellIncorrectColor = Hex(p.cellIncorrect);
    t.sameNumberColor = Hex(p.cellSame);
    // The peak of the flash, so it has to differ clearly from both the plain and the selected cell
    // colour.
    t.highlightColor = Hex(p.cellFlash);
    // In this group "normal" means digits the player entered, whereas gameplayNormalNumbers above
    // holds the given ones. Swapping the two would make givens look like entries.
    t.normalTextColor = Hex(p.digitEntered);
    t.initiallySolvedTextColor = Hex(p.digitGiven);
    t.boosterSolvedTextColor = Hex(p.digitBooster);
    t.errorTextColor = Hex(p.digitWrong);
    t.notesTextColor = Hex(p.digitNotes);
    // The only field fed by textMuted. Other passive texts, such as those on tabs, use
    // textSecondary and stay easier to read.
    t.inactiveTextColor = Hex(p.textMuted);
    // Same role as gridFrameGameplay, so both frames match.
    t.bordersColor = Hex(p.gridFrame);
    t.choseThemePopupColor = Hex(p.surface);
    return t;
}

// Light and clean: white paper, slate ink, blue for the player's own digits.
constexpr Palette kWhite{
    .name = "White",
    .background = 0xF4F6FA,
    .header = 0xFFFFFF,
    .surface = 0xFFFFFF,
    .surfaceAlt = 0xEDF1F7,
    .accent = 0x2A64CC,
    .onAccent = 0xFFFFFF,
    .accentSoft = 0xE3ECFB,
    .onAccentSoft = 0x1F4FA8,
    .text = 0x1C2430,
    .textSecondary = 0x4B5563,
    .textMuted = 0x8A94A3,
    .line = 0xD5DCE6,
    .icon = 0x4B5563,
    .iconMuted = 0x9AA3B0,
    .gold = 0xF2B01E,
    .heart = 0xE5484D,
    .heartPassive = 0xD5DCE6,
    .danger = 0xD93A3A,
    .switchOff = 0xCDD3DC,
    .switchKnob = 0xFFFFFF,
    .gameplayBackground = 0xFFFFFF,
    .padDigit = 0x2A64CC,
    .padSelected = 0x173F8A,
    .gridLine = 0xC9D1DC,
    .gridFrame = 0x344054,
    .cell = 0xFFFFFF,
    .cellArea = 0xE2E8F1,
    .cellSame = 0xC5D3E5,
    .cellSelected = 0xB8D5F8,
    .cellFlash = 0xFBE7B0,
    .cellMagicEye = 0xD3F0DD,
    .cellIncorrect = 0xF9D6D9,
    .digitGiven = 0x1C2430,
    .digitEntered = 0x1A4FA8,
    .digitWrong = 0xAD1820,
    .digitNotes = 0x4B525D,
    .digitBooster = 0x17663A,
};

// Warm paper with brown ink.
constexpr Palette kBrown{
    .name = "Brown",
    .background = 0xF5EDDF,
    .header = 0xF5EDDF,
    .surface = 0xFBF6EC,
    .surfaceAlt = 0xEFE4D1,
    .accent = 0x8A5A2B,
    .onAccent = 0xFFFFFF,
    .accentSoft = 0xEADBC2,
    .onAccentSoft = 0x5E3A16,
    .text = 0x2E2014,
    .textSecondary = 0x5E4D3C,
    .textMuted = 0x9C8A74,
    .line = 0xDCCDB3,
    .icon = 0x5E4D3C,
    .iconMuted = 0xA89578,
    .gold = 0xE0A11B,
    .heart = 0xD6453D,
    .heartPassive = 0xDCCDB3,
    .danger = 0xC0392B,
    .switchOff = 0xD8C9AF,
    .switchKnob = 0xFFFDF8,
    .gameplayBackground = 0xF5EDDF,
    .padDigit = 0x7A4A1E,
    .padSelected = 0x4A2A0C,
    .gridLine = 0xD5C4A6,
    .gridFrame = 0x4A3621,
    .cell = 0xFBF6EC,
    .cellArea = 0xEEE2CB,
    .cellSame = 0xDFCCA9,
    .cellSelected = 0xEDCF94,
    .cellFlash = 0xF6DDA0,
    .cellMagicEye = 0xDCE9C9,
    .cellIncorrect = 0xF3D0C6,
    .digitGiven = 0x2E2014,
    .digitEntered = 0x6E3A0E,
    .digitWrong = 0xA3171C,
    .digitNotes = 0x5F4E3A,
    .digitBooster = 0x3D5E1E,
};

// Soft lavender with violet accents.
constexpr Palette kPurple{
    .name = "Purple",
    .background = 0xF6F2FC,
    .header = 0xF6F2FC,
    .surface = 0xFFFFFF,
    .surfaceAlt = 0xECE5F7,
    .accent = 0x6A3FB5,
    .onAccent = 0xFFFFFF,
    .accentSoft = 0xE6DCF7,
    .onAccentSoft = 0x4B2690,
    .text = 0x261B3A,
    .textSecondary = 0x574D69,
    .textMuted = 0x968BA8,
    .line = 0xDDD3EC,
    .icon = 0x574D69,
    .iconMuted = 0xA59BB6,
    .gold = 0xF0AE1E,
    .heart = 0xD9406A,
    .heartPassive = 0xDDD3EC,
    .danger = 0xC92A4E,
    .switchOff = 0xD6CCE6,
    .switchKnob = 0xFFFFFF,
    .gameplayBackground = 0xF6F2FC,
    .padDigit = 0x6A3FB5,
    .padSelected = 0x3E1F7A,
    .gridLine = 0xCFC4E3,
    .gridFrame = 0x3A2A5C,
    .cell = 0xFCFAFF,
    .cellArea = 0xE9E2F5,
    .cellSame = 0xD3C8E6,
    .cellSelected = 0xD3BEF4,
    .cellFlash = 0xFBE6C3,
    .cellMagicEye = 0xD8EEE2,
    .cellIncorrect = 0xF7D4DF,
    .digitGiven = 0x261B3A,
    .digitEntered = 0x5628A0,
    .digitWrong = 0x9C1236,
    .digitNotes = 0x574D69,
    .digitBooster = 0x17563A,
};

// Graphite for the evening.
constexpr Palette kDark{
    .name = "Dark",
    .background = 0x17191D,
    .header = 0x1E2126,
    .surface = 0x22262D,
    .surfaceAlt = 0x2C3139,
    .accent = 0x2F6AD0,
    .onAccent = 0xFFFFFF,
    .accentSoft = 0x2C3A52,
    .onAccentSoft = 0x9CCDFF,
    .text = 0xECEEF2,
    .textSecondary = 0xB3BAC6,
    .textMuted = 0x7C8491,
    .line = 0x3A414C,
    .icon = 0xB3BAC6,
    .iconMuted = 0x6E7683,
    .gold = 0xF5C04A,
    .heart = 0xFF6B6B,
    .heartPassive = 0x4A525E,
    .danger = 0xFF6B6B,
    .switchOff = 0x4A525E,
    .switchKnob = 0xE6E9EE,
    .gameplayBackground = 0x17191D,
    .padDigit = 0x9CCDFF,
    .padSelected = 0xFFFFFF,
    .gridLine = 0x3E4550,
    .gridFrame = 0x8A94A3,
    .cell = 0x22262D,
    .cellArea = 0x343A43,
    .cellSame = 0x384860,
    .cellSelected = 0x2B4A74,
    .cellFlash = 0x4E4124,
    .cellMagicEye = 0x244638,
    .cellIncorrect = 0x542C36,
    .digitGiven = 0xF0F2F5,
    .digitEntered = 0x9CCDFF,
    .digitWrong = 0xFFA6A6,
    .digitNotes = 0xB3BAC6,
    .digitBooster = 0x8FE3B0,
};

// True black, kind to OLED screens.
constexpr Palette kBlack{
    .name = "Black",
    .background = 0x000000,
    .header = 0x000000,
    .surface = 0x0F0F10,
    .surfaceAlt = 0x1A1A1C,
    .accent = 0x2D66CC,
    .onAccent = 0xFFFFFF,
    .accentSoft = 0x1C2A40,
    .onAccentSoft = 0x86BEFF,
    .text = 0xF2F2F2,
    .textSecondary = 0xA9ADB4,
    .textMuted = 0x6F737A,
    .line = 0x2A2B2E,
    .icon = 0xA9ADB4,
    .iconMuted = 0x5F636A,
    .gold = 0xF5C04A,
    .heart = 0xFF6B6B,
    .heartPassive = 0x3A3C40,
    .danger = 0xFF6B6B,
    .switchOff = 0x3A3C40,
    .switchKnob = 0xE6E6E6,
    .gameplayBackground = 0x000000,
    .padDigit = 0x86BEFF,
    .padSelected = 0xFFFFFF,
    .gridLine = 0x2E3034,
    .gridFrame = 0x7A7F87,
    .cell = 0x0A0A0A,
    .cellArea = 0x1E2023,
    .cellSame = 0x30343C,
    .cellSelected = 0x1E3756,
    .cellFlash = 0x3D3320,
    .cellMagicEye = 0x1A3326,
    .cellIncorrect = 0x3E1E23,
    .digitGiven = 0xF2F2F2,
    .digitEntered = 0x86BEFF,
    .digitWrong = 0xFF8A8A,
    .digitNotes = 0xA9ADB4,
    .digitBooster = 0x84DDA6,
};

}  // namespace

// Each call builds a separate record that the caller owns and may change without affecting the
// shared set in All.
ThemesSO DefaultThemes::White() {
    return Build(kWhite);
}
ThemesSO DefaultThemes::Brown() {
    return Build(kBrown);
}
ThemesSO DefaultThemes::Purple() {
    return Build(kPurple);
}
ThemesSO DefaultThemes::Dark() {
    return Build(kDark);
}
ThemesSO DefaultThemes::Black() {
    return Build(kBlack);
}

// The list is built on the first call, once even if several threads arrive together, and the
// reference stays valid until the program's static objects are destroyed. The order White, Brown,
// Purple, Dark, Black is the index order callers see, so a new theme is best added at the end. The
// records are const because all holders share them, and a holder may keep its pointer beyond the
// list.
const std::vector<std::shared_ptr<const ThemesSO>>& DefaultThemes::All() {
    static const std::vector<std::shared_ptr<const ThemesSO>> themes{
        std::make_shared<const ThemesSO>(White()), std::make_shared<const ThemesSO>(Brown()),
        std::make_shared<const ThemesSO>(Purple()), std::make_shared<const ThemesSO>(Dark()),
        std::make_shared<const ThemesSO>(Black())};
    return themes;
}
