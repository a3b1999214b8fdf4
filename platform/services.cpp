#include "platform/services.h"

#include "platform/manual_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/null_audio_output.h"
#include "platform/seeded_random.h"

namespace platform {
namespace {

struct Slots {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<HostActivity> host;
    std::unique_ptr<NetworkStatus> network;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<SystemLanguage> language;
    std::unique_ptr<TextShaper> shaper;

    Slots() { Reset(); }
    void Reset() {
        clock = std::make_unique<ManualClock>();
        random = std::make_unique<SeededRandom>();
        settings = std::make_unique<MemorySettingsStore>();
        audio = std::make_unique<NullAudioOutput>();
        host = std::make_unique<NullHostActivity>();
        network = std::make_unique<FixedNetworkStatus>(false);
        notifications = std::make_unique<MemoryNotificationService>();
        language = std::make_unique<FixedSystemLanguage>();
        shaper = std::make_unique<TextShaper>();
    }
};

Slots& S() {
    static Slots slots;
    return slots;
}

template <class T>
void Install(std::unique_ptr<T>& slot, std::unique_ptr<T> value) {
    if (value) {
        slot = std::move(value);
    }
}

}  // namespace

Clock& Services::clock() {
    return *S().clock;
}
RandomSource& Services::random() {
    return *S().random;
}
SettingsStore& Services::settings() {
    return *S().settings;
}
AudioOutput& Services::audio() {
    return *S().audio;
}
HostActivity& Services::host() {
    return *S().host;
}
NetworkStatus& Services::network() {
    return *S().network;
}
NotificationService& Services::notifications() {
    return *S().notifications;
}
SystemLanguage& Services::systemLanguage() {
    return *S().language;
}
TextShaper& Services::textShaper() {
    return *S().shaper;
}

void Services::SetClock(std::unique_ptr<Clock> v) {
    Install(S().clock, std::move(v));
}
void Services::SetRandom(std::unique_ptr<RandomSource> v) {
    Install(S().random, std::move(v));
}
void Services::SetSettings(std::unique_ptr<SettingsStore> v) {
    Install(S().settings, std::move(v));
}
void Services::SetAudio(std::unique_ptr<AudioOutput> v) {
    Install(S().audio, std::move(v));
}
void Services::SetHost(std::unique_ptr<HostActivity> v) {
    Install(S().host, std::move(v));
}
void Services::SetNetwork(std::unique_ptr<NetworkStatus> v) {
    Install(S().network, std::move(v));
}
void Services::SetNotifications(std::unique_ptr<NotificationService> v) {
    Install(S().notifications, std::move(v));
}
void Services::SetSystemLanguage(std::unique_ptr<SystemLanguage> v) {
    Install(S().language, std::move(v));
}
void Services::SetTextShaper(std::unique_ptr<TextShaper> v) {
    Install(S().shaper, std::move(v));
}
void Services::ResetToDefaults() {
    S().Reset();
}

}  // namespace platform
