#include <climits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services.h"
#include "prefs/base64.h"
#include "prefs/player_prefs.h"
#include "support/fresh_state.h"

using platform::Log;
using platform::LogLevel;
using platform::Services;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

using IntArrayTest = FreshState;

}  // namespace

TEST(Base64Test, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain));
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(255 - i));
    }
    std::string text = Base64::Encode(all);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64Test, TextsOutsideTheStandardFormAreRefused) {
    for (const char* text : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n",
                             " Zm9v", "Zm-v", "Zm_v", "Zh==", "Zm9=", "Zm\x80v"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64::Decode(text), std::nullopt);
    }
}

TEST_F(IntArrayTest, ArraysAreTaggedLittleEndianBase64Strings) {
    const std::vector<int> values{1, -1, 0x12345678};
    PlayerPrefs::SetIntArray("pairingConversionSave", values);
    // 01 | 01 00 00 00 | ff ff ff ff | 78 56 34 12
    EXPECT_EQ(Services::settings().GetString("pairingConversionSave"), "AQEAAAD/////eFY0Eg==");
    EXPECT_EQ(PlayerPrefs::listaItemaPrefs,
              (std::vector<PrefsPodatak>{{"pairingConversionSave", 3}}));
    EXPECT_EQ(PlayerPrefs::GetIntArray("pairingConversionSave"), values);
}

TEST_F(IntArrayTest, RoundTripKeepsEdgeValuesAndEmptyArrays) {
    const std::vector<int> values{INT_MIN, INT_MAX, 0, 9, 3, 7, 1, 2, 8, 4, 6, 5};
    PlayerPrefs::SetIntArray("a", values);
    EXPECT_EQ(PlayerPrefs::GetIntArray("a"), values);
    PlayerPrefs::SetIntArray("empty", {});
    EXPECT_EQ(PlayerPrefs::GetString("empty"), "AQ==");
    EXPECT_TRUE(PlayerPrefs::GetIntArray("empty").empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(IntArrayTest, MissingKeyIsAnEmptyArrayWithoutError) {
    EXPECT_TRUE(PlayerPrefs::GetIntArray("none").empty());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(IntArrayTest, TextThatIsNotATaggedArrayIsEmptyWithAnError) {
    const char* cases[] = {
        "",             // no tag byte
        "not base64!",  // outside the alphabet
        "AQEAAAD",      // length not a multiple of 4
        "AgEAAAA=",     // tag 2
        "AQEAAA==",     // 1 + 3 bytes
        "AQEAAAAC",     // 1 + 5 bytes
        "AA==",         // tag 0, no values
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Log::Clear();
        Services::settings().SetString("pairingConversionSave", text);
        Services::settings().SetInt("other", 42);
        EXPECT_TRUE(PlayerPrefs::GetIntArray("pairingConversionSave").empty());
        EXPECT_TRUE(Log::Contains("pairingConversionSave", LogLevel::Error));
        EXPECT_EQ(Services::settings().GetString("pairingConversionSave"), text);
        EXPECT_EQ(Services::settings().GetInt("other"), 42);
    }
}

TEST_F(IntArrayTest, AnIntStoredUnderTheKeyReadsAsEmpty) {
    Services::settings().SetInt("pairingConversionSave", 5);
    EXPECT_TRUE(PlayerPrefs::GetIntArray("pairingConversionSave").empty());
}
