#pragma once

#include <string_view>
#include <vector>

#include "host/app_list.h"
#include "host/external_app.h"
#include "platform/component.h"

// Which social apps the host has installed, checked once at scene start; the follow dialog
// orders its buttons by it. The host is asked "getLaunchIntentForPackage" with the package
// name: true means installed; a refusal or a failure means not installed.
class ExternalApplications : public platform::Component {
public:
    static constexpr std::string_view kLaunchIntentQuery = "getLaunchIntentForPackage";

    static inline ExternalApplications* _instance = nullptr;

    std::vector<ExternalApp> externalApps;

    // `installed` of the first entry for `selectedApp`, else of entry 0; false (logged) for
    // an empty list.
    bool IsAppInstalled(AppList selectedApp) const;
    void CheckInstalledApps();

    // The list the game ships with (package names of the eight apps).
    static std::vector<ExternalApp> DefaultApps();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
