#include "platform/resource_locator.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::vector<std::filesystem::path> ResourceLocator::Candidates(
    const char* override, const std::filesystem::path& programDir,
    const std::filesystem::path& buildTree) {
    if (override != nullptr && *override != '\0') {
        return {std::filesystem::path(override)};
    }
    std::vector<std::filesystem::path> out;
    if (!programDir.empty()) {
        out.push_back((programDir / SUDOKU_INSTALLED_RESOURCES).lexically_normal());
    }
    if (!buildTree.empty()) {
        out.push_back(buildTree);
    }
    return out;
}

bool ResourceLocator::Holds(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "Localization/Interface/Engleski.xml", ec);
}

ResourceLocator::Result ResourceLocator::Locate(
    const std::vector<std::filesystem::path>& candidates) {
    Result result;
    for (const auto& dir : candidates) {
        result.tried.push_back(dir);
        if (Holds(dir)) {
            result.root = dir;
            break;
        }
    }
    return result;
}

ResourceLocator::Result ResourceLocator::LocateForThisProgram() {
    return Locate(Candidates(std::getenv(kOverrideVariable), ProgramDir(), SUDOKU_RESOURCE_DIR));
}

std::string ResourceLocator::Describe(const Result& result) {
    std::string text = "no resources folder found; tried: ";
    for (std::size_t i = 0; i < result.tried.size(); ++i) {
        text += (i == 0 ? "" : ", ") + result.tried[i].string();
    }
    if (result.tried.empty()) {
        text += "nothing";
    }
    return text + " (set " + kOverrideVariable + " to the folder)";
}

std::filesystem::path ResourceLocator::ProgramDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace platform
