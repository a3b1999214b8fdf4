#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/player_prefs_data.h"
#include "persistence/player_prefs_data_codec.h"
#include "platform/component.h"

// Turns the player's whole progress (every registered key of the settings store) into one
// snapshot and back. A connector outside the game decides when: it takes the bytes of
// GetPlayerData() away, hands bytes back to SetPlayerData() and reports saved snapshot files
// with CallBackSnimljenFajlOsvezi().
//
// A restore replaces the whole store in one transaction, after the progress it replaces has
// been kept in "playerInfo-before-restore.dat". While its sequence runs, screen requests are
// blocked; once the store holds the snapshot, writes are held (the scene in memory still has
// the old values) and onRestored is called so the scene can start again from the store.
class SaveLoadController : public platform::Component {
public:
    using PlayerPrefsData = ::PlayerPrefsData;

    static constexpr std::string_view kSavedProgressNumberKey = "SavedProgressNumber";
    static constexpr std::string_view kBeforeRestoreFile = "playerInfo-before-restore.dat";
    static constexpr float kRestoreWait = 0.2f;

    static inline SaveLoadController* _instance = nullptr;
    // The number of the snapshot file last read (0 until one is).
    static inline std::int32_t brojZaUcitavanjeVremenaFajla = 0;

    // The snapshot last decoded or read from a file; empty when the last one did not decode.
    std::optional<PlayerPrefsData> loadovani_podaci;
    // Why the last decode was refused (None when it succeeded).
    PlayerPrefsDataCodec::Problem lastProblem = PlayerPrefsDataCodec::Problem::None;
    // The folder of the snapshot files; the player's data folder when empty.
    std::filesystem::path persistentDataPath;
    // Called when a restore has replaced the store (scene/ restarts the game scene). Without
    // it, writes are not held and the values in memory stay as they were.
    std::function<void()> onRestored;

    void Awake() override;
    void OnDestroy() override;

    std::vector<std::uint8_t> GetPlayerData();
    // Decodes into loadovani_podaci and starts the restore; false (nothing changes, logged)
    // when the bytes are not a snapshot or a restore is already running.
    bool SetPlayerData(std::span<const std::uint8_t> array);
    // Starts the restore sequence with loadovani_podaci.
    bool LoadGameFromGoogle();
    void CallBackSnimljenFajlOsvezi(int arg);
    // Counts the files playerInfo1.dat, playerInfo2.dat, ... up to the first gap into
    // "SavedProgressNumber", then reads the existing file with the highest number up to `arg`.
    void PodesiLoadSaveEkranNaPocetku(int arg);
    static bool SkipKey(std::string_view key);

    // True from the start of a restore sequence to its end.
    static bool restoreInProgress() { return restoreInProgress_; }
    // Whether the last restore this launch failed, and why (for the connector's message).
    const std::string& lastRestoreError() const { return lastRestoreError_; }

    std::filesystem::path DataFolder() const;
    static std::filesystem::path SnapshotPath(const std::filesystem::path& folder, int number);

    // Without a scene (the command-line tool uses these too).
    // The snapshot of every key the store holds, through the registration list and its index.
    static PlayerPrefsData MakeSnapshot();
    // Keeps the current progress in `safetyCopy`, then replaces the store with `data` in one
    // transaction: delete all, the floats, the ints, the strings. False, with nothing changed
    // and the reason in *error, when the safety copy cannot be written.
    static bool ApplySnapshot(const PlayerPrefsData& data, const std::filesystem::path& safetyCopy,
                              std::string* error);

private:
    platform::Task RestoreSequence(PlayerPrefsData data);
    // Unblocks screen requests, once per sequence.
    void EndSequence();

    static inline bool restoreInProgress_ = false;
    bool blockedUi_ = false;
    bool uiWasBlocked_ = false;
    std::string lastRestoreError_;
};
