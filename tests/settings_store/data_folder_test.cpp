#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/sqlite_settings_store.h"
#include "temp_dir.h"

namespace {

using platform::DataFolder;
using platform::Log;
using platform::LogLevel;

// Sets HOME and XDG_DATA_HOME for one test and puts them back after.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedHome_ = Get("HOME");
        savedXdg_ = Get("XDG_DATA_HOME");
        setenv("HOME", home_.path().c_str(), 1);
    }
    void TearDown() override {
        Put("HOME", savedHome_);
        Put("XDG_DATA_HOME", savedXdg_);
    }
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    TempDir home_;
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedXdg_;
};

TEST_F(DataFolderTest, FollowsXdgDataHomeWhenItIsAbsolute) {
    const std::filesystem::path fallback = home_ / ".local" / "share" / "sudoku";
    const struct {
        std::optional<std::string> xdg;
        std::filesystem::path expected;
    } cases[] = {
        {"/tmp/xdg-data", "/tmp/xdg-data/sudoku"},
        {std::nullopt, fallback},
        {"", fallback},
        {"relative/data", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        Put("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_EQ(platform::SqliteSettingsStore::DefaultPath(), c.expected / "settings.db");
    }
}

TEST_F(DataFolderTest, EnsureCreatesTheFolderWithItsParents) {
    const std::filesystem::path xdg = home_ / "deep" / "data";
    Put("XDG_DATA_HOME", xdg.string());
    const auto folder = DataFolder::Ensure();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, xdg / "sudoku");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    EXPECT_EQ(DataFolder::Ensure(), folder) << "an existing folder is fine";
}

TEST_F(DataFolderTest, EnsureSaysWhenAFileIsInTheWay) {
    Put("XDG_DATA_HOME", home_.path().string());
    std::ofstream(home_ / "sudoku") << "not a folder";
    Log::Clear();
    Log::SetEchoLevel(std::nullopt);
    EXPECT_EQ(DataFolder::Ensure(), std::nullopt);
    Log::SetEchoLevel(LogLevel::Warning);
    EXPECT_TRUE(Log::Contains("cannot create", LogLevel::Error));
}

}  // namespace
