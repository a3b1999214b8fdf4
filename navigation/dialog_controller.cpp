#include "navigation/dialog_controller.h"

#include <string>

#include "navigation/flow_calls.h"
#include "navigation/slide_easing.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "records/constants.h"

namespace {
platform::Color LerpColor(platform::Color a, platform::Color b, float u) {
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u,
            a.a + (b.a - a.a) * u};
}

void SetBackground(const Dialogs& d, platform::Color color) {
    if (d.animatedBackground != nullptr && d.animatedBackground->image) {
        d.animatedBackground->image->color = color;
    }
}
}  // namespace

void DialogController::Start() {
    running_.resize(allDialogs.size());
    ResetDialogPositions();
}

float DialogController::HiddenY(int dialog) const {
    return allDialogs[static_cast<size_t>(dialog)].isSelectModeDialog ? kHiddenYSelectMode
                                                                      : kHiddenY;
}

bool DialogController::IsOpen(int dialog) const {
    if (!IsValidDialog(dialog) || static_cast<size_t>(dialog) >= running_.size()) {
        return false;
    }
    SlideState s = running_[static_cast<size_t>(dialog)].state;
    return s == SlideState::In || s == SlideState::Open;
}

// Every dialog that is not open or opening goes back to hidden. (A dialog opened while
// another slides out keeps its place: the end of that slide-out must not hide it.)
void DialogController::ResetDialogPositions() {
    running_.resize(allDialogs.size());
    for (int i = 0; i < DialogCount(); ++i) {
        if (IsOpen(i)) {
            continue;
        }
        const Dialogs& d = allDialogs[static_cast<size_t>(i)];
        if (d.dialog != nullptr && d.dialog->activeSelf()) {
            d.dialog->SetActive(false);
        }
        if (d.dialogHolder_animated != nullptr) {
            d.dialogHolder_animated->rect.anchoredPosition = {0.0f, HiddenY(i)};
        }
        running_[static_cast<size_t>(i)].state = SlideState::Hidden;
    }
}

void DialogController::SetDialogActive(int screen) {
    if (!IsValidDialog(screen)) {
        platform::Log::Error("SetDialogActive: no dialog " + std::to_string(screen));
        return;
    }
    const Dialogs& d = allDialogs[static_cast<size_t>(screen)];
    float duration = activationTime;
    if (d.isSelectModeDialog) {
        activationTime = selectModeActivationTime;
        duration = selectModeActivationTime;
    }
    StartSlide(screen, duration, true);
    currentActiveDialog = screen;
    if (d.isSelectModeDialog) {
        // The sheet rises over the footer, which goes (and comes back as it was); the header
        // stays and is dimmed with the rest of the screen, as under a chained sheet.
        footerWasShown_ = staticFooter != nullptr && staticFooter->activeSelf();
        footerHidden_ = true;
        if (staticFooter != nullptr) {
            staticFooter->SetActive(false);
        }
    }
    LowerMusic();
}

void DialogController::DeactivateDialog() {
    if (nextDialog != -1 && nextDialog == currentActiveDialog) {
        // Closed while the chained dialog waits for the first one to slide out: it never
        // opens, and the screen gets back what the first dialog took.
        nextDialog = -1;
        if (footerHidden_) {
            RestoreHeaderAndFooter();
        }
        RestoreMusic();
        return;
    }
    if (!IsOpen(currentActiveDialog)) {
        platform::Log::Debug("DeactivateDialog: no dialog is open");
        return;
    }
    StartSlide(currentActiveDialog, deactivationTime, false);
    if (allDialogs[static_cast<size_t>(currentActiveDialog)].isSelectModeDialog) {
        RestoreHeaderAndFooter();
    }
    RestoreMusic();
}

void DialogController::DeactivateDialogOnNewGame() {
    SetHeaderAndFooter(false);
    footerHidden_ = false;  // the gameplay screen sets its own header and footer
    if (IsOpen(currentActiveDialog)) {
        StartSlide(currentActiveDialog, deactivationTime, false);
    }
}

