#include "persistence/save_load_controller.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "persistence/player_prefs_data_codec.h"
#include "persistence/snapshot_file.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"
#include "support/fresh_state.h"

using platform::Log;
using platform::MemorySettingsStore;
using platform::Services;
using Bytes = std::vector<std::uint8_t>;

namespace {

class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sudoku-snapshots-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class SaveLoadControllerTest : public FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        auto owned = std::make_unique<MemorySettingsStore>();
        store = owned.get();
        Services::SetSettings(std::move(owned));
        scene = std::make_unique<platform::Scene>();
        controller = scene->CreateObject("GameServices")->AddComponent<SaveLoadController>();
        controller->persistentDataPath = folder.path();
        SaveLoadController::brojZaUcitavanjeVremenaFajla = 0;
    }
    void TearDown() override {
        scene.reset();
        PlayerPrefs::ReleaseWrites();
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) {
            scene->RunFrame(0.01f);
        }
    }
    void WriteFile(int number, const Bytes& bytes) {
        std::string error;
        ASSERT_TRUE(SnapshotFile::Write(SaveLoadController::SnapshotPath(folder.path(), number),
                                        bytes, &error))
            << error;
    }
    static Bytes SnapshotOf(std::initializer_list<std::pair<const char*, int>> ints) {
        PlayerPrefsData d;
        for (const auto& [key, value] : ints) {
            d.kljuceviInt.push_back(key);
            d.vrednostiInt.push_back(value);
        }
        d.brojIntova = static_cast<std::int32_t>(d.kljuceviInt.size());
        return PlayerPrefsDataCodec::Encode(d);
    }
    static std::vector<std::string> KeysOf(const PlayerPrefsData& d) {
        std::vector<std::string> keys = d.kljuceviFloat;
        keys.insert(keys.end(), d.kljuceviInt.begin(), d.kljuceviInt.end());
        keys.insert(keys.end(), d.kljuceviString.begin(), d.kljuceviString.end());
        return keys;
    }

    Folder folder;
    MemorySettingsStore* store = nullptr;
    std::unique_ptr<platform::Scene> scene;
    SaveLoadController* controller = nullptr;
};

}  // namespace

