#pragma once

#include <memory>

#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/host_activity.h"
#include "platform/network_status.h"
#include "platform/notification_service.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/system_language.h"
#include "platform/text_shaper.h"

namespace platform {

// The machine-facing services the game reaches through the engine layer. The front end
// installs the real ones at start-up; tests install fakes. Every slot always holds something:
// by default an in-memory store, a fixed clock, a seeded random source and silent services.
class Services {
public:
    static Clock& clock();
    static RandomSource& random();
    static SettingsStore& settings();
    static AudioOutput& audio();
    static HostActivity& host();
    static NetworkStatus& network();
    static NotificationService& notifications();
    static SystemLanguage& systemLanguage();
    static TextShaper& textShaper();

    static void SetClock(std::unique_ptr<Clock> clock);
    static void SetRandom(std::unique_ptr<RandomSource> random);
    static void SetSettings(std::unique_ptr<SettingsStore> store);
    static void SetAudio(std::unique_ptr<AudioOutput> audio);
    static void SetHost(std::unique_ptr<HostActivity> host);
    static void SetNetwork(std::unique_ptr<NetworkStatus> network);
    static void SetNotifications(std::unique_ptr<NotificationService> notifications);
    static void SetSystemLanguage(std::unique_ptr<SystemLanguage> language);
    static void SetTextShaper(std::unique_ptr<TextShaper> shaper);

    // Puts every slot back to its default (tests call this between cases).
    static void ResetToDefaults();
};

}  // namespace platform
