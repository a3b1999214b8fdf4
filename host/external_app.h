#pragma once

#include <string>

#include "host/app_list.h"

namespace platform {
class GameObject;
}

// One entry of ExternalApplications' list.
struct ExternalApp {
    std::string appName;
    AppList extApp = AppList::Facebook;
    std::string appBundle_Android;
    std::string appBundle_IOS;
    bool installed = false;
    platform::GameObject* followButton = nullptr;
};
