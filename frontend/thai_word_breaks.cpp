#include "frontend/thai_word_breaks.h"

#include <thai/thbrk.h>
#include <thai/thwchar.h>

#include <memory>

#include "frontend/font_runs.h"
#include "frontend/utf8.h"
#include "platform/log.h"

namespace frontend {
namespace {

struct BreakerDeleter {
    void operator()(ThBrk* brk) const { th_brk_delete(brk); }
};

// The dictionary is loaded once, on the first Thai text that needs wrapping.
ThBrk* Breaker() {
    static std::unique_ptr<ThBrk, BreakerDeleter> breaker = [] {
        std::unique_ptr<ThBrk, BreakerDeleter> made(th_brk_new(nullptr));
        if (!made) {
            platform::Log::Error(
                "Thai word breaking is unavailable (libthai's dictionary is missing; install "
                "the Debian package libthai-data); Thai lines break between letters");
        }
        return made;
    }();
    return breaker.get();
}

void BreakRun(const std::vector<thchar_t>& run, const std::vector<std::size_t>& offsets,
              std::vector<std::size_t>& out) {
    if (run.size() < 2) {
        return;
    }
    ThBrk* brk = Breaker();
    if (brk == nullptr) {
        return;
    }
    std::vector<thchar_t> text(run);
    text.push_back(0);
    std::vector<int> positions(run.size());
    const int found = th_brk_find_breaks(brk, text.data(), positions.data(), positions.size());
    for (int k = 0; k < found; ++k) {
        const int at = positions[static_cast<std::size_t>(k)];
        if (at > 0 && static_cast<std::size_t>(at) < run.size()) {
            out.push_back(offsets[static_cast<std::size_t>(at)]);
        }
    }
}

}  // namespace

std::vector<std::size_t> ThaiWordBreaks::Find(std::string_view text) {
    std::vector<std::size_t> breaks;
    std::vector<thchar_t> run;         // the current Thai stretch in TIS-620
    std::vector<std::size_t> offsets;  // byte offset of each of its characters
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = Utf8::Next(text, i);
        const thchar_t tis =
            FontRuns::IsThai(cp) ? th_uni2tis(static_cast<thwchar_t>(cp)) : thchar_t{0};
        if (tis != 0 && tis != THCHAR_ERR) {
            run.push_back(tis);
            offsets.push_back(start);
            continue;
        }
        BreakRun(run, offsets, breaks);
        run.clear();
        offsets.clear();
    }
    BreakRun(run, offsets, breaks);
    return breaks;
}

}  // namespace frontend
