#include "persistence/player_prefs_data_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Problem = PlayerPrefsDataCodec::Problem;

PlayerPrefsData Sample() {
    PlayerPrefsData d;
    d.DeviceID = "desk-1";
    d.vremeFajla = "12:30";
    d.datumFajla = "2026-12-25";
    d.lvl_igraca = 7;
    d.brojKoina = -3;
    d.brojDijamanata = 250;
    d.kljuceviString = {"Language", "allSavedStates", ""};
    d.vrednostiString = {"Srpski", std::string("{\"a\":[1,2]}\0\xff binary", 21), "čćž 日本"};
    d.kljuceviInt = {"Ballance", "Min"};
    d.vrednostiInt = {1234, std::numeric_limits<std::int32_t>::min()};
    d.kljuceviFloat = {"Volume", "Odd"};
    d.vrednostiFloat = {0.75f, std::numeric_limits<float>::quiet_NaN()};
    d.brojStringova = 3;
    d.brojIntova = 2;
    d.brojFloatova = 2;
    return d;
}

std::uint32_t Get32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}
// Signs the bytes again after a change, so the decoder's own checks are what refuses them.
Bytes Resigned(Bytes b) {
    Put32(b, 10, static_cast<std::uint32_t>(b.size() - 18));
    const uLong crc = crc32(0L, b.data(), static_cast<uInt>(b.size() - 4));
    Put32(b, b.size() - 4, static_cast<std::uint32_t>(crc));
    return b;
}
// Where `text` (as stored: its length, then its bytes) starts in the encoding.
std::size_t Find(const Bytes& b, const std::string& text) {
    Bytes needle(4);
    Put32(needle, 0, static_cast<std::uint32_t>(text.size()));
    needle.insert(needle.end(), text.begin(), text.end());
    auto it = std::search(b.begin(), b.end(), needle.begin(), needle.end());
    EXPECT_NE(it, b.end()) << text;
    return static_cast<std::size_t>(it - b.begin());
}

}  // namespace

TEST(PlayerPrefsDataCodec, RoundTripKeepsEveryFieldAndValueBitForBit) {
    const PlayerPrefsData in = Sample();
    const Bytes bytes = PlayerPrefsDataCodec::Encode(in);
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "SDKPDATA");
    const PlayerPrefsDataCodec::Result out = PlayerPrefsDataCodec::Decode(bytes);
    ASSERT_TRUE(out.data) << out.detail;
    EXPECT_EQ(out.problem, Problem::None);
    const PlayerPrefsData& d = *out.data;
    EXPECT_EQ(d.DeviceID, in.DeviceID);
    EXPECT_EQ(d.vremeFajla, in.vremeFajla);
    EXPECT_EQ(d.datumFajla, in.datumFajla);
    EXPECT_EQ(d.lvl_igraca, 7);
    EXPECT_EQ(d.brojKoina, -3);
    EXPECT_EQ(d.brojDijamanata, 250);
    EXPECT_EQ(d.kljuceviString, in.kljuceviString);
    EXPECT_EQ(d.vrednostiString, in.vrednostiString);
    EXPECT_EQ(d.kljuceviInt, in.kljuceviInt);
    EXPECT_EQ(d.vrednostiInt, in.vrednostiInt);
    EXPECT_EQ(d.kljuceviFloat, in.kljuceviFloat);
    ASSERT_EQ(d.vrednostiFloat.size(), 2u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(d.vrednostiFloat[1]),
              std::bit_cast<std::uint32_t>(in.vrednostiFloat[1]));
    EXPECT_EQ(d.vrednostiFloat[0], 0.75f);
    EXPECT_EQ(PlayerPrefsDataCodec::Encode(d), bytes);

    const PlayerPrefsData empty;
    const PlayerPrefsDataCodec::Result none =
        PlayerPrefsDataCodec::Decode(PlayerPrefsDataCodec::Encode(empty));
    ASSERT_TRUE(none.data);
    EXPECT_EQ(*none.data, empty);
}

TEST(PlayerPrefsDataCodec, EveryCutShortEncodingIsRefused) {
    const Bytes bytes = PlayerPrefsDataCodec::Encode(Sample());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const PlayerPrefsDataCodec::Result r =
            PlayerPrefsDataCodec::Decode(std::span(bytes.data(), n));
        EXPECT_FALSE(r.data) << n;
        EXPECT_EQ(r.problem, n == 0 ? Problem::Empty : Problem::Truncated) << n;
    }
}

