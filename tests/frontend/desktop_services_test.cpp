// The desktop services: browser opening, network route check, system language, Arabic
// shaping and the audio device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <SDL.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "frontend/desktop_host_activity.h"
#include "frontend/desktop_network_status.h"
#include "frontend/desktop_system_language.h"
#include "frontend/fribidi_text_shaper.h"
#include "frontend/sdl_audio_output.h"
#include "frontend/utf8.h"
#include "platform/log.h"

namespace frontend {
namespace {

TEST(DesktopHostActivity, OpensOnlyPlainHttpsAddresses) {
    struct Case {
        const char* url;
        bool safe;
    };
    const Case cases[] = {
        {"https://example.org", true},
        {"https://example.org/privacy?lang=en&x=1#top", true},
        {"https://sub.example-games.com/a/b%20c", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://user@example.org", false},
        {"https://example.org:8080/", false},
        {"https://example.org/ x", false},
        {"https://example.org/\"quoted\"", false},
        {"https://example.org/$(reboot)", true},  // harmless: no shell ever sees it
        {"https://example.org/a`b", false},
        {"https://example.org/a\\b", false},
        {"https://example.org/\n", false},
        {"https://.example.org", false},
        {"https://exa..mple.org", false},
        {"https://example.org/\xC3\xA9", false},
        {"-https://example.org", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopHostActivity::IsSafeUrl(c.url), c.safe) << c.url;
    }
}

TEST(DesktopHostActivity, StartsTheOpenerWithTheAddressAndAnswersReviews) {
    DesktopHostActivity host;
    host.opener = "true";  // a harmless program in PATH stands in for xdg-open
    EXPECT_TRUE(host.Call("MiscellaneousFunctions", "https://example.org/rate"));
    EXPECT_FALSE(host.Call("MiscellaneousFunctions", "javascript:alert(1)"));
    host.opener = "/nonexistent/opener";
    platform::Log::Clear();
    EXPECT_FALSE(host.OpenUrl("https://example.org"));
    EXPECT_TRUE(platform::Log::Contains("xdg-utils", platform::LogLevel::Error));
    std::string handler;
    host.SetCallback([&](const std::string& h, const std::string&) { handler = h; });
    EXPECT_TRUE(host.Call("CallGameReview", "arg"));
    EXPECT_EQ(handler, "NativeGameReviewScreenClosed");
    EXPECT_TRUE(host.Call("SomethingElse", "x"));
    host.Reap();
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sudoku-net-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "net" / "lo");
        std::ofstream(dir / "net" / "lo" / "operstate") << "unknown\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Routes(const std::string& text) { std::ofstream(dir / "route") << text; }
    std::filesystem::path dir;
};

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST_F(NetworkTest, DefaultRouteOrAnInterfaceThatIsUp) {
    DesktopNetworkStatus status(dir / "offline", dir / "route", dir / "net");
    Routes(std::string(kHeader) + "eth0\t0011A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n");
    EXPECT_FALSE(status.IsReachable()) << "a local subnet is no way out";
    Routes(std::string(kHeader) + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_TRUE(status.IsReachable());
    std::ofstream(dir / "offline") << "";
    EXPECT_FALSE(status.IsReachable()) << "forced off";
    std::filesystem::remove(dir / "offline");
    Routes(kHeader);
    std::filesystem::create_directories(dir / "net" / "wlan0");
    std::ofstream(dir / "net" / "wlan0" / "operstate") << "up\n";
    EXPECT_TRUE(status.IsReachable()) << "IPv6-only: an interface is up";
    std::ofstream(dir / "net" / "wlan0" / "operstate") << "down\n";
    EXPECT_FALSE(status.IsReachable());
    EXPECT_FALSE(DesktopNetworkStatus::HasDefaultRoute("garbage"));
}

TEST(DesktopSystemLanguage, MapsLocalesToEnglishNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},
        {"pt_BR", "Portuguese"},
        {"zh_TW.UTF-8", "Chinese"},
        {"sr_RS@latin", "Serbian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"ms_MY", "Malay"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "Unknown"},
        {"th_TH.UTF-8", "Thai"},
        {"ar_EG.UTF-8", "Arabic"},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(DesktopSystemLanguage::FromLocale(locale), name) << locale;
    }
}

// LANGUAGE lists preferences and wins over LANG, except under the C locale.
TEST(DesktopSystemLanguage, PreferenceListWinsUnlessTheLocaleIsC) {
    struct Case {
        const char* lang;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "de_AT:de:en", "German"},
        {"en_US.UTF-8", "xx:ja", "Japanese"},
        {"en_US.UTF-8", "bg:de", "German"},  // the first the game is translated into
        {"de_DE.UTF-8", "bg", "German"},
        {"fr_FR.UTF-8", "", "French"},
        {"C", "de", "English"},
        {"en_GB.UTF-8", "xx", "English"},
    };
    const char* saved[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::optional<std::string>> old;
    for (const char* v : saved) {
        const char* value = std::getenv(v);
        old.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        setenv("LANG", c.lang, 1);
        setenv("LANGUAGE", c.language, 1);
        EXPECT_EQ(DesktopSystemLanguage().Language(), c.expected) << c.lang << " / " << c.language;
    }
    for (size_t i = 0; i < old.size(); ++i) {
        if (old[i]) {
            setenv(saved[i], old[i]->c_str(), 1);
        } else {
            unsetenv(saved[i]);
        }
    }
}

TEST(FribidiTextShaper, JoinsReordersAndDropsDiacritics) {
    FribidiTextShaper shaper;
    // "سلام" (salam): seen, lam, alef, meem in logical order.
    const std::string salam = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
    std::vector<char32_t> shaped = Utf8::Decode(shaper.ShapeRightToLeft(salam));
    ASSERT_FALSE(shaped.empty());
    for (char32_t cp : shaped) {
        EXPECT_GE(cp, 0xFE70u) << "presentation forms";
    }
    EXPECT_EQ(shaped.front(), 0xFEE1u) << "the last letter (meem, alone after alef) comes first";
    // Diacritics vanish, digits become Arabic-Indic and keep their order.
    std::vector<char32_t> marked = Utf8::Decode(shaper.ShapeRightToLeft("\xD8\xA8\xD9\x8E 12"));
    EXPECT_EQ(std::count(marked.begin(), marked.end(), char32_t{0x064E}), 0);
    std::vector<char32_t> digits;
    for (char32_t cp : marked) {
        if (cp >= 0x0660 && cp <= 0x0669) {
            digits.push_back(cp);
        }
    }
    EXPECT_EQ(digits, (std::vector<char32_t>{0x0661, 0x0662}));
    EXPECT_EQ(shaper.ShapeRightToLeft("a\nb"), "a\nb");
}

TEST(SdlAudioOutput, ConvertsMonoFloatsToTheDeviceFormat) {
    platform::AudioClip clip;
    clip.sampleRate = 22050;
    clip.samples = {0.0f, 1.0f, -1.0f, 2.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()};
    std::vector<short> out = SdlAudioOutput::Convert(clip, 44100, 2);
    EXPECT_EQ(out.size(), 12u * 2u) << "twice the rate, two channels";
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[0], out[1]) << "both channels";
    EXPECT_EQ(out[2], 16384) << "half way between 0 and 1";
    EXPECT_EQ(out[4], 32767);
    for (short s : out) {
        EXPECT_GE(s, -32767);
    }
    EXPECT_EQ(out.back(), 0) << "not-a-number plays as silence";
    EXPECT_TRUE(SdlAudioOutput::Convert(platform::AudioClip{}, 44100, 2).empty());
}

TEST(SdlAudioOutput, PlaysThroughTheDummyDeviceAndFallsBackWithoutOne) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        std::unique_ptr<SdlAudioOutput> out = SdlAudioOutput::Open();
        ASSERT_NE(out, nullptr);
        auto clip = std::make_shared<platform::AudioClip>();
        clip->samples.assign(44100, 0.25f);
        int voice = out->Play(clip, 0.5f, true);
        EXPECT_GT(voice, 0);
        EXPECT_TRUE(out->IsPlaying(voice));
        out->SetVolume(voice, 1.0f);
        out->Stop(voice);
        EXPECT_FALSE(out->IsPlaying(voice));
        EXPECT_EQ(out->Play(nullptr, 1.0f, false), 0);
        EXPECT_FALSE(out->IsPlaying(12345));
    }
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    platform::Log::Clear();
    EXPECT_EQ(SdlAudioOutput::Open(), nullptr);
    EXPECT_TRUE(platform::Log::Contains("runs silent", platform::LogLevel::Warning));
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace frontend
