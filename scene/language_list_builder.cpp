#include "scene/language_list_builder.h"

#include <string>

#include "localization/language_control_script.h"
#include "navigation/dialog_number.h"
#include "navigation/screen_number.h"
#include "platform/game_object.h"
#include "scene/screens_scene_builder.h"
#include "scene/ui_kit.h"
#include "screens/localization_and_language_controller.h"

using platform::GameObject;
using K = UiKit;

LocalizationAndLanguageController* LanguageListBuilder::Build(GameObject& root,
                                                              const ScreensScene& screens,
                                                              GameplayHUD* hud) {
    // The controller localizes the game at scene start; the language owner need not do it too.
    if (LanguageControlScript::_instance != nullptr) {
        LanguageControlScript::_instance->localiseOnStart = false;
    }
    GameObject* owner = root.AddChild("LocalizationAndLanguageController");
    auto* controller = owner->AddComponent<LocalizationAndLanguageController>();
    controller->gamePlayHUD = hud;

    if (GameObject* content = screens.dialogContent[DialogNumber::LanguageChoice]) {
        const std::string n = content->name;
        GameObject* list = K::ScrollColumn(content, n + "_Scroll", 10.0f, 12.0f);
        for (size_t i = 0; i < controller->languages.size(); ++i) {
            Languages& entry = controller->languages[i];
            const std::string rn = n + "_Language" + std::to_string(i);
            GameObject* row = K::Object(list, rn);
            row->rect.sizeDelta = {900.0f, 120.0f};
            row->AddImage().cornerRadius = 32.0f;
            K::Theme(row, K::kBackgroundRole);
            const int index = static_cast<int>(i);
            UiKit::OnClick(row, [controller, index] { controller->ToggleActiveLanguage(index); });
            // The passive label always shows; the active one lies over it on the chosen entry.
            entry.pasiveLanguageText = K::Label(row, rn + "_PasiveTXT", entry.localizedName, 44.0f,
                                                ThemeColorType::ChooseLanguagePasiveText, "regular",
                                                platform::TextAlign::MiddleLeft);
            entry.pasiveLanguageText->rect.Place({0.0f, 0.5f}, {680.0f, 80.0f}, {400.0f, 0.0f});
            // The checkmark shows on the chosen entry only, and so does what hangs under it: a
            // backing in the row's colour over the regular name, so the bold name above it is
            // not drawn twice (the bold one is wider).
            entry.checkmark = K::Icon(row, rn + "_Checkmark", "check_circle", 64.0f,
                                      ThemeColorType::CheckmarkChooseLanguage);
            entry.checkmark->rect.Place({1.0f, 0.5f}, {90.0f, 90.0f}, {-80.0f, 0.0f});
            GameObject* backing =
                K::Box(entry.checkmark, rn + "_NameBacking", {0.5f, 0.5f}, {680.0f, 80.0f},
                       {400.0f - 820.0f, 0.0f}, K::kBackgroundRole);
            backing->image->raycastTarget = false;
            entry.checkmark->SetActive(false);
            entry.activeLanguageText = K::Label(row, rn + "_ActiveTXT", entry.localizedName, 44.0f,
                                                ThemeColorType::ChooseLanguageActiveText, "bold",
                                                platform::TextAlign::MiddleLeft);
            entry.activeLanguageText->rect.Place({0.0f, 0.5f}, {680.0f, 80.0f}, {400.0f, 0.0f});
            entry.activeLanguageText->SetActive(false);
        }
    }

    // The settings' language row names the current language beside its chevron.
    if (GameObject* settings = screens.screenContent[ScreenNumber::Settings]) {
        if (GameObject* row = settings->FindDeep(settings->name + "_Language")) {
            GameObject* name = K::Label(row, row->name + "_LanguageTXT", "", 36.0f, K::kMutedRole,
                                        "regular", platform::TextAlign::MiddleRight);
            name->rect.Place({1.0f, 0.5f}, {300.0f, 70.0f}, {-280.0f, 0.0f});
            controller->languageTXT = name;
        }
    }
    return controller;
}
