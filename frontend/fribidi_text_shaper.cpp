#include "frontend/fribidi_text_shaper.h"

#include <fribidi.h>

#include <vector>

#include "frontend/utf8.h"

namespace frontend {
namespace {

bool IsTashkeel(char32_t cp) { return (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670; }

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
        if (cp >= '0' && cp <= '9') {
            cp = 0x0660 + (cp - '0');
        }
        line.push_back(cp);
    }
    return result;
}

}  // namespace frontend
