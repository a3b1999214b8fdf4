#include "economy/spinner_field.h"

#include <string>

#include "platform/game_object.h"

void SpinnerField::OnEnable() {
    if (rewardTXT != nullptr && rewardTXT->text) {
        rewardTXT->text->text = std::to_string(reward);
    }
}
