#include "widgets/lights_animator.h"

#include "platform/game_object.h"

namespace {

void ShowLight(platform::GameObject* group, int light) {
    if (light < group->childCount()) {
        group->GetChild(light)->SetActive(true);
    }
}

}  // namespace

void LightsAnimator::OnEnable() {
    // Each showing starts the chase from its first pattern.
    lightCounter = 0;
    CancelInvoke();
    Invoke("ShowLights", kShowDelay, [this] {
        if (lightsHolder != nullptr) {
            lightsHolder->SetActive(true);
        }
        Invoke("StartLights", kStartDelay, [this] {
            if (isActiveAndEnabled()) {
                StopLightsAnimation();
                sequence_ = StartCoroutine(LightsSequence());
            }
        });
    });
}

void LightsAnimator::OnDisable() {
    CancelInvoke();
    if (lightsHolder != nullptr) {
        lightsHolder->SetActive(false);
    }
    StopLightsAnimation();
}

void LightsAnimator::StopLightsAnimation() {
    if (sequence_.valid()) {
        StopCoroutine(sequence_);
        sequence_ = {};
    }
}

void LightsAnimator::ShowPattern() {
    if (lightsHolder == nullptr) {
        return;
    }
    for (const auto& group : lightsHolder->children()) {
        for (const auto& light : group->children()) {
            light->SetActive(false);
        }
    }
    for (int i = 0; i < lightsHolder->childCount(); ++i) {
        platform::GameObject* group = lightsHolder->GetChild(i);
        const bool even = i % 2 == 0;
        if (even && lightCounter == 0) {
            ShowLight(group, 0);
        } else if (even && lightCounter == 2) {
            ShowLight(group, 2);
        } else if (!even && (lightCounter == 1 || lightCounter == 3)) {
            ShowLight(group, 1);
        }
    }
}

platform::Task LightsAnimator::LightsSequence() {
    while (true) {
        ShowPattern();
        co_await platform::WaitForSeconds{kStepSeconds};
        lightCounter = lightCounter >= 3 ? 0 : lightCounter + 1;
    }
}
