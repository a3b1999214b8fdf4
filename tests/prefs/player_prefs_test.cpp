#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "support/fresh_state.h"

using platform::Log;
using platform::LogLevel;
using platform::MemorySettingsStore;
using platform::Services;

namespace {

class PlayerPrefsTest : public FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        auto owned = std::make_unique<MemorySettingsStore>();
        store = owned.get();
        Services::SetSettings(std::move(owned));
    }

    std::vector<PrefsPodatak> List() const { return PlayerPrefs::listaItemaPrefs; }

    MemorySettingsStore* store = nullptr;
};

}  // namespace

TEST_F(PlayerPrefsTest, WritesRegisterEachKeyOnceInOrderOfFirstWrite) {
    PlayerPrefs::SetInt("GamesWon_Easy", 4);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Language", "Srpski");
    PlayerPrefs::SetInt("GamesWon_Easy", 5);
    PlayerPrefs::SetString("Language", "Engleski");
    EXPECT_EQ(List(),
              (std::vector<PrefsPodatak>{{"GamesWon_Easy", 2}, {"Volume", 1}, {"Language", 3}}));
    EXPECT_EQ(PlayerPrefs::GetInt("GamesWon_Easy"), 5);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Engleski");
    EXPECT_TRUE(PlayerPrefs::ProveriKljuc("Volume"));
    EXPECT_FALSE(PlayerPrefs::ProveriKljuc("volume"));
}

TEST_F(PlayerPrefsTest, AKeyKeepsTheTypeOfItsFirstWrite) {
    PlayerPrefs::SetString("k", "text");
    PlayerPrefs::SetInt("k", 7);
    EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"k", 3}}));
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
    PlayerPrefs::SacuvajCeluListu();
    EXPECT_EQ(store->GetString("LISTA0"), "k###3");
}

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheirDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("none", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_EQ(PlayerPrefs::GetString("none", "x"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
    EXPECT_TRUE(List().empty());
}

TEST_F(PlayerPrefsTest, ReadsSeeValuesWrittenStraightToTheStore) {
    store->SetInt("direct", 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("direct"));
    EXPECT_EQ(PlayerPrefs::GetInt("direct"), 9);
    EXPECT_FALSE(PlayerPrefs::ProveriKljuc("direct"));
}

TEST_F(PlayerPrefsTest, BooleansAreIntsComparedWithOne) {
    PlayerPrefs::SetBool("Music", true);
    PlayerPrefs::SetBool("Sound", false);
    EXPECT_EQ(store->GetInt("Music"), 1);
    EXPECT_EQ(store->GetInt("Sound"), 0);
    EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"Music", 2}, {"Sound", 2}}));
    EXPECT_TRUE(PlayerPrefs::GetBool("Music"));
    EXPECT_FALSE(PlayerPrefs::GetBool("Sound", true));

    store->SetInt("Two", 2);
    store->SetInt("Minus", -1);
    EXPECT_FALSE(PlayerPrefs::GetBool("Two", true));
    EXPECT_FALSE(PlayerPrefs::GetBool("Minus", true));
    EXPECT_TRUE(PlayerPrefs::GetBool("Missing", true));
    EXPECT_FALSE(PlayerPrefs::GetBool("Missing"));
}

TEST_F(PlayerPrefsTest, DeleteActsOnTheStoreOnly) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::ProveriKljuc("a"));
    PlayerPrefs::SacuvajCeluListu();
    EXPECT_EQ(store->GetString("LISTA0"), "a###2");

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store->ListKeys().empty());
    EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"a", 2}, {"b", 2}}));
}

TEST_F(PlayerPrefsTest, SaveAsksTheStore) {
    PlayerPrefs::Save();
    EXPECT_EQ(store->saveCount(), 1);
}

TEST_F(PlayerPrefsTest, IndexHoldsKeySeparatorAndCodeAndIsNotRegistered) {
    PlayerPrefs::SetInt("HintsLeft", 3);
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetString("LocalUserSettings", "{}");
    const int saves = store->saveCount();
    PlayerPrefs::SacuvajCeluListu();
    EXPECT_EQ(store->GetString("LISTA0"), "HintsLeft###2");
    EXPECT_EQ(store->GetString("LISTA1"), "f###1");
    EXPECT_EQ(store->GetString("LISTA2"), "LocalUserSettings###3");
    EXPECT_FALSE(store->HasKey("LISTA3"));
    EXPECT_EQ(List().size(), 3u);
    EXPECT_FALSE(PlayerPrefs::ProveriKljuc("LISTA0"));
    EXPECT_EQ(store->saveCount(), saves);
}

