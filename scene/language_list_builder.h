#pragma once

namespace platform {
class GameObject;
}
struct ScreensScene;
class GameplayHUD;
class LocalizationAndLanguageController;

// The language choice: the controller that detects and switches the language, the list of
// the 27 languages in the language dialog, and the current language's name in the settings.
class LanguageListBuilder {
public:
    static LocalizationAndLanguageController* Build(platform::GameObject& root,
                                                    const ScreensScene& screens, GameplayHUD* hud);

    LanguageListBuilder() = delete;
};
