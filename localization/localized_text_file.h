#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A localized text file: one XML document whose root's children are the texts, numbered from
// 0 in document order. Element names and attributes carry no meaning.
class LocalizedTextFile {
public:
    enum class Status { Ok, MissingFile, BadXml, PastEnd };

    struct Lookup {
        Status status = Status::Ok;
        std::string text;   // the inner text, as written
        int textCount = 0;  // texts in the file (when it parsed)
    };

    struct Contents {
        Status status = Status::Ok;  // Ok, MissingFile or BadXml
        std::vector<std::string> texts;
    };

    // Loads and parses resource `path`, then takes text `index`.
    static Lookup TextAt(std::string_view path, int index);
    // Loads and parses resource `path` once and gives every text in order.
    static Contents All(std::string_view path);
    // Every text of a file's content.
    static Contents Parse(std::string_view content);
    // Resource `path` parsed once and kept (a missing or broken file too, so it is not read
    // again); later calls with the same resources folder cost a map lookup.
    static std::shared_ptr<const Contents> Cached(std::string_view path);
    // Forgets every kept file (after the files changed on disk).
    static void ClearCache();

    LocalizedTextFile() = delete;
};