TEST(PlayerPrefsDataCodec, EveryChangedByteIsRefused) {
    const Bytes bytes = PlayerPrefsDataCodec::Encode(Sample());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        Bytes changed = bytes;
        changed[at] ^= 0x20;
        const PlayerPrefsDataCodec::Result r = PlayerPrefsDataCodec::Decode(changed);
        EXPECT_FALSE(r.data) << at;
        EXPECT_NE(r.problem, Problem::None) << at;
    }
}

TEST(PlayerPrefsDataCodec, BadFilesAreRefusedWithTheirReason) {
    const Bytes good = PlayerPrefsDataCodec::Encode(Sample());
    struct Case {
        const char* what;
        Bytes bytes;
        Problem problem;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, Problem::Empty});
    {
        const std::string text = "<?xml version=\"1.0\"?><texts/>";
        cases.push_back({"foreign", Bytes(text.begin(), text.end()), Problem::Foreign});
    }
    cases.push_back({"another program's header",
                     Bytes{'S', 'D', 'K', 'P', 'D', 'A', 'T', 'X', 1, 0}, Problem::Foreign});
    {
        Bytes b = good;
        b[100] ^= 1;
        cases.push_back({"tampered", b, Problem::BadChecksum});
    }
    {
        Bytes b = good;
        b[8] = 2;
        cases.push_back({"newer version", Resigned(b), Problem::NewerVersion});
    }
    {
        Bytes b = good;
        b.insert(b.end() - 4, {0, 0, 0});
        cases.push_back({"bytes after the last field", Resigned(b), Problem::Malformed});
    }
    {
        // brojIntova says 3 for lists of 2.
        Bytes b = good;
        const std::size_t at = Find(b, "brojIntova") + 4 + 10 + 1;
        Put32(b, at, 3);
        cases.push_back({"count larger than its list", Resigned(b), Problem::Malformed});
    }
    {
        Bytes b = good;
        const std::size_t at = Find(b, "vrednostiInt") + 4 + 12 + 1;
        ASSERT_EQ(Get32(b, at), 2u);
        Put32(b, at, 0x40000000u);
        cases.push_back({"list count past the end", Resigned(b), Problem::Malformed});
    }
    {
        Bytes b = good;
        Put32(b, Find(b, "Srpski"), 0xFFFFFFF0u);
        cases.push_back({"string past the end", Resigned(b), Problem::Malformed});
    }
    {
        Bytes b = good;
        b[Find(b, "brojKoina") + 4 + 9] = 5;  // an int field claiming to be a float list
        cases.push_back({"wrong kind", Resigned(b), Problem::Malformed});
    }
    {
        Bytes b = good;
        b[Find(b, "lvl_igraca") + 4] = 'L';
        cases.push_back({"renamed field", Resigned(b), Problem::Malformed});
    }
    {
        Bytes b = good;
        Put32(b, 10, Get32(b, 10) + 8);
        cases.push_back({"body longer than the file", b, Problem::Truncated});
    }
    for (const Case& c : cases) {
        const PlayerPrefsDataCodec::Result r = PlayerPrefsDataCodec::Decode(c.bytes);
        EXPECT_FALSE(r.data) << c.what;
        EXPECT_EQ(r.problem, c.problem) << c.what << ": " << r.detail;
        EXPECT_FALSE(PlayerPrefsDataCodec::Describe(r.problem).empty());
    }
}

TEST(PlayerPrefsDataCodec, CountsThatDoNotMatchTheirListsAreRefused) {
    for (int which = 0; which < 4; ++which) {
        PlayerPrefsData d = Sample();
        switch (which) {
            case 0:
                d.brojStringova = 4;
                break;
            case 1:
                d.brojFloatova = 1;
                break;
            case 2:
                d.brojIntova = -1;
                break;
            case 3:
                d.vrednostiInt.pop_back();
                break;  // keys and values of unequal length
        }
        const PlayerPrefsDataCodec::Result r =
            PlayerPrefsDataCodec::Decode(PlayerPrefsDataCodec::Encode(d));
        EXPECT_FALSE(r.data) << which;
        EXPECT_EQ(r.problem, Problem::Malformed) << which;
    }
}

TEST(PlayerPrefsDataCodec, InputOverTheLimitIsRefusedUnread) {
    Bytes huge(PlayerPrefsDataCodec::kMaxBytes + 1, 0);
    std::memcpy(huge.data(), "SDKPDATA", 8);
    EXPECT_EQ(PlayerPrefsDataCodec::Decode(huge).problem, Problem::TooLarge);
}
