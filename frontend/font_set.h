#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/font_locator.h"
#include "frontend/font_runs.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend {

enum class FontRole { Regular, SemiBold, Bold, Icons };

// The game's faces, found with fontconfig: Noto Sans (regular, semi-bold, bold) for the standard
// family, Noto Sans Thai (or Loma) shaped as Thai, Noto Sans Arabic for pre-shaped Arabic drawn
// left to right, Noto Sans CJK opened only once a text needs a CJK character, and the
// "Material Icons" face for icons. Each face is opened once and set to the pixel size asked
// for: opening a CJK collection costs about a millisecond, changing a face's size next to
// nothing, and a best fit tries several sizes of every label.
class FontSet {
public:
    // Needs TTF_Init. Fails (nullptr, *error says which Debian package to install) when the
    // standard or the icon face cannot be found or opened.
    static std::unique_ptr<FontSet> Create(std::string* error);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // How much larger the Arabic faces draw than the size a label asks for.
    static constexpr float kArabicSizeScale = 1.2f;

    static FontRole RoleFromName(std::string_view font);
    // Faces tried, in order, for a text of this role (icons: only the icon face).
    std::vector<int> Chain(FontRole role);
    // The text cut into runs of the chain's faces; FontRun::face is a face id (not an index).
    std::vector<FontRun> Runs(std::string_view text, FontRole role);
    bool HasGlyph(int face, char32_t codePoint);
    // The face set to a pixel size (opened on first use); nullptr if it cannot be opened. The
    // font is the face's only one: it holds this size until the face is asked for another.
    TTF_Font* Font(int face, int pixelSize);
    // How far the face's lines reach above and below the baseline at the size `Font` last
    // set: the font's own ascent and descent, or, for a face whose marks the game never draws,
    // what its letters reach.
    struct LineExtent {
        int ascent = 0;
        int descent = 0;
    };
    LineExtent Extent(int face);
    int IconFace() const { return kIcons; }
    std::string FaceLabel(int face) const;

    bool cjkLoaded() const;
    // Faces that were missing are looked up again (the browser fetches the CJK ones late).
    void RetryMissing();
    int openFonts() const;

private:
    enum FaceId {
        kRegular,
        kSemiBold,
        kBold,
        kThai,
        kThaiBold,
        kArabic,
        kArabicBold,
        kCjk,
        kCjkBold,
        kCjkJapanese,
        kCjkJapaneseBold,
        kIcons,
        kFirstExtra
    };
    struct Face {
        std::string label;
        std::string package;
        std::vector<std::string> families;  // tried in order
        int weight = FontLocator::kRegular;
        const char* script = nullptr;  // HarfBuzz script tag set on the face
        bool forceLeftToRight = false;
        bool lazy = false;  // CJK: found and opened only when a CJK character needs it
        bool resolved = false;
        std::optional<FontFile> file;
        TTF_Font* font = nullptr;
        int size = 0;  // the pixel size `font` is set to
        bool warned = false;
        // Drawn this much larger than the size asked for, so its letters read as large as the
        // standard face's at the same size.
        float sizeScale = 1.0f;
        // The code points whose ink bounds the face's lines (empty: the font's own metrics).
        std::vector<std::pair<char32_t, char32_t>> lineLetters;
        std::map<int, LineExtent> extents;  // by pixel size, worked out once each
    };
    FontSet() = default;
    bool Resolve(Face& face);
    TTF_Font* Open(const Face& face, int pixelSize) const;
    // The face's font at whatever size it holds (glyph coverage does not depend on it).
    TTF_Font* Probe(int face);
    void AddFallbacksFor(std::string_view text, const std::vector<int>& chain);

    FontLocator locator_;
    std::vector<Face> faces_;
    std::vector<int> extras_;  // faces found by character, for text no chain face covers
    std::set<char32_t> uncovered_;
};

}  // namespace frontend
