#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// UTF-8 helpers for text layout. Malformed bytes decode as U+FFFD, one byte at a time, so a
// damaged text still draws (with a replacement mark) instead of stopping the layout.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at `offset` and advances `offset` past it.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static std::string Encode(char32_t codePoint);
};

}  // namespace frontend
