#include "themes/themes_so.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

using Role = ThemeColorType;

// Every colour field in declaration order, with the role that paints in it. The cells read
// sameNumberColor and highlightColor directly; no themed element asks for them.
constexpr std::array<ThemesSO::Field, 119> kFields{{
    {"mainBackgroundColor", &ThemesSO::mainBackgroundColor, Role::MainBackgroundColor},
    {"headerColor", &ThemesSO::headerColor, Role::HeaderColor},
    {"primaryButtonColor", &ThemesSO::primaryButtonColor, Role::PrimaryButtonColor},
    {"secundaryButtonColor", &ThemesSO::secundaryButtonColor, Role::SecondaryButtonColor},
    {"boxRewardColor", &ThemesSO::boxRewardColor, Role::BoxRewardColor},
    {"rewardBoxDiamonds", &ThemesSO::rewardBoxDiamonds, Role::RewardBoxDiamonds},
    {"boxShopHints", &ThemesSO::boxShopHints, Role::BoxShopHints},
    {"boxShopSolutions", &ThemesSO::boxShopSolutions, Role::BoxShopSolutions},
    {"linesAndPasiveButtons", &ThemesSO::linesAndPasiveButtons, Role::LinesAndPasiveButtons},
    {"headerLines", &ThemesSO::headerLines, Role::HeaderLines},
    {"shopLinesColor", &ThemesSO::shopLinesColor, Role::LineShop},
    {"termsAndConditionsLineColor", &ThemesSO::termsAndConditionsLineColor,
     Role::LineTermsAndConditions},
    {"lineIconsGameplay", &ThemesSO::lineIconsGameplay, Role::LineIconsGameplay},
    {"nativeLines", &ThemesSO::nativeLines, Role::LineNative},
    {"gridLineGameplay", &ThemesSO::gridLineGameplay, Role::GridLineGameplay},
    {"gridFrameGameplay", &ThemesSO::gridFrameGameplay, Role::GridFrameGameplay},
    {"selectedNumberState", &ThemesSO::selectedNumberState, Role::SelectedNumberState},
    {"selectedGridFieldState", &ThemesSO::selectedGridFieldState, Role::SelectedGridFieldState},
    {"headerInfoGameplay", &ThemesSO::headerInfoGameplay, Role::HeaderInfoGameplay},
    {"gameplayBackgroundColor", &ThemesSO::gameplayBackgroundColor, Role::GameplayBackgroundColor},
    {"boxGameplayIconsColor", &ThemesSO::boxGameplayIconsColor, Role::BoxGameplayIconsColor},
    {"dialogBckgColor", &ThemesSO::dialogBckgColor, Role::DialogBckgColor},
    {"dialogHeaderColor", &ThemesSO::dialogHeaderColor, Role::DialogHeaderColor},
    {"homepageColor", &ThemesSO::homepageColor, Role::HomePageColor},
    {"shopActiveTabColor", &ThemesSO::shopActiveTabColor, Role::ShopActiveTabColor},
    {"shopPasiveTabColor", &ThemesSO::shopPasiveTabColor, Role::ShopPasiveTabColor},
    {"settingsBarOnColor", &ThemesSO::settingsBarOnColor, Role::SettingsBarOnColor},
    {"settingsBarOffColor", &ThemesSO::settingsBarOffColor, Role::SettingsBarOffColor},
    {"settingsBarCircle", &ThemesSO::settingsBarCircle, Role::SettingsBarCircle},
    {"dialogXOutlineColor", &ThemesSO::dialogXOutlineColor, Role::DialogXOutlineColor},
    {"diamondsHeaderBar", &ThemesSO::diamondsHeaderBar, Role::DiamondHeaderBar},
    {"shopBackground", &ThemesSO::shopBackground, Role::ShopBackground},
    {"shopRedLine", &ThemesSO::shopRedLine, Role::ShopRedLine},
    {"boxProTip", &ThemesSO::boxProTip, Role::BoxProTip},
    {"dialogXBaseColor", &ThemesSO::dialogXBaseColor, Role::DialogXBaseColor},
    {"fieldColor", &ThemesSO::fieldColor, Role::FieldColor},
    {"gameplayBoxWithBoosters", &ThemesSO::gameplayBoxWithBoosters, Role::GameplayBoxWithBoosters},
    {"nativeButtonColor", &ThemesSO::nativeButtonColor, Role::NativeButtonColor},
    {"activeFooterIcons", &ThemesSO::activeFooterIcons, Role::ActiveFooterIcons},
    {"pasiveFooterIcons", &ThemesSO::pasiveFooterIcons, Role::PasiveFooterIcons},
    {"settingsAndStatsPageIcons", &ThemesSO::settingsAndStatsPageIcons,
     Role::SettingsStatsPageIcons},
    {"timerColor", &ThemesSO::timerColor, Role::TimerColor},
    {"gameplayIcons", &ThemesSO::gameplayIcons, Role::GameplayIcons},
    {"heartActiveColor", &ThemesSO::heartActiveColor, Role::HeartActiveColor},
    {"heartPasiveColor", &ThemesSO::heartPasiveColor, Role::HeartPasiveColor},
    {"continueButtonTimerColor", &ThemesSO::continueButtonTimerColor,
     Role::ContinueButtonTimerColor},
    {"starLevelWonColor", &ThemesSO::starLevelWonColor, Role::StarLevelWon},
    {"penLevelLostColor", &ThemesSO::penLevelLostColor, Role::PenLevelLost},
    {"pasiveHeartLevelLostColor", &ThemesSO::pasiveHeartLevelLostColor, Role::PasiveHeartLevelLost},
    {"gameModIcons", &ThemesSO::gameModIcons, Role::GameModeIcons},
    {"checkmarkChooseLanguageColor", &ThemesSO::checkmarkChooseLanguageColor,
     Role::CheckmarkChooseLanguage},
    {"checkmarkForWhiteThemeColor", &ThemesSO::checkmarkForWhiteThemeColor,
     Role::CheckmarkForWhiteTheme},
    {"iconXDialogColor", &ThemesSO::iconXDialogColor, Role::IconXDialog},
    {"headerSettingsText", &ThemesSO::headerSettingsText, Role::HeaderSettingsText},
    {"headerBackText", &ThemesSO::headerBackText, Role::HeaderBackText},
    {"gameplayUpperIconsText", &ThemesSO::gameplayUpperIconsText, Role::GameplayUpperIconsText},
    {"checkmarkThemeDialog", &ThemesSO::checkmarkThemeDialog, Role::CheckmarkThemeDialog},
    {"playResumeGameText", &ThemesSO::playResumeGameText, Role::PlayResumeGameText},
    {"pauseButtonsPasiveColor", &ThemesSO::pauseButtonsPasiveColor, Role::PauseButtonsPasiveColor},
    {"pauseButtonsActiveColor", &ThemesSO::pauseButtonsActiveColor, Role::PauseButtonsActiveColor},
    {"headerTextColor", &ThemesSO::headerTextColor, Role::HeaderTexts},
    {"levelWonLostAndDailyTitle", &ThemesSO::levelWonLostAndDailyTitle,
     Role::LevelWonLostAndDailyTitles},
    {"secundaryButtonText", &ThemesSO::secundaryButtonText, Role::SecundaryButtonText},
    {"primaryButtonText", &ThemesSO::primaryButtonText, Role::PrimaryButtonText},
    {"spinnerRewards", &ThemesSO::spinnerRewards, Role::SpinnerRewards},
    {"yourRewardText", &ThemesSO::yourRewardText, Role::YourRewardText},
    {"diamondsText", &ThemesSO::diamondsText, Role::DiamondsText},
    {"dialogTitleText", &ThemesSO::dialogTitleText, Role::DialogTitleText},
    {"dialogInnerText", &ThemesSO::dialogInnerText, Role::DialogInnerText},
    {"timerText", &ThemesSO::timerText, Role::TimerText},
    {"nativeBannerTitleText", &ThemesSO::nativeBannerTitleText, Role::NativeBannerTitleText},
    {"subtitleForNativeBannerColor", &ThemesSO::subtitleForNativeBannerColor,
     Role::SubtitleForNativeBannerText},
    {"installNativeText", &ThemesSO::installNativeText, Role::InstallNativeText},
    {"gameplayAppTitle", &ThemesSO::gameplayAppTitle, Role::GameplayAppTitle},
    {"gameplayNormalNumbers", &ThemesSO::gameplayNormalNumbers, Role::GameplayNormalNumbers},
    {"gameplayMistakes", &ThemesSO::gameplayMistakes, Role::GameplayMistakes},
    {"rightNumberText", &ThemesSO::rightNumberText, Role::RightNumberText},
    {"gameplayIconTexts", &ThemesSO::gameplayIconTexts, Role::GameplayIconsTexts},
    {"gameplaySelectedNumber", &ThemesSO::gameplaySelectedNumber, Role::GameplaySelectedNumber},
    {"gameplayMainPlayNumber", &ThemesSO::gameplayMainPlayNumber, Role::GameplayMainPlayNumbers},
    {"nativeFullTitle", &ThemesSO::nativeFullTitle, Role::NativeFullTitle},
    {"nativeFullSubtitleColor", &ThemesSO::nativeFullSubtitleColor, Role::NativeFullSubtitleColor},
    {"noThanksText", &ThemesSO::noThanksText, Role::NoThanksText},
    {"proTipText", &ThemesSO::proTipText, Role::ProTipText},
    {"nativeFullRateColor", &ThemesSO::nativeFullRateColor, Role::NativeFullRateColor},
    {"settingsStatsTextColor", &ThemesSO::settingsStatsTextColor, Role::SettingsStatsTextColor},
    {"shopActiveTabText", &ThemesSO::shopActiveTabText, Role::ShopActiveTabText},
    {"shopPasiveTabText", &ThemesSO::shopPasiveTabText, Role::ShopPasiveTabText},
    {"shopRewardsText", &ThemesSO::shopRewardsText, Role::ShopRewardsText},
    {"statsActiveStateText", &ThemesSO::statsActiveStateText, Role::StatsActiveStateText},
    {"statsPasiveStateText", &ThemesSO::statsPasiveStateText, Role::StatsPasiveStateText},
    {"chooseLanguageActiveText", &ThemesSO::chooseLanguageActiveText,
     Role::ChooseLanguageActiveText},
    {"chooseLanguagePasiveText", &ThemesSO::chooseLanguagePasiveText,
     Role::ChooseLanguagePasiveText},
    {"speachBubbleText", &ThemesSO::speachBubbleText, Role::SpeachBubbleText},
    {"bestOfferRibbonText", &ThemesSO::bestOfferRibbonText, Role::BestOfferRibbonText},
    {"gameModesTitle", &ThemesSO::gameModesTitle, Role::GameModesTitle},
    {"gameModesText", &ThemesSO::gameModesText, Role::GameModesText},
    {"termsAndConditionsTitle", &ThemesSO::termsAndConditionsTitle, Role::TermsAndConditionsTitle},
    {"termsText", &ThemesSO::termsText, Role::TermsAndConditionsText},
    {"starTimerPausedIcons", &ThemesSO::starTimerPausedIcons, Role::StarTimerPausedIcons},
    {"backSettingsColorIcons", &ThemesSO::backSettingsColorIcons, Role::BackSettingsColorIcons},
    {"footerBackgroundColor", &ThemesSO::footerBackgroundColor, Role::FooterBackgroundColor},
    {"homepageRenderLineColor", &ThemesSO::homepageRenderLineColor, Role::HomepageRenderLineColor},
    {"backgroundColor", &ThemesSO::backgroundColor, Role::BackgroundColor},
    {"activeColor", &ThemesSO::activeColor, Role::ActiveColor},
    {"selectedColor", &ThemesSO::selectedColor, Role::SelectedColor},
    {"partlySelectedColor", &ThemesSO::partlySelectedColor, Role::PartlySelectedColor},
    {"magicEyeColor", &ThemesSO::magicEyeColor, Role::MagicEyeColor},
    {"cellIncorrectColor", &ThemesSO::cellIncorrectColor, Role::CellIncorrectColor},
    {"sameNumberColor", &ThemesSO::sameNumberColor, std::nullopt},
    {"highlightColor", &ThemesSO::highlightColor, std::nullopt},
    {"normalTextColor", &ThemesSO::normalTextColor, Role::NormalTextColor},
    {"initiallySolvedTextColor", &ThemesSO::initiallySolvedTextColor,
     Role::InitiallySolvedTextColor},
    {"boosterSolvedTextColor", &ThemesSO::boosterSolvedTextColor, Role::BoosterSolvedTextColor},
    {"errorTextColor", &ThemesSO::errorTextColor, Role::ErrorTextColor},
    {"notesTextColor", &ThemesSO::notesTextColor, Role::NotesTextColor},
    {"inactiveTextColor", &ThemesSO::inactiveTextColor, Role::InactiveTextColor},
    {"bordersColor", &ThemesSO::bordersColor, Role::BordersColor},
    {"choseThemePopupColor", &ThemesSO::choseThemePopupColor, Role::ChoseThemePopupColor},
}};

