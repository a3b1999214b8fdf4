#pragma once

#include <cstdint>
#include <string>

// One registered key: the key as written and the type code of its first write in the launch
// (1 = float, 2 = int, 3 = string).
struct PrefsPodatak {
    std::string key;
    std::int32_t tip = 0;

    bool operator==(const PrefsPodatak&) const = default;
};
