#include "gameplay/field_events.h"

#include "gameplay/field_controller.h"
#include "platform/game_object.h"

void FieldEvents::OnEnable() {
    platform::GameObject* self = gameObject();
    platform::GameObject* parent = self->parent();
    if (parent != nullptr && parent->parent() != nullptr) {
        selectedField = parent->parent()->GetComponent<FieldController>();
    }
    if (!self->pointer) {
        self->AddPointerHandlers();
    }
    downId_ = self->pointer->onDown.Subscribe(
        [this](const platform::PointerEventData&) { OnPointerDown(); });
    upId_ =
        self->pointer->onUp.Subscribe([this](const platform::PointerEventData&) { OnPointerUp(); });
}

void FieldEvents::OnDisable() {
    platform::GameObject* self = gameObject();
    if (self->pointer) {
        self->pointer->onDown.Unsubscribe(downId_);
        self->pointer->onUp.Unsubscribe(upId_);
    }
    downId_ = 0;
    upId_ = 0;
    pointerDown = false;
}

void FieldEvents::OnPointerDown() {
    if (pointerDown || selectedField == nullptr) {
        return;
    }
    pointerDown = true;
    selectedField->TaskOnClick();
}

void FieldEvents::OnPointerUp() {
    pointerDown = false;
}
