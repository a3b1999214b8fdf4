#include "scene/screens_flow_dialogs.h"

#include <array>
#include <string>

#include "economy/level_won_screen.h"
#include "economy/reward_text.h"
#include "localization/interface_text_id.h"
#include "navigation/dialog_controller.h"
#include "navigation/dialog_number.h"
#include "navigation/flow_calls.h"
#include "navigation/ui_screen_flow.h"
#include "platform/game_object.h"
#include "scene/ui_kit.h"

using platform::GameObject;
using platform::Vec2;
using K = UiKit;

namespace {

void Close() {
    K::WithFlow([](UIScreenFlow& f) { f.DeactivateDialog(); });
}

GameObject* Body(GameObject* content, const std::string& name, InterfaceTextId text, float top,
                 float height) {
    GameObject* p = K::Paragraph(content, name, text, 42.0f, height, K::kMuted);
    p->rect.Place({0.5f, 1.0f}, {880.0f, height}, {0.0f, -top - height * 0.5f});
    p->text->alignment = platform::TextAlign::UpperCenter;
    K::Theme(p, ThemeColorType::DialogInnerText);
    return p;
}

GameObject* BottomButton(GameObject* content, const std::string& name, InterfaceTextId label,
                         std::string_view icon, K::ButtonStyle style, float x, float width,
                         std::function<void()> onClick) {
    GameObject* b =
        K::Button(content, name, label, icon, style, {width, 140.0f}, std::move(onClick));
    b->rect.Place({0.5f, 0.0f}, {width, 140.0f}, {x, 80.0f});
    return b;
}

// Cancel on the left, the action on the right.
void ConfirmButtons(GameObject* content, const std::string& name, InterfaceTextId action,
                    std::string_view icon, std::function<void()> onAction) {
    BottomButton(content, name + "_CancelButton", InterfaceTextId::Cancel, "",
                 K::ButtonStyle::Secondary, -225.0f, 420.0f, Close);
    BottomButton(content, name + "_ConfirmButton", action, icon, K::ButtonStyle::Primary, 225.0f,
                 420.0f, std::move(onAction));
}

}  // namespace

void ScreensFlowDialogs::NoInternet(GameObject* content) {
    const std::string name = content->name;
    GameObject* icon = K::Icon(content, name + "_Icon", "wifi_off", 130.0f, K::kMuted);
    icon->rect.Place({0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -80.0f});
    K::Theme(icon, ThemeColorType::IconXDialog);
    Body(content, name + "_Text", InterfaceTextId::NoInternetText, 180.0f, 160.0f);
    BottomButton(content, name + "_OkButton", InterfaceTextId::Ok, "", K::ButtonStyle::Primary,
                 0.0f, 600.0f, Close);
}

