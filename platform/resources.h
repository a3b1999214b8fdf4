#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Stored resources by path name relative to the resources folder ("Localization/Interface/
// Engleski", "Emoji/Emoji"). A path without an extension matches the first of ".txt", ".xml",
// ".json" or no extension. Providers serve whole families of virtual paths (the puzzle
// library serves "9x9/..." from its packed files).
class Resources {
public:
    using Provider = std::function<std::optional<std::string>(std::string_view path)>;

    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // A provider answers for every path starting with `prefix`; later ones win.
    static void AddProvider(std::string prefix, Provider provider);
    static void ClearProviders();
};

}  // namespace platform
