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

TEST_F(SudokuPrefsTest, ExportAndImportMoveTheWholeProgress) {
    ASSERT_EQ(Prefs({"set", "Ballance", "int", "750"}).exitCode, 0);
    ASSERT_EQ(Prefs({"set", "Volume", "float", "0.25"}).exitCode, 0);
    ASSERT_EQ(Prefs({"set", "allSavedStates", "string", "{\"saved\":[1,2,3]}"}).exitCode, 0);
    const std::string file = (dir_ / "progress.dat").string();
    const ProcessResult exported = Prefs({"export", file});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out.rfind("3 keys", 0), 0u) << exported.out;
    EXPECT_EQ(Prefs({"list"}).out, "Ballance\tint\nVolume\tfloat\nallSavedStates\tstring\n")
        << "export writes nothing to the database";

    // Another computer: other progress, replaced whole.
    TempDir other;
    const std::string otherDb = (other / "settings.db").string();
    ASSERT_EQ(RunPrefs({"--db", otherDb, "set", "Ballance", "int", "5"}).exitCode, 0);
    ASSERT_EQ(RunPrefs({"--db", otherDb, "set", "OnlyHere", "int", "1"}).exitCode, 0);
    const ProcessResult imported = RunPrefs({"--db", otherDb, "import", file});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(RunPrefs({"--db", otherDb, "list"}).out,
              "Ballance\tint\nVolume\tfloat\nallSavedStates\tstring\n");
    EXPECT_EQ(RunPrefs({"--db", otherDb, "get", "Ballance"}).out, "750\n");
    EXPECT_EQ(RunPrefs({"--db", otherDb, "get", "Volume"}).out, "0.25\n");
    EXPECT_EQ(RunPrefs({"--db", otherDb, "get", "allSavedStates"}).out, "{\"saved\":[1,2,3]}\n");
    // What was replaced is kept beside the database, and can be imported back.
    const std::string before = (other / "playerInfo-before-restore.dat").string();
    ASSERT_TRUE(std::filesystem::exists(before));
    ASSERT_EQ(RunPrefs({"--db", otherDb, "import", before}).exitCode, 0);
    EXPECT_EQ(RunPrefs({"--db", otherDb, "get", "OnlyHere"}).out, "1\n");
    EXPECT_EQ(RunPrefs({"--db", otherDb, "get", "Ballance"}).out, "5\n");
}

TEST_F(SudokuPrefsTest, ImportRefusesBadFilesAndARunningGameAndChangesNothing) {
    ASSERT_EQ(Prefs({"set", "Ballance", "int", "750"}).exitCode, 0);
    const std::string good = (dir_ / "good.dat").string();
    ASSERT_EQ(Prefs({"export", good}).exitCode, 0);
    const std::string bytes = ReadFile(good);
    auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return (dir_ / name).string();
    };
    std::string tampered = bytes;
    tampered[tampered.size() / 2] ^= 1;
    struct Case {
        std::string file;
        int exitCode;
        const char* says;
    };
    const std::vector<Case> cases = {
        {write("empty.dat", ""), 4, "empty"},
        {write("foreign.dat", "<?xml version=\"1.0\"?>"), 4, "not a progress backup"},
        {write("cut.dat", bytes.substr(0, bytes.size() - 5)), 4, "cut short"},
        {write("tampered.dat", tampered), 4, "checksum"},
        {(dir_ / "missing.dat").string(), 1, "missing or unreadable"},
    };
    std::filesystem::path huge = dir_ / "huge.dat";
    { std::ofstream(huge) << bytes; }
    std::filesystem::resize_file(huge, (std::uintmax_t{64} << 20) + 1);
    std::vector<Case> all = cases;
    all.push_back({huge.string(), 4, "too large"});
    ASSERT_EQ(Prefs({"set", "Ballance", "int", "9"}).exitCode, 0);
    for (const Case& c : all) {
        const ProcessResult r = Prefs({"import", c.file});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.file << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
    }
    // The reason is said once, with the size.
    const ProcessResult tooLarge = Prefs({"import", huge.string()});
    EXPECT_EQ(tooLarge.err, "sudoku-prefs: " + huge.string() +
                                " is too large to be a progress backup (67108865 bytes, more than "
                                "64 MiB); nothing was changed\n");
    EXPECT_EQ(Prefs({"get", "Ballance"}).out, "9\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "playerInfo-before-restore.dat"));

    InstanceLock game = InstanceLock::Acquire(InstanceLock::PathFor(db_));
    ASSERT_TRUE(game.held());
    const ProcessResult refused = Prefs({"import", good});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("the game is running"), std::string::npos) << refused.err;
    const ProcessResult exported = Prefs({"export", (dir_ / "while.dat").string()});
    EXPECT_EQ(exported.exitCode, 0) << "reading works while the game runs";
    game.Release();
    EXPECT_EQ(Prefs({"get", "Ballance"}).out, "9\n");
}
