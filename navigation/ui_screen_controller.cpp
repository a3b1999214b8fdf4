#include "navigation/ui_screen_controller.h"

#include "navigation/flow_calls.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"

void UIScreenController::Update() {
    if (!platform::Input::GetKeyUp(platform::KeyCode::D) || !FlowCalls::DeveloperModeOn()) {
        return;
    }
    // The overlay is kept once found: hidden, it could not be looked up again to bring it
    // back.
    if (hudCamera == nullptr) {
        hudCamera = platform::FindObject(kHudCameraName);
    }
    if (hudCamera == nullptr) {
        return;
    }
    switchController = !switchController;
    hudCamera->SetActive(switchController);
}
