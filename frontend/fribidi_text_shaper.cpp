#include "frontend/fribidi_text_shaper.h"

#include <fribidi.h>

#include <vector>

#include "frontend/utf8.h"

namespace frontend {
namespace {

bool IsTashkeel(char32_t cp) {
    return (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670;
}

std::string ShapeLine(const std::vector<char32_t>& line) {
    if (line.empty()) {
        return {};
    }
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1, 0);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // log2vis reorders and applies Arabic joining and shaping (presentation forms).
    if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                        visual.data(), nullptr, nullptr, nullptr) == 0) {
        return Utf8::Encode(line);
    }
    std::vector<char32_t> out;
    out.reserve(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) {
        // Shaping may turn pairs into ligatures, leaving zero-width fillers behind.
        if (visual[i] != 0xFEFF && visual[i] != 0) {
            out.push_back(static_cast<char32_t>(visual[i]));
        }
    }
    return Utf8::Encode(out);
}

}  // namespace

namespace {

bool IsLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A digit inside a Latin name ("SDL2", "Noto2_x") stays as written: it is part of the name,
// not a number of the sentence.
bool InLatinName(const std::vector<char32_t>& cps, std::size_t i) {
    std::size_t begin = i;
    while (begin > 0 &&
           ((cps[begin - 1] >= '0' && cps[begin - 1] <= '9') || cps[begin - 1] == '_')) {
        --begin;
    }
    std::size_t end = i;
    while (end + 1 < cps.size() &&
           ((cps[end + 1] >= '0' && cps[end + 1] <= '9') || cps[end + 1] == '_')) {
        ++end;
    }
    return (begin > 0 && IsLatinLetter(cps[begin - 1])) ||
           (end + 1 < cps.size() && IsLatinLetter(cps[end + 1]));
}

}  // namespace

std::string FribidiTextShaper::ShapeRightToLeft(const std::string& logical) const {
    std::vector<char32_t> cps = Utf8::Decode(logical);
    std::string result;
    std::vector<char32_t> line;
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == '\n') {
            result += ShapeLine(line);
            if (i < cps.size()) {
                result += '\n';
            }
            line.clear();
            continue;
        }
        char32_t cp = cps[i];
        if (IsTashkeel(cp)) {
            continue;
        }
        if (cp >= '0' && cp <= '9' && !InLatinName(cps, i)) {
            cp = 0x0660 + (cp - '0');
        }
        line.push_back(cp);
    }
    return result;
}

}  // namespace frontend
