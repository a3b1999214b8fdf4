#include "screens/progress_notice.h"

#include "platform/game_object.h"
#include "platform/services.h"

void ProgressNotice::Start() {
    if (platform::Services::settings().keepsProgress()) {
        gameObject()->SetActive(false);
        return;
    }
    Invoke("Dismiss", kShownSeconds, [this] { Dismiss(); });
}

void ProgressNotice::Dismiss() {
    CancelInvoke("Dismiss");
    gameObject()->SetActive(false);
}
