#include "frontend/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/utf8.h"

namespace frontend {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<double> Number(std::string_view s) {
    s = Trim(s);
    if (s.empty()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, bool (*isKnownKey)(const std::string&),
                                    Error* error) {
    Script script;
    int lineNumber = 0;
    std::size_t begin = 0;
    auto fail = [&](std::string message) -> std::optional<Script> {
        error->line = lineNumber;
        error->message = std::move(message);
        return std::nullopt;
    };
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        std::string_view raw =
            text.substr(begin, end == std::string_view::npos ? text.size() - begin : end - begin);
        begin = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::size_t space = line.find_first_of(" \t");
        std::string_view verb = line.substr(0, space);
        std::string_view rest =
            space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        ScriptStep step;
        step.line = lineNumber;
        if (verb == "wait") {
            std::optional<double> seconds = Number(rest);
            if (!seconds || *seconds < 0 || *seconds > 3600) {
                return fail("wait needs a number of seconds (0 to 3600)");
            }
            step.kind = ScriptStep::Kind::Wait;
            step.seconds = *seconds;
        } else if (verb == "key") {
            if (rest.empty()) {
                return fail("key needs a key name");
            }
            std::string_view name = rest;
            while (true) {
                if (StartsWithNoCase(name, "ctrl+") && name.size() > 5) {
                    step.ctrl = true;
                    name.remove_prefix(5);
                } else if (StartsWithNoCase(name, "shift+") && name.size() > 6) {
                    step.shift = true;
                    name.remove_prefix(6);
                } else {
                    break;
                }
            }
            step.kind = ScriptStep::Kind::Key;
            step.keyName = std::string(name);
            if (isKnownKey != nullptr && !isKnownKey(step.keyName)) {
                return fail("unknown key name \"" + Echo(step.keyName) + "\"");
            }
        } else if (verb == "click") {
            std::size_t gap = rest.find_first_of(" \t");
            std::optional<double> x =
                gap == std::string_view::npos ? std::nullopt : Number(rest.substr(0, gap));
            std::optional<double> y =
                gap == std::string_view::npos ? std::nullopt : Number(rest.substr(gap));
            if (!x || !y) {
                return fail("click needs two numbers: X Y");
            }
            if (*x < 0 || *x > 1080 || *y < 0 || *y > 1920) {
                return fail("click point is outside the 1080 x 1920 canvas");
            }
            step.kind = ScriptStep::Kind::Click;
            step.point = {static_cast<float>(*x), static_cast<float>(*y)};
        } else if (verb == "tap") {
            if (rest.empty()) {
                return fail("tap needs an object name");
            }
            step.kind = ScriptStep::Kind::Tap;
            step.object = std::string(rest);
        } else if (verb == "screenshot") {
            if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") {
                return fail("screenshot needs a file name ending in .png");
            }
            step.kind = ScriptStep::Kind::Screenshot;
            step.path = std::string(rest);
        } else if (verb == "windowshot") {
            if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") {
                return fail("windowshot needs a file name ending in .png");
            }
            step.kind = ScriptStep::Kind::WindowShot;
            step.path = std::string(rest);
        } else if (verb == "window") {
            std::size_t gap = rest.find_first_of(" \t");
            std::optional<double> w =
                gap == std::string_view::npos ? std::nullopt : Number(rest.substr(0, gap));
            std::optional<double> h =
                gap == std::string_view::npos ? std::nullopt : Number(rest.substr(gap));
            if (!w || !h || *w < 100 || *h < 100 || *w > 8192 || *h > 8192) {
                return fail("window needs two sizes from 100 to 8192: W H");
            }
            step.kind = ScriptStep::Kind::Window;
            step.width = static_cast<int>(*w);
            step.height = static_cast<int>(*h);
        } else if (verb == "quit") {
            if (!rest.empty()) {
                return fail("quit takes nothing after it");
            }
            step.kind = ScriptStep::Kind::Quit;
        } else {
            return fail(
                "unknown step \"" + Echo(verb) +
                "\" (expected wait, key, click, tap, screenshot, window, windowshot or quit)");
        }
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::string Script::Echo(std::string_view input) {
    constexpr int kMaxCharacters = 80;
    std::size_t offset = 0;
    for (int n = 0; n < kMaxCharacters && offset < input.size(); ++n) {
        Utf8::Next(input, offset);
    }
    if (offset >= input.size()) {
        return std::string(input);
    }
    return std::string(input.substr(0, offset)) + "\u2026";
}

std::optional<Script> Script::Load(const std::string& path, bool (*isKnownKey)(const std::string&),
                                   Error* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error->line = 0;
        error->message = path + " is a directory, not a script file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error->line = 0;
        error->message = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), isKnownKey, error);
}

}  // namespace frontend
