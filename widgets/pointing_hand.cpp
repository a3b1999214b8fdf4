#include "widgets/pointing_hand.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

namespace {

// The tap's shape over one period: the hand comes in over the first 40%, rests on the touch
// for 20% and draws back over the rest. 0 at the touch, 1 fully drawn back.
float Away(float phase) {
    auto ease = [](float c) {
        c = std::clamp(c, 0.0f, 1.0f);
        return 3.0f * c * c - 2.0f * c * c * c;
    };
    if (phase < 0.4f) {
        return 1.0f - ease(phase / 0.4f);
    }
    if (phase < 0.6f) {
        return 0.0f;
    }
    return ease((phase - 0.6f) / 0.4f);
}

float Phase(float seconds, float period) {
    if (period <= 0.0f) {
        return 0.0f;
    }
    float p = std::fmod(seconds, period) / period;
    return p < 0.0f ? p + 1.0f : p;
}

}  // namespace

platform::Vec2 PointingHand::OffsetAt(float seconds, float period, platform::Vec2 lift) {
    float away = Away(Phase(seconds, period));
    return {lift.x * away, lift.y * away};
}

float PointingHand::ScaleAt(float seconds, float period) {
    float phase = Phase(seconds, period);
    return phase >= 0.4f && phase < 0.6f ? 0.9f : 1.0f;
}

void PointingHand::OnEnable() {
    time_ = 0.0f;
    Pose();
}

void PointingHand::Update() {
    // Tapping for as long as it shows, so the idle loop keeps drawing.
    KeepFramesComing();
    time_ += platform::Time::deltaTime();
    Pose();
}

void PointingHand::Pose() {
    if (hand == nullptr) {
        return;
    }
    platform::Vec2 offset = OffsetAt(time_, period, lift);
    hand->rect.anchoredPosition = {rest.x + offset.x, rest.y + offset.y};
    float s = ScaleAt(time_, period);
    hand->rect.localScale = {s, s, 1.0f};
}
