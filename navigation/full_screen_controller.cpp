/*
 * Switches full screens by running a coroutine that moves the old panel out to the left while the
 * new one comes in from the right. A request passes through SetFullScreenActive or
 * SetGameplayScene into SlideTo, which sets header and footer first, animates, then updates the
 * active flags and lets PlaceAllScreens settle the panels. Slides can overlap, so they share a
 * running count and a list of incoming screens. Switching and the system back action stay off
 * until the last slide ends. Start has to run before any slide, since it measures the offsets.
 */
#include "navigation/full_screen_controller.h"

#include <algorithm>
#include <string>

#include "navigation/flow_calls.h"
#include "navigation/slide_easing.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "records/constants.h"

namespace {
constexpr int kSlideSound = 40;
}

void FullScreenController::Start() {
    // The offsets are measured once from this object's width: 1080 gives x = 1080 for the right,
    // -1080 for the left and 0 for the centre.
    const float width = gameObject()->Size().x;
    offset_right = {width, 0.0f};
    offset_left = {-width, 0.0f};
    offset_center = {0.0f, 0.0f};
    PlaceAllScreens();
    int start = ActiveScreen();
    // With no entry flagged active, header and footer follow screen 0. An empty list fails the
    // validity test below, and nothing is set.
    if (start < 0) {
        start = 0;
    }
    if (IsValidScreen(start)) {
        SetStaticFooter(start);
        SetStaticHeader(start);
    }
}

int FullScreenController::ActiveScreen() const {
    for (int i = 0; i < ScreenCount(); ++i) {
        // The flags change only after a slide's animation, so until then this still returns the
        // outgoing screen.
        if (fullScreens[static_cast<size_t>(i)].activeScreen) {
            return i;
        }
    }
    return -1;
}

bool FullScreenController::IsGameplayScreen(int screen) const {
    return IsValidScreen(screen) && fullScreens[static_cast<size_t>(screen)].isGamepalyUI;
}

bool FullScreenController::IsNativeAd(int screen) const {
    return IsValidScreen(screen) && fullScreens[static_cast<size_t>(screen)].isNative;
}

