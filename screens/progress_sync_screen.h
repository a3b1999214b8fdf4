#pragma once

#include <string_view>

#include "platform/component.h"

// The progress-sync screen. Saving to and loading from the cloud goes through a game service
// this host does not have; the two buttons only note the request.
class ProgressSyncScreen : public platform::Component {
public:
    void ToggleSaveProgressOnButtonClick() { Requested("save"); }
    void ToggleLoadProgressOnButtonClick() { Requested("load"); }

private:
    static void Requested(std::string_view what);
};
