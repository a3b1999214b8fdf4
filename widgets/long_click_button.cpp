#include "widgets/long_click_button.h"

#include <string>

#include "gameplay/board_manager.h"
#include "gameplay/type_of_solving.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "records/constants.h"

namespace {

const std::string kFocusCall = "EnableFocus";

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

bool LongClickButton::NumberFirstMode() {
    return BoardManager::instance != nullptr &&
           BoardManager::instance->typeOfSolving == TypeOfSolving::NumberFirst;
}

void LongClickButton::OnEnable() {
    hooks_.Attach(
        gameObject(), [this](const platform::PointerEventData& e) { OnPointerDown(e); },
        [this](const platform::PointerEventData& e) { OnPointerUp(e); });
}

void LongClickButton::OnDisable() {
    // A pad hidden in the middle of a hold must not come back half focused.
    if (pointerDown || enableFocus) {
        Reset();
    }
    hooks_.Detach(gameObject());
}

void LongClickButton::OnPointerDown(const platform::PointerEventData& /*eventData*/) {
    if (NumberFirstMode()) {
        pointerDown = true;
        Constants::focusedOnNumber = false;
        Constants::enableMultipleEntries = false;
        BoardManager::instance->DeselectAllNumbers();
        CancelInvoke(kFocusCall);
        Invoke(kFocusCall, kFocusDelay, [this] { enableFocus = true; });
    }
    platform::Log::Debug(std::string("focus - ") + Flag(Constants::focusedOnNumber) + " " +
                         Flag(Constants::enableMultipleEntries));
}

void LongClickButton::Update() {
    if (pointerDown) {
        // A hold brings no input events: the build-up and the fill still need their frames.
        KeepFramesComing();
    }
    if (!pointerDown || !enableFocus) {
        return;
    }
    pointerDownTimer += platform::Time::deltaTime();
    if (pointerDownTimer > requiredHoldTime) {
        Constants::enableMultipleEntries = true;
        onLongClick.Invoke();
        Reset();
    }
    // The face stays grown (with an empty ring once it fired) until the release.
    SetFaceScale(kFocusedScale);
    SetFill(requiredHoldTime > 0.0f ? pointerDownTimer / requiredHoldTime : 1.0f, true);
}

void LongClickButton::OnPointerUp(const platform::PointerEventData& /*eventData*/) {
    if (NumberFirstMode()) {
        Reset();
    }
    onLongClick.Invoke();
}

void LongClickButton::Reset() {
    pointerDown = false;
    enableFocus = false;
    pointerDownTimer = 0.0f;
    CancelInvoke(kFocusCall);
    SetFaceScale(1.0f);
    SetFill(0.0f, false);
}

void LongClickButton::SetFaceScale(float scale) {
    platform::GameObject* self = gameObject();
    if (self != nullptr && self->childCount() > 0) {
        self->GetChild(0)->rect.localScale = {scale, scale, scale};
    }
}

void LongClickButton::SetFill(float amount, bool shown) {
    if (fillImage == nullptr) {
        return;
    }
    fillImage->SetActive(shown);
    if (fillImage->image) {
        fillImage->image->fillAmount = amount;
    }
}
