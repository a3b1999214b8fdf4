#include "navigation/notice_toast.h"

#include <algorithm>
#include <string>

#include "localization/interface_texts.h"
#include "localization/text_to_localize.h"
#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/time.h"

void NoticeToast::Show(InterfaceTextId id) {
    if (_instance == nullptr) {
        platform::Log::Debug("NoticeToast: no notice in the scene for text " +
                             std::to_string(static_cast<int>(id)));
        return;
    }
    _instance->Present(id);
}

void NoticeToast::ShowNotAvailableHere() {
    Show(InterfaceTextId::NotAvailableHere);
}

bool NoticeToast::Showing(InterfaceTextId id) {
    return _instance != nullptr && _instance->showing_ && _instance->current_ == id;
}

void NoticeToast::Awake() {
    platform::PublishInstance(_instance, this);
}

void NoticeToast::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void NoticeToast::Present(InterfaceTextId id) {
    current_ = id;
    showing_ = true;
    // A notice already up stays fully visible while its text changes.
    shownFor_ = pill != nullptr && pill->activeSelf() ? kFadeSeconds : 0.0f;
    if (label != nullptr) {
        TextToLocalize::Attach(label, InterfaceTexts::Record(id));
    }
    if (pill != nullptr) {
        pill->SetActive(true);
    }
    SetAlpha(shownFor_ / kFadeSeconds);
}

void NoticeToast::SetAlpha(float alpha) {
    if (pill != nullptr) {
        pill->AddCanvasGroup().alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

void NoticeToast::Update() {
    if (!showing_) {
        return;
    }
    KeepFramesComing();
    shownFor_ += platform::Time::deltaTime();
    const float total = kShowSeconds + 2.0f * kFadeSeconds;
    if (shownFor_ >= total) {
        showing_ = false;
        if (pill != nullptr) {
            pill->SetActive(false);
        }
        return;
    }
    const float in = shownFor_ / kFadeSeconds;
    const float out = (total - shownFor_) / kFadeSeconds;
    SetAlpha(std::min(in, out));
}
