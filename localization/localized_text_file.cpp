#include "localization/localized_text_file.h"

#include <pugixml.hpp>

#include <string>
#include <unordered_map>

#include "platform/resources.h"

namespace {

// The concatenated text content of a node, nested elements included, in document order.
std::string InnerText(const pugi::xml_node& node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return node.value();
    }
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        text += InnerText(child);
    }
    return text;
}

}  // namespace

LocalizedTextFile::Lookup LocalizedTextFile::TextAt(std::string_view path, int index) {
    Lookup result;
    std::optional<std::string> content = platform::Resources::LoadText(path);
    if (!content) {
        result.status = Status::MissingFile;
        return result;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(content->data(), content->size());
    pugi::xml_node root = document.first_child();
    if (!parsed || !root) {
        result.status = Status::BadXml;
        return result;
    }
    int n = 0;
    pugi::xml_node found;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling(), ++n) {
        if (n == index) {
            found = child;
        }
    }
    result.textCount = n;
    if (index < 0 || !found) {
        result.status = Status::PastEnd;
        return result;
    }
    result.text = InnerText(found);
    return result;
}

LocalizedTextFile::Contents LocalizedTextFile::All(std::string_view path) {
    std::optional<std::string> content = platform::Resources::LoadText(path);
    if (!content) {
        Contents result;
        result.status = Status::MissingFile;
        return result;
    }
    return Parse(*content);
}

LocalizedTextFile::Contents LocalizedTextFile::Parse(std::string_view content) {
    Contents result;
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size());
    pugi::xml_node root = document.first_child();
    if (!parsed || !root) {
        result.status = Status::BadXml;
        return result;
    }
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        result.texts.push_back(InnerText(child));
    }
    return result;
}

namespace {

// Looks keys up by string_view without building a string.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct CacheState {
    std::string root;  // the resources folder the kept files came from
    std::unordered_map<std::string, std::shared_ptr<const LocalizedTextFile::Contents>, PathHash,
                       std::equal_to<>>
        files;
};

CacheState& Cache() {
    static CacheState state;
    return state;
}

}  // namespace

std::shared_ptr<const LocalizedTextFile::Contents> LocalizedTextFile::Cached(
    std::string_view path) {
    CacheState& cache = Cache();
    const std::filesystem::path& root = platform::Resources::Root();
    if (root.native() != cache.root) {
        // Another resources folder: the kept files describe the old one.
        cache.files.clear();
        cache.root = root.native();
    }
    auto found = cache.files.find(path);
    if (found != cache.files.end()) {
        return found->second;
    }
    auto parsed = std::make_shared<const Contents>(All(path));
    cache.files.emplace(std::string(path), parsed);
    return parsed;
}

void LocalizedTextFile::ClearCache() {
    Cache().files.clear();
}
