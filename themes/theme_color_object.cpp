#include "themes/theme_color_object.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "records/constants.h"
#include "themes/theme_controller.h"

namespace {

constexpr const char* kLateStepName = "LateStep";

const std::string* SpriteFor(int index, const std::string& white, const std::string& brown,
                             const std::string& purple, const std::string& dark,
                             const std::string& black) {
    switch (index) {
        case 0:
            return &white;
        case 1:
            return &brown;
        case 2:
            return &purple;
        case 3:
            return &dark;
        case 4:
            return &black;
        default:
            return nullptr;
    }
}

}  // namespace

void ThemeColorObject::OnEnable() {
    if (Constants::themeInstanceCreated) {
        LateStep();
    } else {
        Invoke(kLateStepName, kLateStepDelay, [this] { LateStep(); });
    }
}

void ThemeColorObject::OnDisable() {
    // A late step still pending must not subscribe a hidden element.
    CancelInvoke(kLateStepName);
    Unsubscribe();
}

void ThemeColorObject::OnDestroy() {
    CancelInvoke(kLateStepName);
    Unsubscribe();
}

void ThemeColorObject::LateStep() {
    ThemeController* controller = ThemeController::instance;
    if (controller == nullptr) {
        platform::Log::Warning("ThemeColorObject: no theme controller; " +
                               (gameObject() != nullptr ? gameObject()->name : std::string("?")) +
                               " keeps its colours");
        return;
    }
    // Shown twice without being hidden (a second enable) must not subscribe twice.
    Unsubscribe();
    subscription_ = controller->themeChanged.Subscribe([this] { ChangeColor(); });
    subscribedTo_ = controller;
    ChangeColor();
}

void ThemeColorObject::Unsubscribe() {
    // Only from the controller it joined: a controller made since has its own numbering.
    if (subscription_ != 0 && subscribedTo_ != nullptr &&
        ThemeController::instance == subscribedTo_) {
        subscribedTo_->themeChanged.Unsubscribe(subscription_);
    }
    subscription_ = 0;
    subscribedTo_ = nullptr;
}

void ThemeColorObject::ApplyDiamondsHolder(int index) {
    if (!changeDiamondsHolder) {
        return;
    }
    const std::string* sprite =
        SpriteFor(index, whiteDiamondsHolder, brownDiamondsHolder, purpleDiamondsHolder,
                  darkDiamondsHolder, blackDiamondsHolder);
    if (sprite != nullptr && gameObject()->image) {
        gameObject()->image->sprite = *sprite;
    }
}

void ThemeColorObject::ChangeColor() {
    ThemeController* controller = ThemeController::instance;
    if (controller == nullptr || !controller->activeTheme || gameObject() == nullptr) {
        return;
    }
    platform::GameObject& object = *gameObject();
    const int index = controller->themeIndex;

    if (changeBallanceSprite) {
        const std::string* sprite = SpriteFor(index, whiteThemeSprite, brownThemeSprite,
                                              purpleThemeSprite, darkThemeSprite, blackThemeSprite);
        if (sprite != nullptr && object.image) {
            object.image->sprite = *sprite;
        }
        ApplyDiamondsHolder(index);
        return;
    }
    if (changeDiamondsHolder) {
        ApplyDiamondsHolder(index);
        return;
    }

    // The theme colour's own alpha is never used: the element says how opaque it is.
    platform::Color c = controller->activeTheme->GetColor(colorType);
    c.a = splashAnimation ? 1.0f : alpha;
    if (object.image) {
        object.image->color = c;
    }
    if (object.text) {
        object.text->color = c;
    }
    if (changeButtonSprite && object.image) {
        object.image->sprite = index == 3 ? darkThemeButtonSprite : normalButtonSprite;
    }
}
