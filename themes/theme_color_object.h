#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "themes/theme_color_type.h"

class ThemeController;

// Paints its object's image and text in one colour role of the active theme, when shown and
// again on every theme switch while shown. Some elements swap a sprite per theme instead.
class ThemeColorObject : public platform::Component {
public:
    static constexpr float kLateStepDelay = 0.1f;

    ThemeColorType colorType = ThemeColorType::MainBackgroundColor;
    float alpha = 1.0f;
    bool splashAnimation = false;

    bool changeButtonSprite = false;
    std::string darkThemeButtonSprite;
    std::string normalButtonSprite;

    bool changeBallanceSprite = false;
    std::string whiteThemeSprite;
    std::string brownThemeSprite;
    std::string purpleThemeSprite;
    std::string darkThemeSprite;
    std::string blackThemeSprite;

    bool changeDiamondsHolder = false;
    std::string whiteDiamondsHolder;
    std::string brownDiamondsHolder;
    std::string purpleDiamondsHolder;
    std::string darkDiamondsHolder;
    std::string blackDiamondsHolder;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Repaints from the active theme (nothing without a theme controller).
    void ChangeColor();
    bool subscribed() const { return subscription_ != 0; }

private:
    void LateStep();
    void Unsubscribe();
    void ApplyDiamondsHolder(int index);

    ThemeController* subscribedTo_ = nullptr;
    platform::Event<>::Id subscription_ = 0;
};
