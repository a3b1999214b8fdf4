#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// Line breaking for labels: paragraphs split at line feeds, then words filled greedily into
// the width. Breaks are allowed after spaces, around Chinese and Japanese characters (except
// before closing marks, small kana and the long-vowel mark, or after opening brackets) and
// between Thai words (Thai writes no spaces between words); Korean breaks at spaces only. A word
// wider than the line is cut between characters, never before a combining mark.
//
// Right-to-left text arrives already in presentation (visual) order, so its first words are at
// the end of the string: lines are then filled from the end, and each line keeps its visual
// order.
class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // maxWidth <= 0: no wrapping (only line feeds break lines).
    static std::vector<std::string> Wrap(std::string_view text, float maxWidth,
                                         const Measure& measure, bool rightToLeft = false);
    // The break segments of one paragraph (each ends at a break opportunity).
    static std::vector<std::string> Segments(std::string_view paragraph);
};

}  // namespace frontend
