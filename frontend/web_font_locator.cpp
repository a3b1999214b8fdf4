// FontLocator in the browser: there is no fontconfig, only the faces the build packed. Their
// table, /fonts/fonts.txt, has one face a line:
//   family|weight|path|index|url
// `url` is empty for faces in the page's package; a face with a url (the CJK collections, tens
// of megabytes) is fetched into `path` the first time a text asks for its family.
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/font_locator.h"
#include "platform/log.h"

namespace frontend {
namespace {

struct PackedFace {
    std::string family;
    int weight = FontLocator::kRegular;
    std::string path;
    int index = 0;
    std::string url;
};

constexpr const char* kTable = "/fonts/fonts.txt";

std::vector<PackedFace>& Faces() {
    static std::vector<PackedFace> faces;
    return faces;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) {
            return fields;
        }
        start = bar + 1;
    }
}

bool SameFamily(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Starts fetching a packed face's file once; the page tells the game when it has arrived.
void Fetch(const PackedFace& face) {
    static std::vector<std::string> asked;
    if (std::find(asked.begin(), asked.end(), face.path) != asked.end()) {
        return;
    }
    asked.push_back(face.path);
    platform::Log::Debug("Fetching the font " + face.url);
    EM_ASM({ Module.sudokuFetchFont(UTF8ToString($0), UTF8ToString($1)); }, face.url.c_str(),
           face.path.c_str());
}

}  // namespace

FontLocator::FontLocator() {
    std::ifstream in(kTable);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = Split(line);
        if (f.size() != 5 || f[0].empty() || f[2].empty()) {
            continue;
        }
        PackedFace face;
        face.family = f[0];
        face.weight = std::atoi(f[1].c_str());
        face.path = f[2];
        face.index = std::atoi(f[3].c_str());
        face.url = f[4];
        Faces().push_back(std::move(face));
    }
    ok_ = !Faces().empty();
    if (!ok_) {
        platform::Log::Error(std::string("The page's font table ") + kTable + " is missing");
    }
}

FontLocator::~FontLocator() = default;

std::optional<FontFile> FontLocator::Find(std::string_view family, int weight) const {
    const PackedFace* best = nullptr;
    for (const PackedFace& face : Faces()) {
        if (SameFamily(face.family, family) &&
            (best == nullptr || std::abs(face.weight - weight) < std::abs(best->weight - weight))) {
            best = &face;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::exists(best->path, ec)) {
        if (!best->url.empty()) {
            Fetch(*best);
            arriving_ = true;
        }
        return std::nullopt;
    }
    return FontFile{best->path, best->index, std::string(family), best->weight};
}

std::optional<FontFile> FontLocator::ForCodePoint(char32_t, int) const {
    // The packed faces are all there is; the font set's chain already tried them.
    return std::nullopt;
}

}  // namespace frontend
