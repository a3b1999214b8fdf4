#pragma once

#include <cstdint>

namespace sudoku::logic {

// Bit counts without relying on a popcount instruction: the library is built for CPUs
// without one, where std::popcount becomes a library call in the grader's hottest loops.
struct BitCountTable {
    std::uint8_t of9[512];
};

constexpr BitCountTable MakeBitCountTable() {
    BitCountTable t{};
    for (int m = 0; m < 512; ++m) {
        t.of9[m] = static_cast<std::uint8_t>((m & 1) + t.of9[m >> 1]);
    }
    return t;
}

inline constexpr BitCountTable kBitCount = MakeBitCountTable();

// Set bits of a digit or position mask (nine bits).
constexpr int BitCount9(unsigned mask) {
    return kBitCount.of9[mask & 0x1FF];
}

// Set bits of a 64-bit word (the classic shift-and-add count).
constexpr int BitCount64(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

}  // namespace sudoku::logic
