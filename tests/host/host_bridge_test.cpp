#include <gtest/gtest.h>

#include "support/process_state.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/ad_controller.h"
#include "host/android_communication.h"
#include "host/external_applications.h"
#include "host/host_links.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace {

// A host that records its calls, answers as told and fails on request.
class RecordingHost final : public platform::HostActivity {
public:
    struct Call {
        std::string method;
        std::string argument;
    };
    bool Call(const std::string& method, const std::string& argument) override {
        calls.push_back({method, argument});
        if (method == "CallGameReview" && answerReview) {
            Answer("NativeGameReviewScreenClosed", "closed");
        }
        if (throwOnCall) {
            throw std::runtime_error("activity gone");
        }
        return !failing && installed(method, argument);
    }
    bool installed(const std::string& method, const std::string& argument) const {
        if (method != "getLaunchIntentForPackage") {
            return true;
        }
        for (const auto& p : installedPackages) {
            if (p == argument) {
                return true;
            }
        }
        return false;
    }
    void AnswerFromAnotherThread(const std::string& handler, const std::string& arg) {
        std::thread t([&] { Answer(handler, arg); });
        t.join();
    }
    std::vector<struct Call> calls;
    std::vector<std::string> installedPackages;
    bool failing = false;
    bool answerReview = true;
    bool throwOnCall = false;
};

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        auto owned = std::make_unique<RecordingHost>();
        host = owned.get();
        platform::Services::SetHost(std::move(owned));
    }
    void TearDown() override { AndroidCommunication::ClearHandlers(); }
    RecordingHost* host = nullptr;
};

TEST(HostLinksTest, AcceptsOnlyPlainHttpsAddresses) {
    struct Case {
        const char* address;
        bool safe;
    };
    const Case cases[] = {
        {"https://sudoku-game.example.org/rate", true},
        {"https://example.org", true},
        {"https://example.org:8443/a/b?x=1&y=2#top", true},
        {"https://example.org/path_with-~chars.%20ok", true},
        {"http://example.org/rate", false},  // not https
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},                   // no host
        {"https://localhost/rate", false},     // not a dotted name
        {"https://user@example.org/", false},  // user part
        {"https://exa mple.org/", false},      // space
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},  // quote, semicolon, space
        {"https://example.org/$(reboot)", false},
        {"https://example.org/`id`", false},
        {"https://example.org/a|b", false},
        {"https://example.org/a\\b", false},
        {"https://example.org/<script>", false},
        {"https://example..org/", false},
        {"https://.example.org/", false},
        {"https://-example.org/", false},
        {"https://example.org:/", false},
        {"https://example.org:99999999/", false},
        {"https://example.org/\n", false},
        {" https://example.org/", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostLinks::IsSafeHttpsAddress(c.address), c.safe) << c.address;
    }
    EXPECT_FALSE(HostLinks::IsSafeHttpsAddress("https://example.org/" + std::string(3000, 'a')));
}

TEST(HostLinksTest, NoPageLeadsToAPlaceholderUntilConfigured) {
    platform::Log::SetEchoLevel(std::nullopt);
    HostLinks::ResetToDefaults();
    for (const char* page : {"MoreGames", "Rate", "ContactUS", "DefaultShare", "PrivacyPolicy",
                             "FacebookFollow", "TwitterFollow", "InstagramFollow", "ViberFollow",
                             "OkFollow", "VkFollow", "TelegramFollow", "LineFollow"}) {
        EXPECT_FALSE(HostLinks::AddressFor(page).has_value()) << page;
        EXPECT_FALSE(HostLinks::IsConfigured(page)) << page;
        ASSERT_TRUE(HostLinks::Configure(page, "https://sudoku.example.com/p")) << page;
        EXPECT_TRUE(HostLinks::IsConfigured(page)) << page;
        EXPECT_EQ(*HostLinks::AddressFor(page), "https://sudoku.example.com/p") << page;
    }
    HostLinks::ResetToDefaults();
}

TEST(HostLinksTest, RefusedConfigurationKeepsTheOldAddress) {
    platform::Log::SetEchoLevel(std::nullopt);
    HostLinks::ResetToDefaults();
    ASSERT_TRUE(HostLinks::Configure("Rate", "https://sudoku.example.com/rate"));
    std::string before = *HostLinks::AddressFor("Rate");
    EXPECT_FALSE(HostLinks::Configure("Rate", "http://evil.example.com/"));
    EXPECT_EQ(*HostLinks::AddressFor("Rate"), before);
    EXPECT_TRUE(HostLinks::Configure("Rate", "https://store.example.com/sudoku"));
    EXPECT_EQ(*HostLinks::AddressFor("Rate"), "https://store.example.com/sudoku");
    HostLinks::ResetToDefaults();
}

