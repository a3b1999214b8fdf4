#include "gameplay/field_events.h"

#include "gameplay/field_controller.h"
#include "platform/game_object.h"

void FieldEvents::OnEnable() {
    platform::GameObject* self = gameObject();
    platform::GameObject* parent = self->parent();
    if (parent != nullptr && parent->parent() != nullptr) {
        selectedField = parent->parent()->GetComponent<FieldController>();
    }
    hooks_.Attach(
        self, [this](const platform::PointerEventData&) { OnPointerDown(); },
        [this](const platform::PointerEventData&) { OnPointerUp(); });
}

void FieldEvents::OnDisable() {
    hooks_.Detach(gameObject());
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
