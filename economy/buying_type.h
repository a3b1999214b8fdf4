#pragma once

#include <cstdint>

// The shop's sections; the numbers are the ones the shop's controls and the host pass.
enum class BuyingType : std::int32_t { Hints = 0, Solutions = 1, Diamonds = 2 };