TEST_F(HostBridgeTest, PagesReachTheHostAsCheckedAddresses) {
    ASSERT_TRUE(HostLinks::Configure("Rate", "https://sudoku.example.com/rate"));
    ASSERT_TRUE(AndroidCommunication::CallAndroidStudio("MiscellaneousFunctions", "Rate"));
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].method, "MiscellaneousFunctions");
    EXPECT_EQ(host->calls[0].argument, *HostLinks::AddressFor("Rate"));
}

TEST_F(HostBridgeTest, RefusedAndFailedCallsAreLoggedAndReportFalse) {
    // An unknown page never reaches the host.
    EXPECT_FALSE(AndroidCommunication::CallAndroidStudio("MiscellaneousFunctions", "Casino"));
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(platform::Log::Contains("Casino", platform::LogLevel::Error));

    // A host that cannot carry out the call.
    ASSERT_TRUE(HostLinks::Configure("Rate", "https://sudoku.example.com/rate"));
    host->failing = true;
    EXPECT_FALSE(AndroidCommunication::CallAndroidStudio("MiscellaneousFunctions", "Rate"));
    EXPECT_TRUE(platform::Log::Contains("could not carry out", platform::LogLevel::Error));

    host->failing = false;
    host->throwOnCall = true;
    EXPECT_FALSE(AndroidCommunication::CallAndroidStudio("CallGameReview", "arg"));
    EXPECT_TRUE(platform::Log::Contains("activity gone", platform::LogLevel::Error));

    EXPECT_FALSE(AndroidCommunication::CallAndroidStudio("", "x"));
}

TEST_F(HostBridgeTest, ExtraParametersAreJoined) {
    ASSERT_TRUE(AndroidCommunication::CallAndroidStudio("Other", "a", "b", "c"));
    EXPECT_EQ(host->calls.back().argument, "a|b|c");
    ASSERT_TRUE(AndroidCommunication::CallAndroidStudio("Other", "a", "b"));
    EXPECT_EQ(host->calls.back().argument, "a|b");
}

TEST_F(HostBridgeTest, AnswersRunOnTheMainThreadByHandlerName) {
    std::vector<std::string> got;
    AndroidCommunication::RegisterHandler("NativeGameReviewScreenClosed",
                                          [&](const std::string& arg) { got.push_back(arg); });
    AndroidCommunication::ConnectHost();

    host->AnswerFromAnotherThread("NativeGameReviewScreenClosed", "from-thread");
    EXPECT_TRUE(got.empty());  // queued, not run on the host's thread
    AndroidCommunication::DeliverAnswers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "from-thread");

    AndroidCommunication::CallAndroidStudio("CallGameReview", "arg");
    AndroidCommunication::DeliverAnswers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "closed");

    host->AnswerFromAnotherThread("NoSuchHandler", "x");
    AndroidCommunication::DeliverAnswers();
    EXPECT_TRUE(platform::Log::Contains("unknown handler", platform::LogLevel::Warning));
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(HostBridgeTest, InstalledAppsComeFromTheHostAndFallBackToTheFirstEntry) {
    host->installedPackages = {"org.telegram.messenger"};
    platform::Scene scene;
    auto* apps = scene.CreateObject("Apps")->AddComponent<ExternalApplications>();
    apps->externalApps = ExternalApplications::DefaultApps();
    scene.RunFrame(1.0f / 60.0f);  // Start checks the list
    EXPECT_EQ(ExternalApplications::_instance, apps);
    EXPECT_TRUE(apps->IsAppInstalled(AppList::Telegram));
    EXPECT_FALSE(apps->IsAppInstalled(AppList::Facebook));

    // An app missing from the list answers as entry 0 does.
    apps->externalApps.erase(apps->externalApps.begin() + 7);  // Telegram
    apps->externalApps[0].installed = true;
    EXPECT_TRUE(apps->IsAppInstalled(AppList::Telegram));

    // A host that fails the query leaves every app not installed.
    host->throwOnCall = true;
    apps->CheckInstalledApps();
    for (const ExternalApp& app : apps->externalApps) {
        EXPECT_FALSE(app.installed) << app.appName;
    }

    apps->externalApps.clear();
    EXPECT_FALSE(apps->IsAppInstalled(AppList::VK));
    EXPECT_TRUE(platform::Log::Contains("no apps configured", platform::LogLevel::Error));
}

TEST_F(HostBridgeTest, InterstitialWithoutAScreenFlowDoesNothing) {
    platform::Scene scene;
    AdController::ShowInterstitial("game_open", 0);  // no "ScreenFlow": skipped quietly
    EXPECT_FALSE(AdController::IsRewardedVideoAvailable());
}

}  // namespace
