#include "host/external_applications.h"

#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/services.h"

std::vector<ExternalApp> ExternalApplications::DefaultApps() {
    return {
        {"Facebook", AppList::Facebook, "com.facebook.katana", "fb", false, nullptr},
        {"Twitter", AppList::Twitter, "com.twitter.android", "twitter", false, nullptr},
        {"Instagram", AppList::Instagram, "com.instagram.android", "instagram", false, nullptr},
        {"Viber", AppList::Viber, "com.viber.voip", "viber", false, nullptr},
        {"OK", AppList::OK, "ru.ok.android", "okru", false, nullptr},
        {"Line", AppList::Line, "jp.naver.line.android", "line", false, nullptr},
        {"VK", AppList::VK, "com.vkontakte.android", "vk", false, nullptr},
        {"Telegram", AppList::Telegram, "org.telegram.messenger", "tg", false, nullptr},
    };
}

void ExternalApplications::Awake() {
    platform::PublishInstance(_instance, this);
}

void ExternalApplications::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

void ExternalApplications::Start() {
    CheckInstalledApps();
}

void ExternalApplications::CheckInstalledApps() {
    for (ExternalApp& app : externalApps) {
        try {
            app.installed = !app.appBundle_Android.empty() &&
                            platform::Services::host().Call(std::string(kLaunchIntentQuery),
                                                            app.appBundle_Android);
        } catch (const std::exception& e) {
            platform::Log::Warning("Installed check failed for " + app.appName + ": " + e.what());
            app.installed = false;
        }
    }
}

bool ExternalApplications::IsAppInstalled(AppList selectedApp) const {
    if (externalApps.empty()) {
        platform::Log::Error("ExternalApplications: no apps configured");
        return false;
    }
    for (const ExternalApp& app : externalApps) {
        if (app.extApp == selectedApp) {
            return app.installed;
        }
    }
    return externalApps.front().installed;
}
