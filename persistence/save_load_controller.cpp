#include "persistence/save_load_controller.h"

#include <set>
#include <system_error>
#include <utility>

#include "persistence/snapshot_file.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "records/constants.h"

using platform::Log;

void SaveLoadController::Awake() {
    platform::PublishInstance(_instance, this);
}

void SaveLoadController::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
    EndSequence();  // a sequence cut short by the scene going away
}

bool SaveLoadController::SkipKey(std::string_view key) {
    if (key.empty()) {
        return true;
    }
    Log::Debug("Saving key -- " + std::string(key));
    return false;
}

std::filesystem::path SaveLoadController::DataFolder() const {
    return persistentDataPath.empty() ? platform::DataFolder::Path() : persistentDataPath;
}

std::filesystem::path SaveLoadController::SnapshotPath(const std::filesystem::path& folder,
                                                       int number) {
    return folder / ("playerInfo" + std::to_string(number) + ".dat");
}

SaveLoadController::PlayerPrefsData SaveLoadController::MakeSnapshot() {
    PlayerPrefs::RegisterStoredKeys();
    PlayerPrefs::SacuvajCeluListu();
    PlayerPrefsData data;
    std::set<std::string, std::less<>> taken;
    const std::string prefix(PlayerPrefs::kIndexPrefix);
    for (int n = 0; PlayerPrefs::HasKey(prefix + std::to_string(n)); ++n) {
        const std::optional<PrefsPodatak> entry =
            PlayerPrefs::ParseIndexEntry(PlayerPrefs::GetString(prefix + std::to_string(n)));
        if (!entry || SkipKey(entry->key)) {
            continue;
        }
        // A key the store no longer holds stays out: restoring it with a default would bring
        // back, say, a finished game's saved board as an empty one. Older index entries beyond
        // the list may repeat a key; it is taken once.
        if (!PlayerPrefs::HasKey(entry->key) || taken.contains(entry->key)) {
            continue;
        }
        switch (entry->tip) {
            case PlayerPrefs::kTipString:
                data.kljuceviString.push_back(entry->key);
                data.vrednostiString.push_back(PlayerPrefs::GetString(entry->key));
                break;
            case PlayerPrefs::kTipInt:
                data.kljuceviInt.push_back(entry->key);
                data.vrednostiInt.push_back(PlayerPrefs::GetInt(entry->key));
                break;
            case PlayerPrefs::kTipFloat:
                data.kljuceviFloat.push_back(entry->key);
                data.vrednostiFloat.push_back(PlayerPrefs::GetFloat(entry->key));
                break;
            default:
                continue;
        }
        taken.insert(entry->key);
    }
    data.brojStringova = static_cast<std::int32_t>(data.kljuceviString.size());
    data.brojIntova = static_cast<std::int32_t>(data.kljuceviInt.size());
    data.brojFloatova = static_cast<std::int32_t>(data.kljuceviFloat.size());
    return data;
}

std::vector<std::uint8_t> SaveLoadController::GetPlayerData() {
    return PlayerPrefsDataCodec::Encode(MakeSnapshot());
}

bool SaveLoadController::ApplySnapshot(const PlayerPrefsData& data,
                                       const std::filesystem::path& safetyCopy,
                                       std::string* error) {
    if (safetyCopy.empty()) {
        if (error != nullptr) {
            *error = "there is no data folder to keep the current progress in";
        }
        return false;
    }
    const std::vector<std::uint8_t> current = PlayerPrefsDataCodec::Encode(MakeSnapshot());
    if (!SnapshotFile::Write(safetyCopy, current, error)) {
        return false;
    }
    platform::SettingsStore& store = platform::Services::settings();
    store.BeginTransaction();
    // The list then holds exactly the keys written here, with the types they are written as.
    PlayerPrefs::ResetRegistrationList();
    PlayerPrefs::DeleteAll();
    for (std::int32_t i = 0; i < data.brojFloatova; ++i) {
        PlayerPrefs::SetFloat(data.kljuceviFloat[static_cast<std::size_t>(i)],
                              data.vrednostiFloat[static_cast<std::size_t>(i)]);
    }
    for (std::int32_t i = 0; i < data.brojIntova; ++i) {
        PlayerPrefs::SetInt(data.kljuceviInt[static_cast<std::size_t>(i)],
                            data.vrednostiInt[static_cast<std::size_t>(i)]);
    }
    for (std::int32_t i = 0; i < data.brojStringova; ++i) {
        PlayerPrefs::SetString(data.kljuceviString[static_cast<std::size_t>(i)],
                               data.vrednostiString[static_cast<std::size_t>(i)]);
    }
    if (!store.CommitTransaction()) {
        // The store keeps the changes and writes them with its next write; reads already see
        // the restored progress.
        Log::Error("Restore: the settings store could not write the restored progress yet");
    }
    Log::Debug("Restore: " + std::to_string(data.brojFloatova) + " floats, " +
               std::to_string(data.brojIntova) + " ints and " + std::to_string(data.brojStringova) +
               " strings written");
    return true;
}

