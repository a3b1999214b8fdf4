#pragma once

#include "platform/component.h"

// A banner over every screen while the settings live in memory only (no data folder, no lock
// file, a settings file that cannot be used): the player learns at once that this session's
// progress will not be kept. It hides itself after a while, or at a tap.
class ProgressNotice : public platform::Component {
public:
    static constexpr float kShownSeconds = 12.0f;

    void Start() override;
    void Dismiss();
};
