#include "frontend/font_runs.h"

#include "frontend/utf8.h"

namespace frontend {

bool FontRuns::IsCombining(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) ||  // combining diacritics
           (cp >= 0x0483 && cp <= 0x0489) ||  // Cyrillic
           (cp >= 0x0591 && cp <= 0x05BD) ||  // Hebrew points
           (cp >= 0x0610 && cp <= 0x061A) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
           (cp >= 0x06D6 && cp <= 0x06ED) ||                  // Arabic marks
           cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||  // Thai vowels above/below
           (cp >= 0x0E47 && cp <= 0x0E4E) ||                  // Thai tone marks
           (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE00 && cp <= 0xFE0F) ||  // selectors
           (cp >= 0xFE20 && cp <= 0xFE2F) || cp == 0x200C || cp == 0x200D ||
           (cp >= 0x3099 && cp <= 0x309A);  // kana voicing marks
}

bool FontRuns::IsCommon(char32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == '\t' || (cp >= 0x21 && cp <= 0x40) ||
           (cp >= 0x5B && cp <= 0x60) || (cp >= 0x7B && cp <= 0x7E) ||
           (cp >= 0x2000 && cp <= 0x206F);  // general punctuation
}

bool FontRuns::IsCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul Jamo
           (cp >= 0x2E80 && cp <= 0x2FDF) ||  // radicals
           (cp >= 0x3000 && cp <= 0x30FF) ||  // CJK punctuation, kana
           (cp >= 0x3100 && cp <= 0x31FF) ||  // bopomofo, Hangul compatibility, kana ext
           (cp >= 0x3200 && cp <= 0x4DBF) ||  // enclosed, compatibility, ext A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // unified ideographs
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF) ||  // Hangul
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||  // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // half and full width forms
           (cp >= 0x20000 && cp <= 0x3134F);  // ext B..
}

bool FontRuns::IsThai(char32_t cp) {
    return cp >= 0x0E00 && cp <= 0x0E7F;
}

bool FontRuns::IsArabic(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

std::vector<FontRun> FontRuns::Split(std::string_view text, int faceCount, const HasGlyph& has) {
    std::vector<FontRun> runs;
    if (text.empty() || faceCount <= 0) {
        return runs;
    }
    int current = -1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = Utf8::Next(text, i);
        int face = -1;
        if (current >= 0 && (IsCombining(cp) || cp == '\n' || (IsCommon(cp) && has(current, cp)))) {
            face = current;
        } else {
            for (int f = 0; f < faceCount; ++f) {
                if (has(f, cp)) {
                    face = f;
                    break;
                }
            }
            if (face < 0) {
                // Nobody has it: keep the run going (the face draws its missing-glyph box).
                face = current >= 0 ? current : 0;
            }
        }
        if (!runs.empty() && runs.back().face == face) {
            runs.back().end = i;
        } else {
            runs.push_back({face, start, i});
        }
        current = face;
    }
    return runs;
}

}  // namespace frontend
