#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace platform {

Component::~Component() = default;

Scene* Component::scene() const {
    return gameObject_ != nullptr ? gameObject_->scene() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        if (!enableCalled_) {
            enableCalled_ = true;
            OnEnable();
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    if (Scene* s = scene(); s != nullptr && !destroyed_) {
        s->AddTimedCall(this, name, delay, 0.0f, std::move(call));
    }
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> call) {
    if (rate <= 0.0f) {
        Log::Warning("InvokeRepeating needs a positive rate: " + name);
        return;
    }
    if (Scene* s = scene(); s != nullptr && !destroyed_) {
        s->AddTimedCall(this, name, delay, rate, std::move(call));
    }
}

void Component::CancelInvoke(const std::string& name) {
    if (Scene* s = scene()) {
        s->CancelTimedCalls(this, &name);
    }
}

void Component::CancelInvoke() {
    if (Scene* s = scene()) {
        s->CancelTimedCalls(this, nullptr);
    }
}

bool Component::IsInvoking(const std::string& name) const {
    Scene* s = scene();
    return s != nullptr && s->HasTimedCall(this, &name);
}

bool Component::IsInvoking() const {
    Scene* s = scene();
    return s != nullptr && s->HasTimedCall(this, nullptr);
}

void Component::KeepFramesComing() {
    if (Scene* s = scene()) {
        s->RequestFrame();
    }
}

Coroutine Component::StartCoroutine(Task task) {
    Scene* s = scene();
    if (s == nullptr || destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Step sequence not started: object '" +
                     (gameObject_ != nullptr ? gameObject_->name : std::string("?")) +
                     "' is inactive");
        return {};
    }
    return s->StartCoroutine(this, std::move(task));
}

void Component::StopCoroutine(Coroutine& coroutine) {
    if (Scene* s = scene(); s != nullptr && coroutine.valid()) {
        s->StopCoroutine(this, coroutine.id);
    }
    coroutine = {};
}

void Component::StopAllCoroutines() {
    if (Scene* s = scene()) {
        s->StopCoroutines(this);
    }
}

bool Component::IsRunning(const Coroutine& coroutine) const {
    Scene* s = scene();
    return s != nullptr && coroutine.valid() && s->IsCoroutineRunning(coroutine.id);
}

}  // namespace platform