bool SaveLoadController::SetPlayerData(std::span<const std::uint8_t> array) {
    PlayerPrefsDataCodec::Result decoded = PlayerPrefsDataCodec::Decode(array);
    lastProblem = decoded.problem;
    if (!decoded.data) {
        loadovani_podaci.reset();
        Log::Error(
            "SetPlayerData: the bytes are " + PlayerPrefsDataCodec::Describe(decoded.problem) +
            (decoded.detail.empty() ? "" : " (" + decoded.detail + ")") + "; nothing was changed");
        return false;
    }
    loadovani_podaci = std::move(decoded.data);
    return LoadGameFromGoogle();
}

bool SaveLoadController::LoadGameFromGoogle() {
    if (restoreInProgress_) {
        Log::Warning("LoadGameFromGoogle: a restore is already running");
        return false;
    }
    if (!loadovani_podaci) {
        Log::Error("LoadGameFromGoogle: no snapshot is loaded; nothing was changed");
        return false;
    }
    restoreInProgress_ = true;
    blockedUi_ = true;
    uiWasBlocked_ = Constants::blockUI;
    Constants::blockUI = true;
    lastRestoreError_.clear();
    const platform::Coroutine sequence = StartCoroutine(RestoreSequence(*loadovani_podaci));
    if (!IsRunning(sequence)) {
        EndSequence();
        Log::Error("LoadGameFromGoogle: the restore could not start; nothing was changed");
        return false;
    }
    return true;
}

void SaveLoadController::EndSequence() {
    if (blockedUi_) {
        Constants::blockUI = uiWasBlocked_;
        restoreInProgress_ = false;
        blockedUi_ = false;
    }
}

platform::Task SaveLoadController::RestoreSequence(PlayerPrefsData data) {
    co_await platform::WaitForSeconds{kRestoreWait};
    std::string error;
    const bool applied = ApplySnapshot(data, DataFolder() / kBeforeRestoreFile, &error);
    if (!applied) {
        lastRestoreError_ = error.empty() ? "the restore could not start" : error;
        Log::Error("Restore refused, nothing was changed: " + lastRestoreError_);
    } else if (onRestored) {
        PlayerPrefs::HoldWrites();
    }
    co_await platform::WaitForSeconds{kRestoreWait};
    EndSequence();
    if (applied && onRestored) {
        onRestored();
    }
}

void SaveLoadController::CallBackSnimljenFajlOsvezi(int /*arg*/) {
    PodesiLoadSaveEkranNaPocetku(brojZaUcitavanjeVremenaFajla);
}

void SaveLoadController::PodesiLoadSaveEkranNaPocetku(int arg) {
    const std::filesystem::path folder = DataFolder();
    auto exists = [&](int k) {
        std::error_code ec;
        return !folder.empty() && std::filesystem::is_regular_file(SnapshotPath(folder, k), ec);
    };
    int k = 1;
    while (exists(k)) {
        ++k;
    }
    PlayerPrefs::SetInt(kSavedProgressNumberKey, k - 1);
    for (int i = 1; i <= arg; ++i) {
        if (!exists(i)) {
            continue;
        }
        brojZaUcitavanjeVremenaFajla = i;
        PlayerPrefsDataCodec::Result decoded = SnapshotFile::Load(SnapshotPath(folder, i));
        lastProblem = decoded.problem;
        if (decoded.data) {
            loadovani_podaci = std::move(decoded.data);
        } else {
            loadovani_podaci.reset();
            Log::Error(SnapshotPath(folder, i).string() + " is " +
                       PlayerPrefsDataCodec::Describe(decoded.problem) +
                       (decoded.detail.empty() ? "" : " (" + decoded.detail + ")"));
        }
    }
}
