#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 alphabet, '=' padding).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: the length must be a multiple of 4, only the alphabet may appear, '=' only as
    // one or two final characters, and the unused bits of the last group must be zero.
    // Anything else yields nothing.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
