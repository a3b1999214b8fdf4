#include "platform/resources.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

struct ResourceState {
    std::filesystem::path root = SUDOKU_RESOURCE_DIR;
    std::vector<std::pair<std::string, Resources::Provider>> providers;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Rejects absolute paths and ".." so a path name can never leave the resources folder.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::filesystem::path p{std::string(path)};
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> FindFile(std::string_view path) {
    if (!IsSafe(path)) {
        Log::Error("Resource path rejected: " + std::string(path));
        return std::nullopt;
    }
    std::filesystem::path base = State().root / std::string(path);
    std::error_code ec;
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) {
        return base;
    }
    for (const char* ext : {".txt", ".xml", ".json", ""}) {
        std::filesystem::path candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    for (auto it = State().providers.rbegin(); it != State().providers.rend(); ++it) {
        if (path.substr(0, it->first.size()) == it->first) {
            return it->second(path);
        }
    }
    auto file = FindFile(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resource could not be read: " + file->string());
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Resources::Exists(std::string_view path) {
    for (auto it = State().providers.rbegin(); it != State().providers.rend(); ++it) {
        if (path.substr(0, it->first.size()) == it->first) {
            return it->second(path).has_value();
        }
    }
    return FindFile(path).has_value();
}

std::filesystem::path Resources::Root() {
    return State().root;
}
void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
}

void Resources::AddProvider(std::string prefix, Provider provider) {
    State().providers.emplace_back(std::move(prefix), std::move(provider));
}

void Resources::ClearProviders() {
    State().providers.clear();
}

}  // namespace platform
