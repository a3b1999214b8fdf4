#pragma once

#include <bit>
#include <cstdint>

#include "puzzles/logic/bit_count.h"

namespace sudoku::logic {

// A set of cells of a 9x9 board: bit i of `low` is cell i (0..63), bit i of `high` is
// cell 64 + i (64..80).
struct CellSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    constexpr void Add(int cell) {
        if (cell < 64) {
            low |= 1ull << cell;
        } else {
            high |= 1ull << (cell - 64);
        }
    }
    constexpr void Remove(int cell) {
        if (cell < 64) {
            low &= ~(1ull << cell);
        } else {
            high &= ~(1ull << (cell - 64));
        }
    }
    constexpr bool Has(int cell) const {
        return cell < 64 ? (low >> cell) & 1 : (high >> (cell - 64)) & 1;
    }
    constexpr bool Empty() const { return (low | high) == 0; }
    constexpr int Count() const { return BitCount64(low) + BitCount64(high); }
    // Lowest cell of a non-empty set.
    constexpr int First() const {
        return low ? std::countr_zero(low) : 64 + std::countr_zero(high);
    }
    constexpr int PopFirst() {
        const int cell = First();
        Remove(cell);
        return cell;
    }

    constexpr CellSet operator&(const CellSet& o) const { return {low & o.low, high & o.high}; }
    constexpr CellSet operator|(const CellSet& o) const { return {low | o.low, high | o.high}; }
    constexpr CellSet operator-(const CellSet& o) const { return {low & ~o.low, high & ~o.high}; }
    constexpr CellSet& operator&=(const CellSet& o) { return *this = *this & o; }
    constexpr CellSet& operator|=(const CellSet& o) { return *this = *this | o; }
    constexpr bool operator==(const CellSet&) const = default;
};

}  // namespace sudoku::logic
