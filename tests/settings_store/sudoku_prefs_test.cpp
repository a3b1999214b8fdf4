// The sudoku-prefs tool, run as the player or a maintainer would run it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/instance_lock.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

using platform::InstanceLock;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SudokuPrefsTest : public ::testing::Test {
protected:
    ProcessResult Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", db_.string()});
        return RunPrefs(args);
    }

    TempDir dir_;
    std::filesystem::path db_ = dir_ / "settings.db";
};

TEST_F(SudokuPrefsTest, SetGetListDelete) {
    EXPECT_EQ(Prefs({"set", "Ballance", "int", "-25"}).exitCode, 0);
    EXPECT_EQ(Prefs({"set", "volume", "float", "0.1"}).exitCode, 0);
    EXPECT_EQ(Prefs({"set", "Language", "string", "Srpski latinica"}).exitCode, 0);
    EXPECT_EQ(Prefs({"set", "empty", "string", ""}).exitCode, 0);
    EXPECT_EQ(Prefs({"set", "plus", "int", "+7"}).exitCode, 0);

    const struct {
        const char* key;
        const char* out;
    } reads[] = {{"Ballance", "-25\n"},
                 {"volume", "0.1\n"},
                 {"Language", "Srpski latinica\n"},
                 {"empty", "\n"},
                 {"plus", "7\n"}};
    for (const auto& read : reads) {
        const ProcessResult got = Prefs({"get", read.key});
        EXPECT_EQ(got.exitCode, 0) << read.key << got.err;
        EXPECT_EQ(got.out, read.out) << read.key;
    }

    const ProcessResult list = Prefs({"list"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out,
              "Ballance\tint\nLanguage\tstring\nempty\tstring\nplus\tint\nvolume\tfloat\n");

    EXPECT_EQ(Prefs({"set", "Ballance", "string", "now text"}).exitCode, 0);
    EXPECT_EQ(Prefs({"get", "Ballance"}).out, "now text\n");

    EXPECT_EQ(Prefs({"delete", "Ballance"}).exitCode, 0);
    const ProcessResult gone = Prefs({"get", "Ballance"});
    EXPECT_EQ(gone.exitCode, 3);
    EXPECT_NE(gone.err.find("no key \"Ballance\""), std::string::npos) << gone.err;
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(Prefs({"delete", "Ballance"}).exitCode, 3);
}

TEST_F(SudokuPrefsTest, BadArgumentsExitTwoWithUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fetch", "x"},
        {"get"},
        {"get", "a", "b"},
        {"set", "k", "int"},
        {"set", "k", "bool", "1"},
        {"set", "k", "int", "twelve"},
        {"set", "k", "int", "12abc"},
        {"set", "k", "int", "99999999999"},
        {"set", "k", "int", ""},
        {"set", "k", "float", "x1"},
        {"set", "k", "float", "1e99"},
        {"delete"},
        {"list", "extra"},
        {"--verbose", "list"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args)
            shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        const ProcessResult result = Prefs(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("usage: sudoku-prefs"), std::string::npos) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(db_)) << "a refused command creates nothing";

    const ProcessResult noPath = RunPrefs({"get", "k", "--db"});
    EXPECT_EQ(noPath.exitCode, 2);
    EXPECT_EQ(RunPrefs({"--db"}).exitCode, 2);
    const ProcessResult help = RunPrefs({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: sudoku-prefs"), std::string::npos);
}

TEST_F(SudokuPrefsTest, AnUnusableDatabaseExitsOneAndIsLeftAlone) {
    const ProcessResult missing = Prefs({"get", "k"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot open the settings database"), std::string::npos);
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos) << missing.err;
    EXPECT_EQ(Prefs({"list"}).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(db_));

    std::ofstream(db_) << "not a database";
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"get", "k"}, {"list"}, {"set", "k", "int", "1"}, {"delete", "k"}}) {
        const ProcessResult result = Prefs(args);
        EXPECT_EQ(result.exitCode, 1) << args[0];
        EXPECT_NE(result.err.find("is not a database"), std::string::npos) << result.err;
    }
    EXPECT_EQ(ReadFile(db_), "not a database");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing moved aside, nothing created";

    const ProcessResult noFolder =
        RunPrefs({"--db", (dir_ / "no" / "such" / "settings.db").string(), "set", "k", "int", "1"});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_NE(noFolder.err.find("cannot be opened"), std::string::npos) << noFolder.err;
}

TEST_F(SudokuPrefsTest, ChangesWaitForTheGameButReadsDoNot) {
    ASSERT_EQ(Prefs({"set", "Ballance", "int", "10"}).exitCode, 0);
    InstanceLock game = InstanceLock::Acquire(InstanceLock::PathFor(db_));
    ASSERT_TRUE(game.held());

    for (const auto& args : std::vector<std::vector<std::string>>{{"set", "Ballance", "int", "99"},
                                                                  {"delete", "Ballance"}}) {
        const ProcessResult refused = Prefs(args);
        EXPECT_EQ(refused.exitCode, 1) << args[0];
        EXPECT_NE(refused.err.find("the game is running (process " + std::to_string(getpid())),
                  std::string::npos)
            << refused.err;
    }
    const ProcessResult read = Prefs({"get", "Ballance"});
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_EQ(read.out, "10\n");
    EXPECT_EQ(Prefs({"list"}).out, "Ballance\tint\n");

    game.Release();
    EXPECT_EQ(Prefs({"set", "Ballance", "int", "99"}).exitCode, 0);
    EXPECT_EQ(Prefs({"get", "Ballance"}).out, "99\n");
}

TEST_F(SudokuPrefsTest, WithoutDbItUsesThePlayersDataFolder) {
    const std::vector<std::pair<std::string, std::string>> env = {
        {"XDG_DATA_HOME", dir_.path().string()}, {"HOME", (dir_ / "home").string()}};
    EXPECT_EQ(RunPrefs({"set", "Language", "string", "Engleski"}, env).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "sudoku" / "settings.db"));
    EXPECT_EQ(RunPrefs({"get", "Language"}, env).out, "Engleski\n");
}

}  // namespace
