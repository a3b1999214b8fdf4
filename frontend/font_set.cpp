#include "frontend/font_set.h"

#include <cmath>

#include <SDL_ttf.h>

#include <algorithm>

#include "frontend/utf8.h"
#include "platform/log.h"

namespace frontend {

using platform::Log;

namespace {
constexpr int kProbeSize = 16;
constexpr int kMaxExtras = 8;

bool HasKana(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Utf8::Next(text, i);
        if (cp >= 0x3040 && cp <= 0x30FF) {
            return true;
        }
    }
    return false;
}
}  // namespace

std::unique_ptr<FontSet> FontSet::Create(std::string* error) {
    std::unique_ptr<FontSet> set(new FontSet());
    if (!set->locator_.ok()) {
        if (error != nullptr) {
            *error = "fontconfig could not start; install the Debian package fontconfig";
        }
        return nullptr;
    }
    auto face = [](std::string label, std::string package, std::vector<std::string> families,
                   int weight) {
        Face f;
        f.label = std::move(label);
        f.package = std::move(package);
        f.families = std::move(families);
        f.weight = weight;
        return f;
    };
    set->faces_.resize(kFirstExtra);
    set->faces_[kRegular] =
        face("Noto Sans", "fonts-noto-core", {"Noto Sans", "Noto Sans UI"}, FontLocator::kRegular);
    set->faces_[kSemiBold] = face("Noto Sans SemiBold", "fonts-noto-core",
                                  {"Noto Sans", "Noto Sans UI"}, FontLocator::kSemiBold);
    set->faces_[kBold] = face("Noto Sans Bold", "fonts-noto-core", {"Noto Sans", "Noto Sans UI"},
                              FontLocator::kBold);
    set->faces_[kThai] =
        face("Noto Sans Thai", "fonts-noto-core (or fonts-tlwg-loma)",
             {"Noto Sans Thai", "Noto Sans Thai UI", "Loma"}, FontLocator::kRegular);
    set->faces_[kThaiBold] =
        face("Noto Sans Thai Bold", "fonts-noto-core (or fonts-tlwg-loma)",
             {"Noto Sans Thai", "Noto Sans Thai UI", "Loma"}, FontLocator::kBold);
    set->faces_[kArabic] = face("Noto Sans Arabic", "fonts-noto-core",
                                {"Noto Sans Arabic", "Noto Sans Arabic UI", "Noto Naskh Arabic"},
                                FontLocator::kRegular);
    set->faces_[kArabicBold] =
        face("Noto Sans Arabic Bold", "fonts-noto-core",
             {"Noto Sans Arabic", "Noto Sans Arabic UI", "Noto Naskh Arabic"}, FontLocator::kBold);
    set->faces_[kCjk] =
        face("Noto Sans CJK", "fonts-noto-cjk",
             {"Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"}, FontLocator::kRegular);
    set->faces_[kCjkBold] =
        face("Noto Sans CJK Bold", "fonts-noto-cjk",
             {"Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"}, FontLocator::kBold);
    // Japanese text (it has kana) takes the Japanese glyph forms of the shared characters.
    set->faces_[kCjkJapanese] =
        face("Noto Sans CJK JP", "fonts-noto-cjk", {"Noto Sans CJK JP", "Noto Sans CJK SC"},
             FontLocator::kRegular);
    set->faces_[kCjkJapaneseBold] =
        face("Noto Sans CJK JP Bold", "fonts-noto-cjk", {"Noto Sans CJK JP", "Noto Sans CJK SC"},
             FontLocator::kBold);
    set->faces_[kIcons] = face("Material Icons", "fonts-material-design-icons-iconfont",
                               {"Material Icons"}, FontLocator::kRegular);
    set->faces_[kThai].script = "Thai";
    set->faces_[kThaiBold].script = "Thai";
    set->faces_[kArabic].forceLeftToRight = true;
    set->faces_[kArabicBold].forceLeftToRight = true;
    // Arabic letters sit on a lower band than Latin lower case (a medial seen's teeth are about
    // two thirds of Noto Sans's x-height), so Arabic set at the Latin size reads small.
    set->faces_[kArabic].sizeScale = kArabicSizeScale;
    set->faces_[kArabicBold].sizeScale = kArabicSizeScale;
    // Noto Sans Arabic's ascent and descent leave room for stacked vowel marks, twice a Latin
    // line; the shaper drops those marks, so a line is as tall as the letters, digits and
    // punctuation it can hold.
    const std::vector<std::pair<char32_t, char32_t>> arabicLetters = {
        {0x060C, 0x060C}, {0x061B, 0x061F}, {0x0621, 0x064A}, {0x0660, 0x066C}, {0xFE80, 0xFEFC}};
    set->faces_[kArabic].lineLetters = arabicLetters;
    set->faces_[kArabicBold].lineLetters = arabicLetters;
    set->faces_[kCjk].lazy = true;
    set->faces_[kCjkBold].lazy = true;
    set->faces_[kCjkJapanese].lazy = true;
    set->faces_[kCjkJapaneseBold].lazy = true;

    for (int id : {static_cast<int>(kRegular), static_cast<int>(kIcons)}) {
        Face& f = set->faces_[static_cast<std::size_t>(id)];
        if (!set->Resolve(f) || set->Probe(id) == nullptr) {
            if (error != nullptr) {
                *error = "the font \"" + f.label + "\" is missing; install the Debian package " +
                         f.package + " (apt-get install " + f.package + ")";
            }
            return nullptr;
        }
    }
    return set;
}

