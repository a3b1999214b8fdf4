#include "host/screen_after_ad.h"

#include "gameplay/board_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"

ScreenAfterAd* ScreenAfterAd::Find() {
    platform::GameObject* object = platform::FindObject(BoardFlow::kObjectName);
    return object != nullptr ? object->GetComponent<ScreenAfterAd>() : nullptr;
}
