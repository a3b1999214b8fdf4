#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace frontend {

// A stretch of text drawn with one face of a fallback chain. Offsets are UTF-8 bytes.
struct FontRun {
    int face = 0;  // index into the chain
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const FontRun&) const = default;
};

// SDL_ttf draws one face at a time, so a text that mixes scripts is cut into runs by which face
// of the chain has each character: the first face that has it wins, except that combining
// marks stay with the character they sit on and spaces, digits and punctuation stay in the
// current run when its face has them (so "你好 世界" is one run, not three).
class FontRuns {
public:
    using HasGlyph = std::function<bool(int face, char32_t codePoint)>;

    static std::vector<FontRun> Split(std::string_view text, int faceCount, const HasGlyph& has);

    static bool IsCombining(char32_t cp);
    // Characters shared by every script: spaces, ASCII digits and punctuation.
    static bool IsCommon(char32_t cp);
    static bool IsCjk(char32_t cp);
    static bool IsThai(char32_t cp);
    static bool IsArabic(char32_t cp);
};

}  // namespace frontend
