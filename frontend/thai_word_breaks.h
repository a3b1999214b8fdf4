#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace frontend {

// Where a line may break inside Thai text, which writes no spaces between words: libthai's
// dictionary word segmentation, so a wrapped Thai line never cuts a word.
class ThaiWordBreaks {
public:
    // Byte offsets into `text` (UTF-8) at which a word of a Thai stretch begins after
    // another Thai word; the start of each stretch is not included.
    static std::vector<std::size_t> Find(std::string_view text);

    ThaiWordBreaks() = delete;
};

}  // namespace frontend