TEST_F(SaveLoadControllerTest, SnapshotTakesEveryKeyWithItsTypeAndTheCountsOfItsLists) {
    PlayerPrefs::SetInt("GamesWon_Easy", 4);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Language", "Srpski");
    PlayerPrefs::SetBool("Music", true);
    const PlayerPrefsData d = SaveLoadController::MakeSnapshot();
    EXPECT_EQ(d.kljuceviInt, (std::vector<std::string>{"GamesWon_Easy", "Music"}));
    EXPECT_EQ(d.vrednostiInt, (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(d.kljuceviFloat, std::vector<std::string>{"Volume"});
    EXPECT_EQ(d.vrednostiFloat, std::vector<float>{0.5f});
    EXPECT_EQ(d.kljuceviString, std::vector<std::string>{"Language"});
    EXPECT_EQ(d.vrednostiString, std::vector<std::string>{"Srpski"});
    EXPECT_EQ(d.brojIntova, 2);
    EXPECT_EQ(d.brojFloatova, 1);
    EXPECT_EQ(d.brojStringova, 1);
    EXPECT_EQ(d.DeviceID, "");
    EXPECT_EQ(d.brojDijamanata, 0);
    // The stored index now lists them, the index entries themselves never.
    EXPECT_EQ(PlayerPrefs::GetString("LISTA0"), "GamesWon_Easy###2");
    EXPECT_FALSE(PlayerPrefs::HasKey("LISTA4"));
    EXPECT_TRUE(Log::Contains("Saving key -- Language"));
}

TEST_F(SaveLoadControllerTest, AKeysFirstTypeWinsAndItIsListedOnce) {
    PlayerPrefs::SetInt("Mixed", 5);
    PlayerPrefs::SetString("Mixed", "five");
    const PlayerPrefsData d = SaveLoadController::MakeSnapshot();
    EXPECT_EQ(d.kljuceviInt, std::vector<std::string>{"Mixed"});
    EXPECT_EQ(d.vrednostiInt, std::vector<std::int32_t>{0});  // the stored text is no int
    EXPECT_TRUE(d.kljuceviString.empty());
}

TEST_F(SaveLoadControllerTest, SnapshotAfterLaunchTakesTheIndexFirstAndEveryOtherStoredKey) {
    // An earlier launch wrote these and its index, then one more key without a snapshot.
    PlayerPrefs::SetInt("Ballance", 300);
    PlayerPrefs::SetString("Language", "Srpski");
    PlayerPrefs::SacuvajCeluListu();
    PlayerPrefs::SetInt("GamesWon_Hard", 2);
    PlayerPrefs::ResetRegistrationList();  // a new launch, before any write
    const PlayerPrefsData d = SaveLoadController::MakeSnapshot();
    EXPECT_EQ(d.kljuceviInt, (std::vector<std::string>{"Ballance", "GamesWon_Hard"}));
    EXPECT_EQ(d.vrednostiInt, (std::vector<std::int32_t>{300, 2}));
    EXPECT_EQ(d.kljuceviString, std::vector<std::string>{"Language"});
    EXPECT_EQ(PlayerPrefs::GetString("LISTA0"), "Ballance###2");
    EXPECT_EQ(PlayerPrefs::GetString("LISTA1"), "Language###3");
}

TEST_F(SaveLoadControllerTest, DeletedKeysAndRepeatedIndexEntriesStayOut) {
    PlayerPrefs::SetString("allSavedStates", "{...}");
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    PlayerPrefs::SacuvajCeluListu();
    PlayerPrefs::DeleteKey("allSavedStates");  // the game was finished
    PlayerPrefs::ResetRegistrationList();
    PlayerPrefs::SetInt("B", 3);
    const PlayerPrefsData d = SaveLoadController::MakeSnapshot();
    EXPECT_EQ(d.kljuceviInt, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(d.vrednostiInt, (std::vector<std::int32_t>{3, 1}));
    EXPECT_TRUE(d.kljuceviString.empty());
}

TEST_F(SaveLoadControllerTest, SkipKeySkipsOnlyTheEmptyKey) {
    EXPECT_TRUE(SaveLoadController::SkipKey(""));
    EXPECT_FALSE(Log::Contains("Saving key"));
    EXPECT_FALSE(SaveLoadController::SkipKey("Ballance"));
    EXPECT_TRUE(Log::Contains("Saving key -- Ballance"));
}

TEST_F(SaveLoadControllerTest, RestoreWaitsThenReplacesTheWholeStoreAndKeepsWhatItReplaced) {
    PlayerPrefs::SetInt("Ballance", 100);
    PlayerPrefs::SetString("Language", "Engleski");
    const Bytes snapshot = controller->GetPlayerData();
    PlayerPrefs::SetInt("Ballance", 900);
    PlayerPrefs::SetInt("WrittenLater", 1);
    PlayerPrefs::SetString("Language", "Srpski");
    const Bytes replaced = controller->GetPlayerData();

    bool restarted = false;
    controller->onRestored = [&] { restarted = true; };
    ASSERT_TRUE(controller->SetPlayerData(snapshot));
    EXPECT_TRUE(SaveLoadController::restoreInProgress());
    EXPECT_TRUE(Constants::blockUI);
    Run(0.15f);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), 900);  // still waiting
    Run(0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Engleski");
    EXPECT_FALSE(PlayerPrefs::HasKey("WrittenLater"));
    EXPECT_FALSE(restarted);
    // The old scene's values must not come back before it is gone.
    EXPECT_TRUE(PlayerPrefs::writesHeld());
    PlayerPrefs::SetInt("Ballance", 900);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), 100);
    Run(0.25f);
    EXPECT_TRUE(restarted);
    EXPECT_FALSE(SaveLoadController::restoreInProgress());
    EXPECT_FALSE(Constants::blockUI);
    // Registered again: exactly the restored keys.
    std::vector<std::string> listed;
    for (const PrefsPodatak& p : PlayerPrefs::listaItemaPrefs) {
        listed.push_back(p.key);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Ballance", "Language"}));
    // What the restore replaced is in its own file, not a numbered one.
    const PlayerPrefsDataCodec::Result before =
        SnapshotFile::Load(folder.path() / SaveLoadController::kBeforeRestoreFile);
    ASSERT_TRUE(before.data);
    EXPECT_EQ(PlayerPrefsDataCodec::Encode(*before.data), replaced);
    EXPECT_FALSE(std::filesystem::exists(SaveLoadController::SnapshotPath(folder.path(), 1)));
}

TEST_F(SaveLoadControllerTest, RestoreWritesFloatsThenIntsThenStringsLaterEntriesWinning) {
    PlayerPrefsData d;
    d.kljuceviFloat = {"K", "F"};
    d.vrednostiFloat = {1.5f, 2.5f};
    d.kljuceviInt = {"K", "I", "I"};
    d.vrednostiInt = {7, 1, 2};
    d.kljuceviString = {"S"};
    d.vrednostiString = {"text"};
    d.brojFloatova = 2;
    d.brojIntova = 3;
    d.brojStringova = 1;
    std::string error;
    ASSERT_TRUE(SaveLoadController::ApplySnapshot(d, folder.path() / "before.dat", &error))
        << error;
    EXPECT_EQ(PlayerPrefs::GetInt("K"), 7);  // the int came after the float
    EXPECT_EQ(PlayerPrefs::listaItemaPrefs.front().tip, PlayerPrefs::kTipFloat);
    EXPECT_EQ(PlayerPrefs::GetInt("I"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("F"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("S"), "text");
    EXPECT_EQ(store->ListKeys().size(), 4u);
}

TEST_F(SaveLoadControllerTest, BytesThatDoNotDecodeChangeNothing) {
    PlayerPrefs::SetInt("Ballance", 900);
    ASSERT_TRUE(controller->SetPlayerData(SnapshotOf({{"Ballance", 5}})));
    Run(0.5f);
    ASSERT_TRUE(controller->loadovani_podaci);
    Bytes tampered = SnapshotOf({{"Ballance", 100}});
    tampered[tampered.size() / 2] ^= 1;
    PlayerPrefs::SetInt("Ballance", 900);
    const int writes = store->writeCount();
    EXPECT_FALSE(controller->SetPlayerData(tampered));
    EXPECT_FALSE(controller->loadovani_podaci);
    EXPECT_FALSE(SaveLoadController::restoreInProgress());
    EXPECT_EQ(controller->lastProblem, PlayerPrefsDataCodec::Problem::BadChecksum);
    Run(0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), 900);
    EXPECT_EQ(store->writeCount(), writes);
    EXPECT_TRUE(Log::Contains("nothing was changed", platform::LogLevel::Error));
}

TEST_F(SaveLoadControllerTest, NoRestoreWhenTheReplacedProgressCannotBeKept) {
    PlayerPrefs::SetInt("Ballance", 900);
    controller->persistentDataPath = folder.path() / "missing" / "deeper";
    ASSERT_TRUE(controller->SetPlayerData(SnapshotOf({{"Ballance", 5}})));
    bool restarted = false;
    controller->onRestored = [&] { restarted = true; };
    Run(0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Ballance"), 900);
    EXPECT_FALSE(restarted);
    EXPECT_FALSE(PlayerPrefs::writesHeld());
    EXPECT_FALSE(controller->lastRestoreError().empty());
}

TEST_F(SaveLoadControllerTest, FilesOneAndThreeCountOneAndThreeIsLoaded) {
    WriteFile(1, SnapshotOf({{"File", 1}}));
    WriteFile(3, SnapshotOf({{"File", 3}}));
    controller->PodesiLoadSaveEkranNaPocetku(3);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedProgressNumber"), 1);
    EXPECT_EQ(SaveLoadController::brojZaUcitavanjeVremenaFajla, 3);
    ASSERT_TRUE(controller->loadovani_podaci);
    EXPECT_EQ(controller->loadovani_podaci->vrednostiInt, std::vector<std::int32_t>{3});

    controller->PodesiLoadSaveEkranNaPocetku(2);
    EXPECT_EQ(controller->loadovani_podaci->vrednostiInt, std::vector<std::int32_t>{1});
    // The connector's report reads up to the file last read.
    WriteFile(2, SnapshotOf({{"File", 2}}));
    controller->CallBackSnimljenFajlOsvezi(2);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedProgressNumber"), 3);
    EXPECT_EQ(controller->loadovani_podaci->vrednostiInt, std::vector<std::int32_t>{1});
}

TEST_F(SaveLoadControllerTest, ABadNewestFileLeavesNothingLoaded) {
    WriteFile(1, SnapshotOf({{"File", 1}}));
    Bytes cut = SnapshotOf({{"File", 2}});
    cut.resize(cut.size() - 9);
    WriteFile(2, cut);
    controller->PodesiLoadSaveEkranNaPocetku(2);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedProgressNumber"), 2);
    EXPECT_FALSE(controller->loadovani_podaci);
    EXPECT_EQ(controller->lastProblem, PlayerPrefsDataCodec::Problem::Truncated);
    EXPECT_FALSE(controller->LoadGameFromGoogle());
}

TEST(SnapshotFile, AFileOverTheLimitIsRefusedBeforeItIsRead) {
    Folder folder;
    const std::filesystem::path path = folder.path() / "huge.dat";
    { std::ofstream(path) << "SDKPDATA"; }
    std::filesystem::resize_file(path, PlayerPrefsDataCodec::kMaxBytes + 1);  // sparse
    const SnapshotFile::ReadResult r = SnapshotFile::Read(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_EQ(SnapshotFile::Load(path).problem, PlayerPrefsDataCodec::Problem::TooLarge);
    EXPECT_EQ(SnapshotFile::Load(folder.path() / "none.dat").problem,
              PlayerPrefsDataCodec::Problem::Unreadable);
    EXPECT_EQ(SnapshotFile::Load(folder.path()).problem, PlayerPrefsDataCodec::Problem::Unreadable);
}
