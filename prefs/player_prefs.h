#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prefs/prefs_podatak.h"
#include "prefs/tip_prefs.h"

// The game's front of the settings store. Every write of a game key goes through here so
// the key and the type of its first write are registered; the registration list is what the
// player-data snapshot enumerates (through the "LISTA" index).
class PlayerPrefs {
public:
    static constexpr std::int32_t kTipFloat = 1;
    static constexpr std::int32_t kTipInt = 2;
    static constexpr std::int32_t kTipString = 3;
    static constexpr std::string_view kIndexPrefix = "LISTA";
    static constexpr std::string_view kIndexSeparator = "###";

    // Keys registered since the launch began, in order of first write.
    static inline std::vector<PrefsPodatak> listaItemaPrefs;

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // SetString for a value whose first `unchangedPrefix` bytes are what was last written
    // under the key (the saved game grows at its end); the store then rewrites only the rest.
    static void SetStringKeepingPrefix(std::string_view key, std::string_view value,
                                       std::size_t unchangedPrefix);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Store only: the key stays registered.
    static void DeleteKey(std::string_view key);
    // Store only, the index entries included: the registration list keeps its entries.
    static void DeleteAll();
    static void Save();

    // Booleans are int keys: 1 is true, any other stored number false.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // Int arrays are string keys holding Base64 of a 1 tag byte and each int as 4 bytes,
    // least significant first. A missing key reads as empty; a text that is not such an
    // array logs an error and reads as empty.
    static void SetIntArray(std::string_view key, std::span<const int> values);
    static std::vector<int> GetIntArray(std::string_view key);

    // True if any registered entry's key equals kljuc (a linear scan: the game has about a
    // hundred keys).
    static bool ProveriKljuc(std::string_view kljuc);
    // Rebuilds the registration list from the stored index, up to its first missing entry.
    static void UcitajListu();
    // Writes the registration list to the stored index as "LISTA0", "LISTA1", ...; entries
    // beyond the list's length are left as they are.
    static void SacuvajCeluListu();
    // Logs the registration list as warnings.
    static void StampajListu();

    // Lists every key the store holds that the registration list lacks, so a snapshot covers
    // the player's whole progress and not only what this launch wrote: the stored index's
    // entries first, in index order and with their indexed type, then every other stored key
    // (in key order, with its stored type). Index entries themselves are never listed.
    static void RegisterStoredKeys();
    // An index entry's key and type code; nullopt without a "###" or a decimal code.
    static std::optional<PrefsPodatak> ParseIndexEntry(std::string_view entry);
    // "LISTA" followed by decimal digits only.
    static bool IsIndexKey(std::string_view key);

    // After a restore the old scene still holds the old values in memory and would write them
    // back as it closes; between HoldWrites() and ReleaseWrites() every write and delete is
    // dropped (counted, and logged on release). Reads are unaffected.
    static void HoldWrites();
    static void ReleaseWrites();
    static bool writesHeld() { return writesHeld_; }

    // An empty registration list, as at the start of a launch (tests, and a restore, which
    // lists exactly the keys it writes).
    static void ResetRegistrationList() { listaItemaPrefs.clear(); }

    PlayerPrefs() = delete;

private:
    static void Register(std::string_view key, std::int32_t tip);
    // True (and counted) while writes are held.
    static bool Held();

    static inline bool writesHeld_ = false;
    static inline int heldWrites_ = 0;
};