FontSet::~FontSet() {
    for (Face& f : faces_) {
        if (f.font != nullptr) {
            TTF_CloseFont(f.font);
        }
    }
}

int FontSet::openFonts() const {
    return static_cast<int>(std::count_if(faces_.begin(), faces_.end(),
                                          [](const Face& f) { return f.font != nullptr; }));
}

FontRole FontSet::RoleFromName(std::string_view font) {
    if (font == "bold") {
        return FontRole::Bold;
    }
    if (font == "semibold" || font == "semi-bold") {
        return FontRole::SemiBold;
    }
    if (font == "icons") {
        return FontRole::Icons;
    }
    return FontRole::Regular;
}

bool FontSet::Resolve(Face& face) {
    if (face.resolved) {
        return face.file.has_value();
    }
    face.resolved = true;
    for (const std::string& family : face.families) {
        face.file = locator_.Find(family, face.weight);
        if (face.file) {
            break;
        }
    }
    if (!face.file) {
        if (locator_.arriving()) {
            Log::Debug("Font \"" + face.label + "\" is on its way");
            return false;
        }
        Log::Error("Font \"" + face.label + "\" not found; install the Debian package " +
                   face.package);
        return false;
    }
    if (face.weight == FontLocator::kSemiBold && face.file->weight != FontLocator::kSemiBold) {
        // No semi-bold face installed (fonts-noto-extra has one): the nearest weight stands in.
        Log::Debug("No semi-bold face of " + face.file->family + "; using weight " +
                   std::to_string(face.file->weight));
    }
    return true;
}

TTF_Font* FontSet::Open(const Face& face, int pixelSize) const {
    TTF_Font* font = TTF_OpenFontIndex(face.file->path.c_str(), pixelSize, face.file->index);
    if (font == nullptr) {
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (face.script != nullptr) {
        TTF_SetFontScriptName(font, face.script);
    }
    if (face.forceLeftToRight) {
        // The game hands over Arabic already joined and in display order.
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    }
    return font;
}

TTF_Font* FontSet::Probe(int id) {
    if (id < 0 || id >= static_cast<int>(faces_.size())) {
        return nullptr;
    }
    Face& face = faces_[static_cast<std::size_t>(id)];
    if (face.font != nullptr) {
        return face.font;
    }
    if (face.warned || !Resolve(face)) {
        return nullptr;
    }
    face.font = Open(face, kProbeSize);
    face.size = kProbeSize;
    if (face.font == nullptr && !face.warned) {
        face.warned = true;
        Log::Error("Font file " + face.file->path + " cannot be opened: " + TTF_GetError() +
                   "; reinstall the Debian package " + face.package);
    }
    return face.font;
}

bool FontSet::HasGlyph(int id, char32_t cp) {
    if (id < 0 || id >= static_cast<int>(faces_.size())) {
        return false;
    }
    if (faces_[static_cast<std::size_t>(id)].lazy && !FontRuns::IsCjk(cp)) {
        return false;
    }
    TTF_Font* probe = Probe(id);
    return probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(cp)) != 0;
}

void FontSet::RetryMissing() {
    for (Face& face : faces_) {
        if (face.resolved && !face.file) {
            face.resolved = false;
        }
    }
    uncovered_.clear();
}

bool FontSet::cjkLoaded() const {
    return faces_[kCjk].font != nullptr || faces_[kCjkBold].font != nullptr ||
           faces_[kCjkJapanese].font != nullptr || faces_[kCjkJapaneseBold].font != nullptr;
}

std::string FontSet::FaceLabel(int face) const {
    if (face < 0 || face >= static_cast<int>(faces_.size())) {
        return {};
    }
    return faces_[static_cast<std::size_t>(face)].label;
}

