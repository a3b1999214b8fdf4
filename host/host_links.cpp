#include "host/host_links.h"

#include <map>

#include "platform/log.h"

namespace {

// The game's pages. None has an address until the build configures one: a button for a page
// without one says it is not available here rather than opening a placeholder.
const std::map<std::string, std::string, std::less<>>& Defaults() {
    static const std::map<std::string, std::string, std::less<>> pages{
        {"MoreGames", ""},     {"Rate", ""},
        {"ContactUS", ""},     {"DefaultShare", ""},
        {"PrivacyPolicy", ""}, {"FacebookFollow", ""},
        {"TwitterFollow", ""}, {"InstagramFollow", ""},
        {"ViberFollow", ""},   {"OkFollow", ""},
        {"VkFollow", ""},      {"TelegramFollow", ""},
        {"LineFollow", ""},
    };
    return pages;
}

std::map<std::string, std::string, std::less<>>& Table() {
    static std::map<std::string, std::string, std::less<>> table = Defaults();
    return table;
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

// Path, query and fragment: the unreserved and the harmless reserved characters of an
// address. Quotes, spaces, backslashes, angle brackets, backticks, '$', ';' and '|' are out,
// so the address can never turn into more than one argument or a command.
bool IsPathChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case '/':
        case '?':
        case '#':
        case '=':
        case '&':
        case '%':
        case '+':
        case ':':
        case '@':
        case ',':
            return true;
        default:
            return false;
    }
}

}  // namespace

bool HostLinks::IsSafeHttpsAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    constexpr std::size_t kMaxLength = 2048;
    if (address.size() > kMaxLength || !address.starts_with(kScheme)) {
        return false;
    }
    std::string_view rest = address.substr(kScheme.size());
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    std::string_view tail =
        hostEnd == std::string_view::npos ? std::string_view{} : rest.substr(hostEnd);
    std::string_view port;
    if (std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty() || port.size() > 5) {
            return false;
        }
        for (char c : port) {
            if (c < '0' || c > '9') {
                return false;
            }
        }
    }
    // A plain dotted name: no user part, no empty labels, no leading or trailing dot or dash.
    if (host.empty() || host.find('.') == std::string_view::npos || host.front() == '.' ||
        host.back() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : host) {
        if (!IsHostChar(c)) {
            return false;
        }
    }
    for (char c : tail) {
        if (!IsPathChar(c)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> HostLinks::AddressFor(std::string_view page) {
    auto it = Table().find(page);
    if (it == Table().end()) {
        platform::Log::Error("HostLinks: no page configured for \"" + std::string(page) + "\"");
        return std::nullopt;
    }
    if (it->second.empty()) {
        platform::Log::Debug("HostLinks: \"" + std::string(page) + "\" has no address here");
        return std::nullopt;
    }
    if (!IsSafeHttpsAddress(it->second)) {
        platform::Log::Error("HostLinks: refused the address of \"" + std::string(page) + "\"");
        return std::nullopt;
    }
    return it->second;
}

bool HostLinks::IsConfigured(std::string_view page) {
    auto it = Table().find(page);
    return it != Table().end() && !it->second.empty() && IsSafeHttpsAddress(it->second);
}

bool HostLinks::Configure(std::string_view page, std::string_view address) {
    if (page.empty() || !IsSafeHttpsAddress(address)) {
        platform::Log::Error("HostLinks: refused address for \"" + std::string(page) +
                             "\": " + std::string(address.substr(0, 200)));
        return false;
    }
    Table()[std::string(page)] = std::string(address);
    return true;
}

void HostLinks::ResetToDefaults() {
    Table() = Defaults();
}
