#pragma once

#include <vector>

#include "navigation/dialogs.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/task.h"

class LoadBoardManager;

namespace platform {
class GameObject;
}

// Holds the dialogs (index = dialog number), slides them up over the current screen on a
// dimming background and back down, chains one dialog after another, and lowers the music
// while a dialog is open.
class DialogController : public platform::Component {
public:
    float activationTime = 0.5f;
    float deactivationTime = 0.3f;
    float selectModeActivationTime = 0.4f;
    ::LoadBoardManager* loadBoardManager = nullptr;
    platform::Color initColor{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Color endColor{0.0f, 0.0f, 0.0f, 0.6f};
    platform::GameObject* staticHeader = nullptr;
    platform::GameObject* staticFooter = nullptr;
    std::vector<Dialogs> allDialogs;
    int currentActiveDialog = -1;
    int nextDialog = -1;
    bool openedAnotherDialog = false;

    static constexpr float kHiddenY = -1650.0f;
    static constexpr float kHiddenYSelectMode = -900.0f;

    // A number outside the list is logged and ignored.
    void SetDialogActive(int screen);
    void DeactivateDialog();
    void DeactivateDialogOnNewGame();
    void DeactivateDialogAndActivateAnother(int anotherDialog);
    ::LoadBoardManager* LoadBoardManager() const { return loadBoardManager; }
    float GetActivationTime() const { return activationTime; }
    float GetDeactivationTime() const { return deactivationTime; }
    void SetHeaderAndFooter(bool active);

    int DialogCount() const { return static_cast<int>(allDialogs.size()); }
    bool IsValidDialog(int dialog) const { return dialog >= 0 && dialog < DialogCount(); }
    // The dialog is shown and not sliding out.
    bool IsOpen(int dialog) const;

    void Start() override;

private:
    enum class SlideState { Hidden, In, Open, Out };
    struct Running {
        platform::Coroutine coroutine;
        SlideState state = SlideState::Hidden;
    };

    void StartSlide(int dialog, float duration, bool in);
    platform::Task Slide(int dialog, float duration, bool in);
    void ResetDialogPositions();
    float HiddenY(int dialog) const;
    void LowerMusic();
    void RestoreHeaderAndFooter();
    void RestoreMusic();

    std::vector<Running> running_;
    bool footerHidden_ = false;  // the select-mode dialog hid the footer
    bool footerWasShown_ = false;
};