std::vector<int> FontSet::Chain(FontRole role) {
    std::vector<int> chain;
    switch (role) {
        case FontRole::Regular:
            chain = {kRegular, kThai, kArabic, kCjk};
            break;
        case FontRole::SemiBold:
            chain = {kSemiBold, kRegular, kThaiBold, kArabicBold, kCjkBold};
            break;
        case FontRole::Bold:
            chain = {kBold, kRegular, kThaiBold, kArabicBold, kCjkBold};
            break;
        case FontRole::Icons:
            return {kIcons};
    }
    // A missing bold or script face falls through to the next one that has the glyph.
    chain.insert(chain.end(), extras_.begin(), extras_.end());
    return chain;
}

void FontSet::AddFallbacksFor(std::string_view text, const std::vector<int>& chain) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = Utf8::Next(text, i);
        if (cp < 0x20 || cp == ' ' || FontRuns::IsCombining(cp) || uncovered_.count(cp) != 0) {
            continue;
        }
        bool covered = false;
        for (int f : chain) {
            if (HasGlyph(f, cp)) {
                covered = true;
                break;
            }
        }
        for (int f : extras_) {
            covered = covered || HasGlyph(f, cp);
        }
        if (covered) {
            continue;
        }
        if (FontRuns::IsCjk(cp) && !faces_[kCjk].file && !locator_.arriving()) {
            Log::Error("No CJK font for this text; install the Debian package fonts-noto-cjk");
        }
        std::optional<FontFile> file = locator_.ForCodePoint(cp, FontLocator::kRegular);
        bool added = false;
        if (file && static_cast<int>(extras_.size()) < kMaxExtras) {
            bool known = false;
            for (const Face& f : faces_) {
                known =
                    known || (f.file && f.file->path == file->path && f.file->index == file->index);
            }
            if (!known) {
                Face extra;
                extra.label = file->family;
                extra.package = "fonts-noto-core";
                extra.resolved = true;
                extra.file = file;
                faces_.push_back(std::move(extra));
                int id = static_cast<int>(faces_.size()) - 1;
                if (HasGlyph(id, cp)) {
                    extras_.push_back(id);
                    added = true;
                    Log::Debug("Font fallback for U+" + std::to_string(static_cast<unsigned>(cp)) +
                               ": " + file->family);
                }
            }
        }
        if (!added) {
            uncovered_.insert(cp);
        }
    }
}

std::vector<FontRun> FontSet::Runs(std::string_view text, FontRole role) {
    std::vector<int> chain = Chain(role);
    if (role != FontRole::Icons) {
        AddFallbacksFor(text, chain);
        chain = Chain(role);
    }
    if (role != FontRole::Icons && HasKana(text)) {
        for (int& face : chain) {
            face = face == kCjk ? kCjkJapanese : face == kCjkBold ? kCjkJapaneseBold : face;
        }
    }
    std::vector<FontRun> runs =
        FontRuns::Split(text, static_cast<int>(chain.size()), [&](int index, char32_t cp) {
            return HasGlyph(chain[static_cast<std::size_t>(index)], cp);
        });
    for (FontRun& run : runs) {
        run.face = chain[static_cast<std::size_t>(run.face)];
    }
    return runs;
}

TTF_Font* FontSet::Font(int id, int pixelSize) {
    if (id < 0 || id >= static_cast<int>(faces_.size()) || pixelSize <= 0) {
        return nullptr;
    }
    TTF_Font* font = Probe(id);
    if (font == nullptr) {
        return nullptr;
    }
    Face& face = faces_[static_cast<std::size_t>(id)];
    pixelSize =
        std::min(std::max(1, static_cast<int>(std::lround(pixelSize * face.sizeScale))), 1024);
    if (face.size != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            Log::Error("Font " + face.label + " cannot be set to " + std::to_string(pixelSize) +
                       " px: " + TTF_GetError());
            return nullptr;
        }
        face.size = pixelSize;
    }
    return font;
}

FontSet::LineExtent FontSet::Extent(int id) {
    if (id < 0 || id >= static_cast<int>(faces_.size())) {
        return {};
    }
    Face& face = faces_[static_cast<std::size_t>(id)];
    TTF_Font* font = face.font;
    if (font == nullptr) {
        return {};
    }
    if (face.lineLetters.empty()) {
        return {TTF_FontAscent(font), -TTF_FontDescent(font)};
    }
    auto [it, fresh] = face.extents.try_emplace(face.size);
    if (fresh) {
        LineExtent e;
        for (const auto& [first, last] : face.lineLetters) {
            for (char32_t c = first; c <= last; ++c) {
                int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
                if (TTF_GlyphIsProvided32(font, c) &&
                    TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
                    e.ascent = std::max(e.ascent, maxy);
                    e.descent = std::max(e.descent, -miny);
                }
            }
        }
        // A pixel either side for antialiasing.
        it->second = {std::min(e.ascent + 1, TTF_FontAscent(font)),
                      std::min(e.descent + 1, -TTF_FontDescent(font))};
    }
    return it->second;
}

}  // namespace frontend