TEST_F(PlayerPrefsTest, WritingTheIndexLeavesOlderEntriesBeyondTheList) {
    store->SetString("LISTA0", "old0###2");
    store->SetString("LISTA1", "old1###3");
    store->SetString("LISTA2", "old2###1");
    PlayerPrefs::SacuvajCeluListu();  // empty list: nothing written
    EXPECT_EQ(store->GetString("LISTA0"), "old0###2");

    PlayerPrefs::SetInt("new", 1);
    PlayerPrefs::SacuvajCeluListu();
    EXPECT_EQ(store->GetString("LISTA0"), "new###2");
    EXPECT_EQ(store->GetString("LISTA1"), "old1###3");
    EXPECT_EQ(store->GetString("LISTA2"), "old2###1");
}

TEST_F(PlayerPrefsTest, ReadingTheIndexRebuildsTheList) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::SetFloat("c", 2.0f);
    PlayerPrefs::SacuvajCeluListu();
    const std::vector<PrefsPodatak> written = List();

    PlayerPrefs::ResetRegistrationList();
    PlayerPrefs::SetInt("other", 0);
    PlayerPrefs::UcitajListu();
    EXPECT_EQ(List(), written);
}

TEST_F(PlayerPrefsTest, ReadingTheIndexStopsAtTheFirstGap) {
    store->SetString("LISTA1", "b###2");
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::UcitajListu();
    EXPECT_TRUE(List().empty());

    store->SetString("LISTA0", "a###2");
    store->SetString("LISTA3", "d###2");
    PlayerPrefs::UcitajListu();
    EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"a", 2}, {"b", 2}}));
}

TEST_F(PlayerPrefsTest, ReadingTheIndexDoesNotDropDuplicates) {
    store->SetString("LISTA0", "a###2");
    store->SetString("LISTA1", "a###3");
    PlayerPrefs::UcitajListu();
    EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"a", 2}, {"a", 3}}));
}

TEST_F(PlayerPrefsTest, ABadIndexEntryStopsTheListWithAnError) {
    struct Case {
        const char* entry;
        bool stops;
        PrefsPodatak read;
    };
    const Case cases[] = {
        {"b3", true, {}},
        {"b##3", true, {}},
        {"b###", true, {}},
        {"b###x", true, {}},
        {"b### 3", true, {}},
        {"b###3x", true, {}},
        {"b######3", true, {}},  // the second piece is empty
        {"b###99999999999", true, {}},
        {"b###3###tail", false, {"b", 3}},
        {"###3", false, {"", 3}},
        {"b###-1", false, {"b", -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Log::Clear();
        store->DeleteAll();
        store->SetString("LISTA0", "a###2");
        store->SetString("LISTA1", c.entry);
        store->SetString("LISTA2", "c###1");
        PlayerPrefs::UcitajListu();
        if (c.stops) {
            EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"a", 2}}));
            EXPECT_TRUE(Log::Contains("LISTA1", LogLevel::Error));
        } else {
            EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"a", 2}, c.read, {"c", 1}}));
            EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
        }
    }
}

TEST_F(PlayerPrefsTest, AnIndexEntryThatIsNotAStringStopsTheList) {
    store->SetString("LISTA0", "a###2");
    store->SetInt("LISTA1", 5);
    PlayerPrefs::UcitajListu();
    EXPECT_EQ(List(), (std::vector<PrefsPodatak>{{"a", 2}}));
    EXPECT_TRUE(Log::Contains("LISTA1", LogLevel::Error));
}

TEST_F(PlayerPrefsTest, DeleteAllRemovesTheIndex) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SacuvajCeluListu();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("LISTA0"));
    PlayerPrefs::UcitajListu();
    EXPECT_TRUE(List().empty());
}

TEST_F(PlayerPrefsTest, PrintingTheListLogsWarnings) {
    PlayerPrefs::SetInt("GamesWon_Easy", 1);
    PlayerPrefs::SetString("Language", "Engleski");
    PlayerPrefs::StampajListu();
    std::vector<std::string> warnings;
    for (const auto& e : Log::Entries()) {
        if (e.level == LogLevel::Warning) {
            warnings.push_back(e.message);
        }
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"PocetakListe", "Lista: GamesWon_Easy ---- 2",
                                                  "Lista: Language ---- 3", "KrajListe"}));
}
