#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// A font file found by fontconfig (a collection file holds several faces: `index` picks one).
struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
    int weight = 0;  // fontconfig weight (80 regular, 180 semi-bold, 200 bold)
};

// Finds installed fonts through fontconfig, by family and weight or by a character they must
// have. Nothing is looked up by a fixed path.
class FontLocator {
public:
    static constexpr int kRegular = 80;
    static constexpr int kSemiBold = 180;
    static constexpr int kBold = 200;

    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    bool ok() const { return ok_; }
    // The face of exactly this family closest to `weight`; nullopt when the family is not
    // installed (fontconfig would otherwise hand back some other family).
    std::optional<FontFile> Find(std::string_view family, int weight) const;
    // Some installed face that has the character, preferring `weight`.
    std::optional<FontFile> ForCodePoint(char32_t codePoint, int weight) const;
    // True once Find has asked for a face that is still on its way (the browser fetches the
    // CJK faces only when a text needs them); never on the desktop.
    bool arriving() const { return arriving_; }

private:
    bool ok_ = false;
    mutable bool arriving_ = false;
};

}  // namespace frontend
