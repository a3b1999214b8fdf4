#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/color.h"
#include "themes/theme_color_type.h"

// One colour theme: a named colour for every role of the interface and the board. The cells
// and board animations read the fields directly; themed elements go through GetColor.
// A field no theme assigned holds kUnset, so an incomplete theme is easy to find.
class ThemesSO {
public:
    static constexpr platform::Color kUnset{-1.0f, -1.0f, -1.0f, -1.0f};

    // One colour field: its name, the member, and the role that paints in it (the one table
    // from role to field; GetColor reads it).
    struct Field {
        std::string_view name;
        platform::Color ThemesSO::*member;
        std::optional<ThemeColorType> role;
    };

    std::string_view themeName;

    platform::Color mainBackgroundColor = kUnset;
    platform::Color headerColor = kUnset;
    platform::Color primaryButtonColor = kUnset;
    platform::Color secundaryButtonColor = kUnset;
    platform::Color boxRewardColor = kUnset;
    platform::Color rewardBoxDiamonds = kUnset;
    platform::Color boxShopHints = kUnset;
    platform::Color boxShopSolutions = kUnset;
    platform::Color linesAndPasiveButtons = kUnset;
    platform::Color headerLines = kUnset;
    platform::Color shopLinesColor = kUnset;
    platform::Color termsAndConditionsLineColor = kUnset;
    platform::Color lineIconsGameplay = kUnset;
    platform::Color nativeLines = kUnset;
    platform::Color gridLineGameplay = kUnset;
    platform::Color gridFrameGameplay = kUnset;
    platform::Color selectedNumberState = kUnset;
    platform::Color selectedGridFieldState = kUnset;
    platform::Color headerInfoGameplay = kUnset;
    platform::Color gameplayBackgroundColor = kUnset;
    platform::Color boxGameplayIconsColor = kUnset;
    platform::Color dialogBckgColor = kUnset;
    platform::Color dialogHeaderColor = kUnset;
    platform::Color homepageColor = kUnset;
    platform::Color shopActiveTabColor = kUnset;
    platform::Color shopPasiveTabColor = kUnset;
    platform::Color settingsBarOnColor = kUnset;
    platform::Color settingsBarOffColor = kUnset;
    platform::Color settingsBarCircle = kUnset;
    platform::Color dialogXOutlineColor = kUnset;
    platform::Color diamondsHeaderBar = kUnset;
    platform::Color shopBackground = kUnset;
    platform::Color shopRedLine = kUnset;
    platform::Color boxProTip = kUnset;
    platform::Color dialogXBaseColor = kUnset;
    platform::Color fieldColor = kUnset;
    platform::Color gameplayBoxWithBoosters = kUnset;
    platform::Color nativeButtonColor = kUnset;
    platform::Color activeFooterIcons = kUnset;
    platform::Color pasiveFooterIcons = kUnset;
    platform::Color settingsAndStatsPageIcons = kUnset;
    platform::Color timerColor = kUnset;
    platform::Color gameplayIcons = kUnset;
    platform::Color heartActiveColor = kUnset;
    platform::Color heartPasiveColor = kUnset;
    platform::Color continueButtonTimerColor = kUnset;
    platform::Color starLevelWonColor = kUnset;
    platform::Color penLevelLostColor = kUnset;
    platform::Color pasiveHeartLevelLostColor = kUnset;
    platform::Color gameModIcons = kUnset;
    platform::Color checkmarkChooseLanguageColor = kUnset;
    platform::Color checkmarkForWhiteThemeColor = kUnset;
    platform::Color iconXDialogColor = kUnset;
    platform::Color headerSettingsText = kUnset;
    platform::Color headerBackText = kUnset;
    platform::Color gameplayUpperIconsText = kUnset;
    platform::Color checkmarkThemeDialog = kUnset;
    platform::Color playResumeGameText = kUnset;
    platform::Color pauseButtonsPasiveColor = kUnset;
    platform::Color pauseButtonsActiveColor = kUnset;
    platform::Color headerTextColor = kUnset;
    platform::Color levelWonLostAndDailyTitle = kUnset;
    platform::Color secundaryButtonText = kUnset;
    platform::Color primaryButtonText = kUnset;
    platform::Color spinnerRewards = kUnset;
    platform::Color yourRewardText = kUnset;
    platform::Color diamondsText = kUnset;
    platform::Color dialogTitleText = kUnset;
    platform::Color dialogInnerText = kUnset;
    platform::Color timerText = kUnset;
    platform::Color nativeBannerTitleText = kUnset;
    platform::Color subtitleForNativeBannerColor = kUnset;
    platform::Color installNativeText = kUnset;
    platform::Color gameplayAppTitle = kUnset;
    platform::Color gameplayNormalNumbers = kUnset;
    platform::Color gameplayMistakes = kUnset;
    platform::Color rightNumberText = kUnset;
    platform::Color gameplayIconTexts = kUnset;
    platform::Color gameplaySelectedNumber = kUnset;
    platform::Color gameplayMainPlayNumber = kUnset;
    platform::Color nativeFullTitle = kUnset;
    platform::Color nativeFullSubtitleColor = kUnset;
    platform::Color noThanksText = kUnset;
    platform::Color proTipText = kUnset;
    platform::Color nativeFullRateColor = kUnset;
    platform::Color settingsStatsTextColor = kUnset;
    platform::Color shopActiveTabText = kUnset;
    platform::Color shopPasiveTabText = kUnset;
    platform::Color shopRewardsText = kUnset;
    platform::Color statsActiveStateText = kUnset;
    platform::Color statsPasiveStateText = kUnset;
    platform::Color chooseLanguageActiveText = kUnset;
    platform::Color chooseLanguagePasiveText = kUnset;
    platform::Color speachBubbleText = kUnset;
    platform::Color bestOfferRibbonText = kUnset;
    platform::Color gameModesTitle = kUnset;
    platform::Color gameModesText = kUnset;
    platform::Color termsAndConditionsTitle = kUnset;
    platform::Color termsText = kUnset;
    platform::Color starTimerPausedIcons = kUnset;
    platform::Color backSettingsColorIcons = kUnset;
    platform::Color footerBackgroundColor = kUnset;
    platform::Color homepageRenderLineColor = kUnset;
    platform::Color backgroundColor = kUnset;
    platform::Color activeColor = kUnset;
    platform::Color selectedColor = kUnset;
    platform::Color partlySelectedColor = kUnset;
    platform::Color magicEyeColor = kUnset;
    platform::Color cellIncorrectColor = kUnset;
    platform::Color sameNumberColor = kUnset;
    platform::Color highlightColor = kUnset;
    platform::Color normalTextColor = kUnset;
    platform::Color initiallySolvedTextColor = kUnset;
    platform::Color boosterSolvedTextColor = kUnset;
    platform::Color errorTextColor = kUnset;
    platform::Color notesTextColor = kUnset;
    platform::Color inactiveTextColor = kUnset;
    platform::Color bordersColor = kUnset;
    platform::Color choseThemePopupColor = kUnset;

    // The colour of role `type`; a number that names no role gives bordersColor.
    platform::Color GetColor(ThemeColorType type) const;

    // Every colour field, in declaration order, with its name and role.
    static std::span<const Field> AllFields();
    // True when no field holds kUnset.
    bool IsComplete() const;
};
