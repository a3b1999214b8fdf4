#pragma once

#include <string>

#include "host/app_list.h"

namespace platform {
class GameObject;
}

// One social network of the follow dialog.
struct FollowOptions {
    std::string name;
    platform::GameObject* followButton = nullptr;
    AppList appName = AppList::Facebook;
};
