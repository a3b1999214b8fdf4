// ThaiWordBreaks in the browser: the web build carries no libthai or its dictionary, so Thai
// lines break between letters, as on a desktop without libthai-data.
#include "frontend/thai_word_breaks.h"
#include "platform/log.h"

namespace frontend {

std::vector<std::size_t> ThaiWordBreaks::Find(std::string_view) {
    static const bool noted = [] {
        platform::Log::Debug(
            "Thai word breaking is off in the browser; Thai lines break between "
            "letters");
        return true;
    }();
    (void)noted;
    return {};
}

}  // namespace frontend