void FullScreenController::SetShown(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void FullScreenController::MoveScreen(int screen, platform::Vec2 position) {
    // The index is not checked here, so callers must pass a valid one.
    if (platform::GameObject* panel = fullScreens[static_cast<size_t>(screen)].fullScreen) {
        panel->rect.anchoredPosition = position;
    }
    if (mainBoard != nullptr && IsGameplayScreen(screen)) {
        mainBoard->rect.anchoredPosition = position;
    }
}

void FullScreenController::PlaceAllScreens() {
    for (int i = 0; i < ScreenCount(); ++i) {
        // A screen another slide is still bringing in stays where that slide has it.
        if (std::find(slideTargets_.begin(), slideTargets_.end(), i) != slideTargets_.end()) {
            continue;
        }
        FullScreens& entry = fullScreens[static_cast<size_t>(i)];
        if (entry.activeScreen) {
            MoveScreen(i, offset_center);
            SetShown(entry.fullScreen, true);
        } else {
            SetShown(entry.fullScreen, false);
            // Inactive panels wait at the right, where the next slide in begins.
            MoveScreen(i, offset_right);
        }
    }
}

void FullScreenController::SetFullScreenActive(int screen) {
    if (!IsValidScreen(screen)) {
        platform::Log::Error("SetFullScreenActive: no full screen " + std::to_string(screen));
        return;
    }
    // A refused request is not queued; the caller has to ask again.
    if (!allowSwitch) {
        platform::Log::Debug("SetFullScreenActive(" + std::to_string(screen) +
                             ") dropped: a slide is running");
        return;
    }
    StartCoroutine(SlideTo(screen, switchScreenTime));
}

void FullScreenController::SetGameplayScene() {
    for (int i = 0; i < ScreenCount(); ++i) {
        if (fullScreens[static_cast<size_t>(i)].isGamepalyUI) {
            // Does not look at allowSwitch, so this slide can overlap another one. That is why
            // running slides are counted and not just flagged.
            StartCoroutine(SlideTo(i, switchScreenTime));
            return;
        }
    }
    platform::Log::Error("Missing Gameplay Panel UI");
}

platform::Task FullScreenController::SlideTo(int screen, float duration) {
    // The count and the target are recorded before the first co_await, so another slide that
    // finishes meanwhile sees this one and leaves its panel alone.
    ++runningSlides_;
    slideTargets_.push_back(screen);
    allowSwitch = false;
    Constants::systemBackEnabled = false;
    FullScreens* target = &fullScreens[static_cast<size_t>(screen)];
    SetShown(target->fullScreen, true);
    SetStaticHeader(screen);
    SetStaticFooter(screen);

    const int old = ActiveScreen();
    const bool toGameplay = target->isGamepalyUI;
    if (toGameplay) {
        SetShown(mainBoard, true);
    }

    // Asking for the screen already active refreshes header and footer, without sound, animation
    // or waiting.
    if (old != screen) {
        co_await platform::EndOfFrame{};
        FlowCalls::PlaySound(kSlideSound);
        float t = 0.0f;
        // Keeps the division below valid for a zero or negative duration. With 0.4 s and 0.016 s
        // frames, t grows by 0.04 and the slide takes about 25 steps; with 1e-3 one such frame
        // ends it.
        const float span = duration > 0.0f ? duration : 1e-3f;
        while (t < 1.0f) {
            t += platform::Time::smoothDeltaTime() / span;
            const float u = SlideEasing::Smooth(t);
            // Fetched again after each wait, because a pointer into the vector would dangle if the
            // list were reallocated in between.
            target = &fullScreens[static_cast<size_t>(screen)];
            // An overlapping slide to the same screen may already have made it active; moving it
            // again would pull it away from the centre.
            if (!target->activeScreen) {
                MoveScreen(screen, SlideEasing::Lerp(offset_right, offset_center, u));
            }
            if (old >= 0) {
                MoveScreen(old, SlideEasing::Lerp(offset_center, offset_left, u));
            }
            co_await platform::NextFrame{};
        }
        // Exactly one screen is active afterwards, also when another slide ran meanwhile.
        for (int i = 0; i < ScreenCount(); ++i) {
            fullScreens[static_cast<size_t>(i)].activeScreen = i == screen;
        }
        // The board stays visible between two gameplay screens. An old value of -1 counts as no
        // gameplay screen.
        if (IsGameplayScreen(old) && !toGameplay) {
            SetShown(mainBoard, false);
        }
    }

    // Removes one entry only, as two slides may share a target. It must come before
    // PlaceAllScreens, which would otherwise skip this screen as still coming in.
    slideTargets_.erase(std::find(slideTargets_.begin(), slideTargets_.end(), screen));
    --runningSlides_;
    if (old != screen) {
        PlaceAllScreens();
    }
    // With two slides running, the first to finish lowers the count to 1 and leaves switching
    // locked; the second unlocks it.
    if (runningSlides_ == 0) {
        allowSwitch = true;
        Constants::systemBackEnabled = true;
    }
}

void FullScreenController::SetStaticHeader(int screen) {
    // An invalid number leaves the previous header as it was.
    if (!IsValidScreen(screen)) {
        return;
    }
    const FullScreens& e = fullScreens[static_cast<size_t>(screen)];
    SetShown(staticHeader, e.haveHeader);
    SetShown(settingsButtonRight, e.settingsButtonRight);
    SetShown(ballance, false);
    SetShown(ballanceGameplay, false);
    SetShown(homeButton, e.homeButton);
    SetShown(backButton, e.backButton);
    SetShown(settingsButton, e.settingsButton);
    SetShown(mainSudokuTitle, e.mainSudokuTitle);
    SetShown(dailyPuzzleTitle, e.dailyPuzzleTitle);
    SetShown(freeGiftTitle, e.freeGiftTitle);
    SetShown(shopTitle, e.shopTitle);
    SetShown(vanityTitle, e.vanityTitle);
    SetShown(adTitle, e.adTitle);
    SetShown(settingsTitle, e.settingsTitle);
}

void FullScreenController::SetStaticFooter(int screen) {
    if (!IsValidScreen(screen)) {
        return;
    }
    FullScreens& e = fullScreens[static_cast<size_t>(screen)];
    SetShown(shopButton, false);
    SetShown(spinnerButton, false);
    // Reads the flag before the block below may clear it.
    SetShown(bannerLine, e.buttonHolderActive && !Constants::gameStarted);
    SetShown(staticFooter, e.haveFooter);
    if (e.haveFooter) {
        if (e.nativeHolderActive || Constants::gameStarted) {
            // Written to the list entry itself, so the cleared flags persist for later visits to
            // this screen; nothing in this class sets them again.
            e.buttonHolderActive = false;
            e.nativeHolderActive = false;
        }
        SetShown(buttonHolder, e.buttonHolderActive);
    }
}

void FullScreenController::DelayHeaderAndFooterFirstTime() {
    // Uses screen 0 whichever screen is active, and does nothing when the list is empty.
    SetStaticHeader(0);
    SetStaticFooter(0);
}
