#pragma once

#include <optional>
#include <string>
#include <string_view>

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

    // Loads and parses resource `path`, then takes text `index`.
    static Lookup TextAt(std::string_view path, int index);

    LocalizedTextFile() = delete;
};