void DialogController::DeactivateDialogAndActivateAnother(int anotherDialog) {
    if (!IsValidDialog(anotherDialog)) {
        platform::Log::Error("DeactivateDialogAndActivateAnother: no dialog " +
                             std::to_string(anotherDialog));
        return;
    }
    if (!IsOpen(currentActiveDialog)) {
        // Nothing to close first: the next dialog opens the ordinary way.
        platform::Log::Debug("DeactivateDialogAndActivateAnother: no dialog is open");
        SetDialogActive(anotherDialog);
        return;
    }
    StartSlide(currentActiveDialog, deactivationTime, false);
    currentActiveDialog = anotherDialog;
    nextDialog = anotherDialog;
    openedAnotherDialog = true;
}

void DialogController::SetHeaderAndFooter(bool active) {
    if (staticHeader != nullptr) {
        staticHeader->SetActive(active);
    }
    if (staticFooter != nullptr) {
        staticFooter->SetActive(active);
    }
}

void DialogController::RestoreHeaderAndFooter() {
    if (!footerHidden_) {
        SetHeaderAndFooter(true);
        return;
    }
    footerHidden_ = false;
    if (staticFooter != nullptr) {
        staticFooter->SetActive(footerWasShown_);
    }
}

void DialogController::LowerMusic() {
    if (Constants::gameStarted && !Constants::gamePaused) {
        FlowCalls::PlayMusic_FadeOut(1, 0.5f, 0.2f);
    } else {
        FlowCalls::PlayMusic_FadeOut(0, 0.5f, 0.3f);
    }
}

void DialogController::RestoreMusic() {
    if (Constants::gameStarted && !Constants::gamePaused) {
        FlowCalls::PlayMusic_FadeIn(1, 0.5f, false);
    } else {
        FlowCalls::PlayMusic_FadeIn(0, 0.5f, false);
    }
}

void DialogController::StartSlide(int dialog, float duration, bool in) {
    running_.resize(allDialogs.size());
    Running& r = running_[static_cast<size_t>(dialog)];
    // One slide per dialog: a new one replaces the one still moving it.
    if (r.coroutine.valid()) {
        StopCoroutine(r.coroutine);
    }
    r.state = in ? SlideState::In : SlideState::Out;
    r.coroutine = StartCoroutine(Slide(dialog, duration, in));
}

platform::Task DialogController::Slide(int dialog, float duration, bool in) {
    const Dialogs& d = allDialogs[static_cast<size_t>(dialog)];
    if (d.dialog != nullptr) {
        d.dialog->SetActive(true);
    }
    const platform::Vec2 hidden{0.0f, HiddenY(dialog)};
    const platform::Vec2 shown{0.0f, 0.0f};
    const float span = duration > 0.0f ? duration : 1e-3f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::smoothDeltaTime() / span;
        const float u = SlideEasing::Smooth(t);
        if (d.dialogHolder_animated != nullptr) {
            d.dialogHolder_animated->rect.anchoredPosition =
                in ? SlideEasing::Lerp(hidden, shown, u) : SlideEasing::Lerp(shown, hidden, u);
        }
        if (in) {
            SetBackground(d, openedAnotherDialog ? endColor : LerpColor(initColor, endColor, u));
        } else if (!openedAnotherDialog) {
            SetBackground(d, LerpColor(endColor, initColor, u));
        }
        co_await platform::NextFrame{};
    }
    Running& r = running_[static_cast<size_t>(dialog)];
    r.coroutine = {};
    if (in) {
        r.state = SlideState::Open;
    } else {
        r.state = SlideState::Hidden;
        ResetDialogPositions();
    }
    if (nextDialog == -1) {
        openedAnotherDialog = false;
    } else {
        int next = nextDialog;
        nextDialog = -1;
        StartSlide(next, activationTime, true);
    }
}
