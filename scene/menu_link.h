#pragma once

#include <functional>

#include "localization/interface_text_id.h"

// One entry of a menu's list of places to go: the part of its object's name, its icon, its text
// and what a click on it does.
struct MenuLink {
    const char* id = "";
    const char* icon = "";
    InterfaceTextId label{};
    std::function<void()> onClick;
};
