#include "scene/rewards_scene_builder.h"

#include <string>

#include "economy/daily_won_screen.h"
#include "economy/level_won_screen.h"
#include "economy/reward_animator.h"
#include "economy/shop_controller.h"
#include "economy/shop_controller_ver2.h"
#include "economy/spinner_screen.h"
#include "economy/welcome_back_screen.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "prefs/timer_controller.h"
#include "scene/rewards_shop_panel.h"
#include "scene/rewards_spinner_panel.h"
#include "scene/screens_scene_builder.h"
#include "scene/ui_kit.h"

using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr int kDiamonds = 10;

GameObject* Named(GameObject* root, const std::string& name) {
    GameObject* found = root != nullptr ? root->FindDeep(name) : nullptr;
    if (found == nullptr) {
        platform::Log::Warning("RewardsSceneBuilder: no " + name +
                               "; its diamonds fly from where they are");
    }
    return found;
}

RewardAnimator* BuildAnimator(ScreensScene& s) {
    GameObject* layer = K::Object(s.root, "RewardDiamonds", true);
    auto* animator = layer->AddComponent<RewardAnimator>();
    GameObject* holder = K::Object(layer, "RewardDiamonds_Holder", true);
    for (int i = 0; i < kDiamonds; ++i) {
        GameObject* diamond =
            K::Icon(holder, "RewardDiamond" + std::to_string(i), "diamond", 96.0f, K::kDiamond);
        diamond->rect.sizeDelta = {110.0f, 110.0f};
        diamond->SetActive(false);
    }
    animator->diamondsHolder = holder;
    // Every balance pill sits in the same place of the top band: the diamonds land on its icon.
    GameObject* target = K::Object(layer, "RewardDiamonds_Target");
    K::Place(target, {1.0f, 1.0f}, {10.0f, 10.0f}, {-245.0f, -85.0f});
    animator->ballanceObj = target;

    GameObject* root = s.root;
    const int versions[3] = {ScreenNumber::LevelWon1, ScreenNumber::LevelWon,
                             ScreenNumber::LevelWon3};
    for (size_t v = 0; v < 3; ++v) {
        GameObject* panel = s.screens[static_cast<size_t>(versions[v])];
        if (panel != nullptr) {
            animator->levelWonScreens[v] = panel->GetComponent<LevelWonScreen>();
            animator->levelWonPositions[v] = Named(root, panel->name + "_RewardBox");
        }
    }
    if (GameObject* daily = s.screens[ScreenNumber::DailyWon]) {
        animator->dailyWonScreen = daily->GetComponent<DailyWonScreen>();
        animator->dailyWonPosition = Named(root, daily->name + "_RewardBox");
    }
    return animator;
}

WelcomeBackScreen* BuildWelcomeBack(GameObject* content) {
    const std::string n = content->name;
    auto* screen = content->AddComponent<WelcomeBackScreen>();
    GameObject* glow = K::Box(content, n + "_Glow", kTop, {220.0f, 220.0f}, {0.0f, -120.0f},
                              K::kPrimarySoft, 110.0f);
    glow->image->sprite = "circle";
    K::Theme(glow, ThemeColorType::BoxRewardColor);
    K::Icon(glow, n + "_GiftIcon", "redeem", 130.0f, K::kGold);
    GameObject* text =
        K::Label(content, n + "_Text", InterfaceTextId::WelcomeBackText, 42.0f, K::kText);
    K::Place(text, kTop, {860.0f, 140.0f}, {0.0f, -310.0f});
    text->text->bestFit = true;
    K::Theme(text, ThemeColorType::DialogInnerText);
    GameObject* row = K::Box(content, n + "_Reward", kTop, {520.0f, 140.0f}, {0.0f, -455.0f},
                             K::kPrimarySoft, 40.0f);
    K::Theme(row, ThemeColorType::BoxRewardColor);
    K::Icon(row, n + "_RewardIcon", "diamond", 80.0f, K::kDiamond)->rect.anchoredPosition = {
        -100.0f, 0.0f};
    screen->rewardTXT = K::Label(row, n + "_RewardTXT", "0", 80.0f, K::kText, "bold",
                                 platform::TextAlign::MiddleLeft);
    K::Place(screen->rewardTXT, {0.5f, 0.5f}, {260.0f, 110.0f}, {70.0f, 0.0f});
    K::Theme(screen->rewardTXT, ThemeColorType::DiamondsText);
    screen->collectButton = K::Button(content, n + "_CollectButton", InterfaceTextId::Collect,
                                      "diamond", K::ButtonStyle::Primary, {700.0f, 160.0f},
                                      [screen] { screen->CollectRewardOnButtonClick(); });
    K::Place(screen->collectButton, kTop, {700.0f, 160.0f}, {0.0f, -610.0f});
    return screen;
}

}  // namespace

RewardsScene RewardsSceneBuilder::Build(ScreensScene& s) {
    RewardsScene out;
    if (s.root == nullptr) {
        platform::Log::Error("RewardsSceneBuilder: the screens are not built");
        return out;
    }
    GameObject* services = K::Object(s.root, "RewardServices");
    out.timerController = services->AddComponent<TimerController>();
    out.shop = services->AddComponent<ShopController>();
    out.shopVer2 = services->AddComponent<ShopControllerVer2>();
    GameObject* board = s.screenFlow != nullptr ? s.screenFlow->board : nullptr;
    out.shop->board = board;
    out.shopVer2->board = board;
    if (GameObject* c = s.screenContent[ScreenNumber::Shop]) {
        RewardsShopPanel::BuildScreen(c, *out.shop);
    }
    if (GameObject* c = s.dialogContent[DialogNumber::InGameShop]) {
        RewardsShopPanel::BuildDialog(c, *out.shop);
    }

    GameObject* footerTab =
        s.staticFooter != nullptr ? s.staticFooter->FindDeep("FooterTab_1_LuckySpin") : nullptr;
    if (GameObject* c = s.screenContent[ScreenNumber::LuckySpin]) {
        out.spinner = RewardsSpinnerPanel::Build(c, footerTab);
    }
    if (GameObject* c = s.dialogContent[DialogNumber::WelcomeBack]) {
        out.welcomeBack = BuildWelcomeBack(c);
        // The gift is collected, not dismissed.
        if (GameObject* close = s.dialogs[DialogNumber::WelcomeBack]->FindDeep(
                s.dialogs[DialogNumber::WelcomeBack]->name + "_Close")) {
            close->SetActive(false);
        }
    }
    out.rewardAnimator = BuildAnimator(s);
    out.rewardAnimator->spinnerScreen = out.spinner;
    out.rewardAnimator->welcomeBackScreen = out.welcomeBack;
    if (out.spinner != nullptr) {
        out.rewardAnimator->spinnerPosition =
            Named(s.root, s.screenContent[ScreenNumber::LuckySpin]->name + "_Prize");
    }
    if (out.welcomeBack != nullptr) {
        out.rewardAnimator->welcomePosition =
            Named(s.root, s.dialogContent[DialogNumber::WelcomeBack]->name + "_Reward");
    }
    return out;
}
