#include "frontend/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <cctype>

namespace frontend {
namespace {

bool SameFamily(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<FontFile> Match(FcPattern* pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match == nullptr) {
        return std::nullopt;
    }
    FontFile file;
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    int weight = 0;
    bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
    if (found) {
        file.path = reinterpret_cast<const char*>(path);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
            file.family = reinterpret_cast<const char*>(family);
        }
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
            file.index = index;
        }
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch) {
            file.weight = weight;
        }
    }
    // Collections name a family several ways ("Noto Sans CJK SC", "Noto Sans CJK JP", ...):
    // keep every name so Find can compare against all of them.
    if (found) {
        for (int i = 1; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            file.family += '\n';
            file.family += reinterpret_cast<const char*>(family);
        }
    }
    FcPatternDestroy(match);
    if (!found) {
        return std::nullopt;
    }
    return file;
}

}  // namespace

FontLocator::FontLocator() {
    ok_ = FcInit() == FcTrue;
}

FontLocator::~FontLocator() = default;  // fontconfig's global state lives until exit

std::optional<FontFile> FontLocator::Find(std::string_view family, int weight) const {
    if (!ok_) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    std::optional<FontFile> file = Match(pattern);
    FcPatternDestroy(pattern);
    if (!file) {
        return std::nullopt;
    }
    std::string_view names = file->family;
    bool same = false;
    while (!names.empty()) {
        std::size_t cut = names.find('\n');
        if (SameFamily(names.substr(0, cut), family)) {
            same = true;
            break;
        }
        names = cut == std::string_view::npos ? std::string_view() : names.substr(cut + 1);
    }
    if (!same) {
        return std::nullopt;
    }
    file->family = std::string(family);
    return file;
}

std::optional<FontFile> FontLocator::ForCodePoint(char32_t codePoint, int weight) const {
    if (!ok_) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, codePoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddBool(pattern, FC_COLOR, FcFalse);
    std::optional<FontFile> file = Match(pattern);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    if (file) {
        file->family = file->family.substr(0, file->family.find('\n'));
    }
    return file;
}

}  // namespace frontend
