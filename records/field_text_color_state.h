#pragma once

#include <cstdint>

// The colour state of a cell's digit. The numbers are stored with every saved snapshot.
enum class FieldTextColorState : std::int32_t {
    Normal = 0,
    InitiallySolved = 1,
    BoosterSolved = 2,  // has a colour; play never assigns it
    Selected = 3,
    Error = 4,
};
