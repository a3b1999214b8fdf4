#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one table of the game's web pages that the host buttons open (rate, share, contact,
// privacy, more games and the follow links), keyed by the "MiscellaneousFunctions"
// parameter. Every address is checked before use: https only, a plain host name, and no
// character a shell or a browser's command line could misread. The game ships with no
// addresses; a build that has its pages configures them at start.
class HostLinks {
public:
    // The checked address for a page key; nullopt (logged) when the key is unknown or its
    // address fails the check.
    static std::optional<std::string> AddressFor(std::string_view page);
    // True when the page has a checked address (a button for it can open it).
    static bool IsConfigured(std::string_view page);
    // Replaces one page's address; refused (logged, false) when the address fails the check.
    static bool Configure(std::string_view page, std::string_view address);
    // Back to the addresses the game ships with (none).
    static void ResetToDefaults();

    static bool IsSafeHttpsAddress(std::string_view address);

    HostLinks() = delete;
};