// Role numbers run from 0 to the last role; 27 was never used.
constexpr std::size_t kRoleSlots = static_cast<std::size_t>(Role::ChoseThemePopupColor) + 1;

constexpr std::array<const ThemesSO::Field*, kRoleSlots> kFieldOfRole = [] {
    std::array<const ThemesSO::Field*, kRoleSlots> byRole{};
    for (const ThemesSO::Field& field : kFields) {
        if (field.role) {
            byRole[static_cast<std::size_t>(*field.role)] = &field;
        }
    }
    return byRole;
}();

// Each role is listed once: 117 roles, no slot claimed twice.
constexpr bool EveryRoleOnce() {
    std::array<int, kRoleSlots> seen{};
    int listed = 0;
    for (const ThemesSO::Field& field : kFields) {
        if (field.role && ++seen[static_cast<std::size_t>(*field.role)] == 1) {
            ++listed;
        }
    }
    return listed == 117 && seen[27] == 0;
}
static_assert(EveryRoleOnce());

}  // namespace

platform::Color ThemesSO::GetColor(ThemeColorType type) const {
    const auto slot = static_cast<std::size_t>(type);
    if (slot < kFieldOfRole.size() && kFieldOfRole[slot] != nullptr) {
        return this->*kFieldOfRole[slot]->member;
    }
    // Roles the scene may hold from older configurations fall back to the border colour.
    return bordersColor;
}

std::span<const ThemesSO::Field> ThemesSO::AllFields() {
    return kFields;
}

bool ThemesSO::IsComplete() const {
    for (const Field& field : kFields) {
        if (this->*field.member == kUnset) {
            return false;
        }
    }
    return true;
}
