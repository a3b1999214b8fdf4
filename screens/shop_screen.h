#pragma once

#include "platform/component.h"

// The shop screen; what it sells and the buying belong to the shop controller.
class ShopScreen : public platform::Component {};
