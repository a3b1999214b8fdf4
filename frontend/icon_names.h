#pragma once

#include <optional>
#include <string_view>

namespace frontend {

// Material Design icon names ("undo", "lightbulb", ...) and their code points in the
// "Material Icons" font. A text drawn with the icon face may also give the code point itself:
// the character (U+E000..U+F8FF) or its hexadecimal form ("e166", "0xe166", "U+E166").
class IconNames {
public:
    static std::optional<char32_t> Lookup(std::string_view nameOrCodePoint);
    // Number of names the table knows (for diagnostics).
    static int Count();
    // The name at `index` (0..Count()-1), in table order.
    static std::string_view NameAt(int index);
};

}  // namespace frontend
