#include "platform/resource_locator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using platform::ResourceLocator;

namespace {

fs::path MakeResources(const fs::path& dir) {
    fs::create_directories(dir / "Localization/Interface");
    std::ofstream(dir / "Localization/Interface/Engleski.xml") << "<texts/>";
    return dir;
}

}  // namespace

TEST(ResourceLocator, OverrideAloneElseInstallThenBuildTree) {
    const fs::path root =
        fs::temp_directory_path() / ("sudoku_locator_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "prefix/bin";
    fs::create_directories(bin);
    const fs::path build = MakeResources(root / "source/resources");

    // Nothing installed: the build tree's folder, after trying the install.
    ResourceLocator::Result found =
        ResourceLocator::Locate(ResourceLocator::Candidates(nullptr, bin, build));
    ASSERT_TRUE(found.root);
    EXPECT_EQ(*found.root, build);
    ASSERT_EQ(found.tried.size(), 2u);
    EXPECT_EQ(found.tried[0], root / "prefix/share/sudoku");

    // Installed beside the program: that wins, wherever the prefix is.
    MakeResources(root / "prefix/share/sudoku");
    found = ResourceLocator::Locate(ResourceLocator::Candidates("", bin, build));
    ASSERT_TRUE(found.root);
    EXPECT_EQ(*found.root, root / "prefix/share/sudoku");

    // The variable names the only folder tried, even when it holds nothing.
    const std::string other = (root / "elsewhere").string();
    found = ResourceLocator::Locate(ResourceLocator::Candidates(other.c_str(), bin, build));
    EXPECT_FALSE(found.root);
    ASSERT_EQ(found.tried.size(), 1u);
    const std::string message = ResourceLocator::Describe(found);
    EXPECT_NE(message.find(other), std::string::npos) << message;
    EXPECT_NE(message.find("SUDOKU_RESOURCES"), std::string::npos) << message;
    fs::remove_all(root);
}