void ScreensFlowDialogs::NewGame(GameObject* content) {
    const std::string name = content->name;
    GameObject* sub =
        K::Label(content, name + "_Subtitle", InterfaceTextId::NewGameSubtitle, 42.0f, K::kMuted);
    sub->rect.Place({0.5f, 1.0f}, {900.0f, 70.0f}, {0.0f, -35.0f});
    K::Theme(sub, ThemeColorType::DialogInnerText);

    struct Mode {
        const char* key;
        InterfaceTextId label;
        const char* icon;
    };
    static constexpr std::array<Mode, 4> kModes{{
        {"Easy", InterfaceTextId::Easy, "sentiment_satisfied"},
        {"Medium", InterfaceTextId::Medium, "psychology"},
        {"Hard", InterfaceTextId::Hard, "local_fire_department"},
        {"Extreme", InterfaceTextId::Extreme, "whatshot"},
    }};
    for (int mode = 0; mode < 4; ++mode) {
        const Mode& m = kModes[static_cast<size_t>(mode)];
        std::string rowName = name + "_" + m.key + "Button";
        GameObject* row = K::Button(content, rowName, m.label, m.icon,
                                    mode == 0 ? K::ButtonStyle::Primary : K::ButtonStyle::Secondary,
                                    {900.0f, 130.0f}, [mode] {
                                        K::WithFlow([mode](UIScreenFlow& flow) {
                                            // A double click must not start two games.
                                            if (flow.IsStartingGameplay()) {
                                                return;
                                            }
                                            ::LoadBoardManager* loader =
                                                flow.dialogController != nullptr
                                                    ? flow.dialogController->LoadBoardManager()
                                                    : nullptr;
                                            FlowCalls::NewGame(loader, mode);
                                            flow.ActivateGameplay(false);
                                        });
                                    });
        row->rect.Place({0.5f, 1.0f}, {900.0f, 130.0f},
                        {0.0f, -150.0f - static_cast<float>(mode) * 150.0f});
        // Icon and name on the left, the reward on the right.
        for (const auto& child : row->children()) {
            child->rect.anchoredPosition.x -= 200.0f;
        }
        const platform::Color fg = mode == 0 ? platform::Color::White() : K::kPrimary;
        const ThemeColorType fgRole =
            mode == 0 ? ThemeColorType::PrimaryButtonText : ThemeColorType::SecundaryButtonText;
        GameObject* reward =
            K::Label(row, rowName + "_Reward", RewardText::Plus(LevelWonScreen::RewardFor(mode)),
                     40.0f, fg, "bold", platform::TextAlign::MiddleRight);
        reward->rect.Place({1.0f, 0.5f}, {160.0f, 80.0f}, {-185.0f, 0.0f});
        K::Theme(reward, fgRole);
        GameObject* gem = K::Icon(row, rowName + "_RewardIcon", "diamond", 44.0f, fg);
        gem->rect.Place({1.0f, 0.5f}, {60.0f, 60.0f}, {-70.0f, 0.0f});
        K::Theme(gem, fgRole);
    }
}

void ScreensFlowDialogs::RestartConfirm(GameObject* content) {
    const std::string name = content->name;
    Body(content, name + "_Text", InterfaceTextId::RestartText, 40.0f, 180.0f);
    ConfirmButtons(content, name, InterfaceTextId::Restart, "refresh", [] {
        K::WithFlow([](UIScreenFlow& flow) {
            flow.DeactivateDialog();
            flow.RestartSudokuGameplay();
        });
    });
}

void ScreensFlowDialogs::NewGameConfirm(GameObject* content) {
    const std::string name = content->name;
    Body(content, name + "_Text", InterfaceTextId::NewGameConfirmText, 40.0f, 180.0f);
    ConfirmButtons(content, name, InterfaceTextId::NewGame, "add_circle", [] {
        K::WithFlow(
            [](UIScreenFlow& flow) { flow.ActivateDialogAfterDialog(DialogNumber::NewGame); });
    });
}

void ScreensFlowDialogs::DailyInfo(GameObject* content) {
    const std::string name = content->name;
    GameObject* icon = K::Icon(content, name + "_Icon", "calendar_today", 110.0f, K::kPrimary);
    icon->rect.Place({0.5f, 1.0f}, {140.0f, 140.0f}, {0.0f, -70.0f});
    K::Theme(icon, ThemeColorType::GameModeIcons);
    Body(content, name + "_Text", InterfaceTextId::DailyInfoText, 160.0f, 250.0f);
    BottomButton(content, name + "_OkButton", InterfaceTextId::Ok, "", K::ButtonStyle::Primary,
                 0.0f, 600.0f, Close);
}

void ScreensFlowDialogs::PrivacyNotice(GameObject* content) {
    const std::string name = content->name;
    Body(content, name + "_Text", InterfaceTextId::PrivacyText, 30.0f, 420.0f);
    GameObject* online =
        K::Button(content, name + "_ReadOnlineButton", InterfaceTextId::ReadOnline, "open_in_new",
                  K::ButtonStyle::Text, {600.0f, 120.0f},
                  [] { K::WithFlow([](UIScreenFlow& f) { f.PrivacyPolicyButtonClick(); }); });
    online->rect.Place({0.5f, 0.0f}, {600.0f, 120.0f}, {0.0f, 240.0f});
    BottomButton(content, name + "_OkButton", InterfaceTextId::Ok, "", K::ButtonStyle::Primary,
                 0.0f, 600.0f, Close);
}
