#pragma once

#include "localization/interface_text_id.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

// A short notice over whatever screen shows ("Not available on this computer", "Copied to the
// clipboard"): it fades in near the bottom, stays a moment and fades out by itself. It takes
// no input, so the screen under it stays usable. One in the scene, on the object "Notice";
// any screen calls the static Show functions, which are skipped (logged) without it.
class NoticeToast : public platform::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShowSeconds = 2.2f;

    static inline NoticeToast* _instance = nullptr;

    // The pill that shows and fades; its label shows the text.
    platform::GameObject* pill = nullptr;
    platform::GameObject* label = nullptr;

    // Shows interface text `id`; a second notice replaces the first and starts over.
    static void Show(InterfaceTextId id);
    // The one notice for a host button this computer cannot carry out (a page the build has
    // no address for, a video, a store).
    static void ShowNotAvailableHere();

    // What shows now (none when hidden), for tests.
    static bool Showing(InterfaceTextId id);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Present(InterfaceTextId id);
    void SetAlpha(float alpha);

    float shownFor_ = 0.0f;
    bool showing_ = false;
    InterfaceTextId current_ = InterfaceTextId::AppTitle;
};
