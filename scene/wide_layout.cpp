#include "scene/wide_layout.h"

#include <algorithm>

#include "navigation/screen_number.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "platform/scene.h"

void WideLayout::Start() {
    raisedFrom_.clear();
    for (platform::GameObject* o : raised) {
        raisedFrom_.push_back(o != nullptr ? o->rect.anchoredPosition.y : 0.0f);
    }
    started_ = true;
}

void WideLayout::LateUpdate() {
    platform::Scene* s = scene();
    if (s == nullptr || column == nullptr) {
        return;
    }
    const platform::Vec2 canvas = s->canvasSize();
    const bool wide = canvas.x >= kMinWideWidth && flow != nullptr &&
                      flow->currentScreen == ScreenNumber::Gameplay && flow->IsBoardShown();
    if (wide != wide_ || !(canvas == lastCanvas_)) {
        Apply(wide, canvas);
    }
}

void WideLayout::Apply(bool wide, platform::Vec2 canvas) {
    wide_ = wide;
    lastCanvas_ = canvas;
    const float w = canvas.x;
    // The column: phone-wide in the middle, or in the right half during wide play.
    column->rect.Place({0.5f, 0.5f}, {std::min(kPhoneWidth, w), canvas.y},
                       {wide ? w / 4.0f : 0.0f, 0.0f});
    if (board != nullptr) {
        if (wide) {
            // The board's centre to the left half's centre, as large as the height allows.
            const float side = std::min(canvas.y - 120.0f, w / 2.0f - 120.0f);
            const float k = side / boardSide;
            board->rect.localScale = {k, k, 1.0f};
            board->rect.anchoredPosition = {-w / 2.0f - k * boardCentre.x, -k * boardCentre.y};
        } else {
            board->rect.localScale = {1.0f, 1.0f, 1.0f};
            board->rect.anchoredPosition = {0.0f, 0.0f};
        }
    }
    for (std::size_t i = 0; i < raised.size() && i < raisedFrom_.size(); ++i) {
        if (raised[i] != nullptr) {
            raised[i]->rect.anchoredPosition.y = raisedFrom_[i] + (wide ? kRaise : 0.0f);
        }
    }
    if (backdrop != nullptr) {
        backdrop->rect.Place({0.5f, 0.5f}, canvas, {wide ? -w / 4.0f : 0.0f, 0.0f});
        backdrop->SetActive(wide);
    }
}
