#include "frontend/text_layout.h"

#include <algorithm>
#include <string_view>

#include "frontend/font_runs.h"
#include "frontend/thai_word_breaks.h"
#include "frontend/utf8.h"

namespace frontend {
namespace {

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Hangul writes spaces between words, so it breaks at spaces like Latin, not between syllables.
bool IsHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF);
}

// Characters between which a line may break without a space: Han, kana, CJK punctuation.
bool BreaksAround(char32_t cp) {
    return FontRuns::IsCjk(cp) && !IsHangul(cp);
}

// Japanese and Chinese never start a line with closing marks, small kana or the long-vowel
// mark, nor end one with an opening bracket.
bool MayNotStartLine(char32_t cp) {
    static constexpr std::u32string_view kNoStart =
        U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ、。，．・：；？！）」』】〕〉》…";
    return kNoStart.find(cp) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t cp) {
    static constexpr std::u32string_view kNoEnd = U"（「『【〔〈《";
    return kNoEnd.find(cp) != std::u32string_view::npos;
}

std::string TrimSpaces(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    std::size_t lead = 0;
    while (lead < s.size() && (s[lead] == ' ' || s[lead] == '\t')) {
        ++lead;
    }
    return s.substr(lead);
}

// Cuts one over-long segment into pieces that fit, between characters.
std::vector<std::string> CutWord(const std::string& word, float maxWidth,
                                 const TextLayout::Measure& measure) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        std::size_t start = i;
        Utf8::Next(word, i);
        // Keep following combining marks with their base character.
        while (i < word.size()) {
            std::size_t peek = i;
            char32_t next = Utf8::Next(word, peek);
            if (!FontRuns::IsCombining(next)) {
                break;
            }
            i = peek;
        }
        std::string glyph = word.substr(start, i - start);
        if (!piece.empty() && measure(piece + glyph) > maxWidth) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += glyph;
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

std::vector<std::string> TextLayout::Segments(std::string_view paragraph) {
    std::vector<std::string> segments;
    std::string current;
    // Thai words are found with a dictionary; between them a line may break.
    std::vector<std::size_t> thaiBreaks;
    std::size_t nextThaiBreak = 0;
    for (std::size_t i = 0; i < paragraph.size();) {
        if (FontRuns::IsThai(Utf8::Next(paragraph, i))) {
            thaiBreaks = ThaiWordBreaks::Find(paragraph);
            break;
        }
    }
    char32_t previous = 0;
    bool previousSpace = false;
    for (std::size_t i = 0; i < paragraph.size();) {
        std::size_t start = i;
        char32_t cp = Utf8::Next(paragraph, i);
        bool space = IsSpace(cp);
        bool breakBefore = false;
        if (!current.empty()) {
            if (previousSpace && !space) {
                breakBefore = true;
            } else if (!space && !FontRuns::IsCombining(cp) &&
                       (BreaksAround(cp) || BreaksAround(previous)) && !MayNotStartLine(cp) &&
                       !MayNotEndLine(previous)) {
                breakBefore = true;
            } else if (nextThaiBreak < thaiBreaks.size() && thaiBreaks[nextThaiBreak] == start) {
                breakBefore = true;
            }
        }
        while (nextThaiBreak < thaiBreaks.size() && thaiBreaks[nextThaiBreak] <= start) {
            ++nextThaiBreak;
        }
        if (breakBefore) {
            segments.push_back(std::move(current));
            current.clear();
        }
        current.append(paragraph.substr(start, i - start));
        previous = cp;
        previousSpace = space;
    }
    if (!current.empty()) {
        segments.push_back(std::move(current));
    }
    return segments;
}

std::vector<std::string> TextLayout::Wrap(std::string_view text, float maxWidth,
                                          const Measure& measure, bool rightToLeft) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('\n', begin);
        std::string_view paragraph = text.substr(
            begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
            lines.emplace_back(paragraph);
        } else {
            std::vector<std::string> segments = Segments(paragraph);
            if (rightToLeft) {
                std::reverse(segments.begin(), segments.end());
            }
            std::string line;
            auto join = [rightToLeft](const std::string& a, const std::string& b) {
                return rightToLeft ? b + a : a + b;
            };
            for (const std::string& segment : segments) {
                std::string candidate = join(line, segment);
                if (line.empty() || measure(TrimSpaces(candidate)) <= maxWidth) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(TrimSpaces(line));
                    line = segment;
                }
                if (measure(TrimSpaces(line)) > maxWidth) {
                    std::vector<std::string> pieces = CutWord(TrimSpaces(line), maxWidth, measure);
                    if (rightToLeft) {
                        std::reverse(pieces.begin(), pieces.end());
                    }
                    for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
                        lines.push_back(pieces[p]);
                    }
                    line = pieces.empty() ? std::string() : pieces.back();
                }
            }
            if (!line.empty() || lines.empty()) {
                lines.push_back(TrimSpaces(line));
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        begin = end + 1;
    }
    return lines;
}

}  // namespace frontend
