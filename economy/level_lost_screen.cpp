#include "economy/level_lost_screen.h"

#include <string>

#include "economy/ballance_controller.h"
#include "economy/shop_controller.h"
#include "host/ad_controller.h"
#include "host/android_communication.h"
#include "navigation/dialog_number.h"
#include "navigation/flow_calls.h"
#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {
constexpr const char* kVideoWatchedHandler = "VideoWatched_ContinueGame";
}

// The host reports a finished video by handler name.
void LevelLostScreen::Awake() {
    AndroidCommunication::RegisterHandler(
        kVideoWatchedHandler, [this](const std::string&) { VideoWatched_ContinueGame(); });
}

void LevelLostScreen::OnDestroy() {
    AndroidCommunication::UnregisterHandler(kVideoWatchedHandler);
}

void LevelLostScreen::OnEnable() {
    FlowCalls::PlaySound(kLostSound);
    Constants::levelFailed = true;
    if (priceTXT != nullptr && priceTXT->text) {
        priceTXT->text->text = std::to_string(continuePriceInDiamonds);
    }
}

void LevelLostScreen::OnNewGameButtonClick() {
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateDialog(DialogNumber::NewGame);
    }
}

void LevelLostScreen::PayWithDiamondsToContinue() {
    if (Constants::ballance >= continuePriceInDiamonds) {
        BallanceController* balance = BallanceController::_instance;
        if (balance == nullptr) {
            platform::Log::Error("No balance in the scene: the lost game cannot be paid for");
            return;
        }
        balance->DecreaseBallance(continuePriceInDiamonds);
        ContinueGame();
        return;
    }
    // Short of diamonds: the shop opens on its diamonds, which say how to earn more.
    if (ShopController* shop = ShopController::_instance) {
        shop->SetBuyingType(static_cast<int>(BuyingType::Diamonds));
    }
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateScreen(ScreenNumber::Shop);
    }
}

void LevelLostScreen::ContinueGameAfterLevelLost() {
    // No video can play (the advertising front shows none), so no finished-video report will
    // ever clear the watching flag; setting it would leave later app pauses unsaved.
    if (!AdController::IsRewardedVideoAvailable()) {
        platform::Log::Debug("No rewarded video to continue the lost game");
        return;
    }
    Constants::watchingVideoToContinue = true;
    AdController::ShowRewardedVideo(RewaredVideoLocation::LevelLost, "add_mistakes");
}

void LevelLostScreen::VideoWatched_ContinueGame() {
    // A report that arrives when no game is lost here has nothing to continue.
    if (!isActiveAndEnabled() || !Constants::levelFailed) {
        platform::Log::Warning("VideoWatched_ContinueGame without a lost game on screen");
        Constants::watchingVideoToContinue = false;
        return;
    }
    Constants::levelFailed = false;
    ContinueGame();
}

void LevelLostScreen::ContinueGame() {
    Constants::gamePaused = false;
    if (userSettings != nullptr && userSettings->isDailySudoku) {
        Constants::mistakesAvailable_Daily = 1;
    } else {
        Constants::mistakesAvailable = 1;
    }
    Constants::watchedVideoToContinue = true;
    Constants::watchingVideoToContinue = false;
    FlowCalls::RefreshGameplayHudInterface();
    if (UIScreenFlow* flow = UIScreenFlow::Find()) {
        flow->ActivateScreen(ScreenNumber::Gameplay);
    }
}
