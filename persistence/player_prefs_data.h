#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The player's whole progress as one record: every registered key with its value, split by
// type. Each count equals the length of its two lists. The first six fields are carried
// through a round trip but not filled by the game.
struct PlayerPrefsData {
    std::string DeviceID;
    std::string vremeFajla;
    std::string datumFajla;
    std::int32_t lvl_igraca = 0;
    std::int32_t brojKoina = 0;
    std::int32_t brojDijamanata = 0;
    std::int32_t brojStringova = 0;
    std::int32_t brojIntova = 0;
    std::int32_t brojFloatova = 0;
    std::vector<std::string> kljuceviString;
    std::vector<std::string> vrednostiString;
    std::vector<std::string> kljuceviInt;
    std::vector<std::int32_t> vrednostiInt;
    std::vector<std::string> kljuceviFloat;
    std::vector<float> vrednostiFloat;

    bool operator==(const PlayerPrefsData&) const = default;
};
