#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills a translated pattern: "{0}", "{1}"... stand for the arguments in the order the
// language needs them ("{0}, {1} {2}" in English, "{2}{1}日 {0}" in Chinese). A placeholder
// without an argument is left as written.
class TextFormat {
public:
    static std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

    TextFormat() = delete;
};
