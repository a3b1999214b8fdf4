#include "economy/shop_controller_ver2.h"

#include "audio/sound_number.h"
#include "economy/ballance_controller.h"
#include "economy/shop_controller.h"
#include "gameplay/hint_listener.h"
#include "gameplay/solution_listener.h"
#include "navigation/flow_calls.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "records/constants.h"

void ShopControllerVer2::Awake() {
    platform::PublishInstance(_instance, this);
}

void ShopControllerVer2::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void ShopControllerVer2::VideoWatched_RewardUser() {
    if (BallanceController::_instance != nullptr) {
        BallanceController::_instance->IncreaseBallance(Constants::shop_videoReward[2]);
    } else {
        platform::Log::Error("No balance in the scene: the video's diamonds were not added");
    }
    FlowCalls::PlaySound(static_cast<int>(SoundNumber::DiamondsReceived));
    if (board != nullptr && board->activeInHierarchy()) {
        if (HintListener::_instance != nullptr) {
            HintListener::_instance->Refresh();
        }
        if (SolutionListener::_instance != nullptr) {
            SolutionListener::_instance->Refresh();
        }
    }
    if (Constants::dialogFromHintsButton || Constants::dialogFromSolutionsButton) {
        if (UIScreenFlow* flow = UIScreenFlow::Find()) {
            flow->DeactivateDialog();
        }
    }
    platform::Log::Debug("Shop event: shop_video_diamonds");
}
