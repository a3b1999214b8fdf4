#include "prefs/helper_class.h"

#include <cstdio>

#include "prefs/player_prefs.h"
#include "prefs/stored_moment.h"

using platform::DateTime;

int HelperClass::GetCurrentDay() {
    return StoredMoment::LocalNow().DayOfYear();
}

int HelperClass::GetTimeUntillNextDay() {
    const DateTime now = StoredMoment::LocalNow();
    const std::int64_t nextMidnight = now.Date().Ticks() + DateTime::kTicksPerDay;
    return static_cast<int>((nextMidnight - now.Ticks()) / DateTime::kTicksPerSecond);
}

std::string HelperClass::FormatTime(int seconds) {
    // A count-down that overshoots must not print "-1:-5".
    const int s = seconds < 0 ? 0 : seconds;
    const int minutes = s / 60 - (s / 3600) * 60;
    char buf[32];
    if (s < 3600) {
        std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, s % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, minutes, s % 60);
    }
    return buf;
}

void HelperClass::SetCurrentLanguage(std::string_view language) {
    PlayerPrefs::SetString(kLanguageKey, language);
}

std::string HelperClass::GetCurrentLanguage() {
    return PlayerPrefs::GetString(kLanguageKey, kDefaultLanguage);
}

bool HelperClass::IsLanguageSet() {
    return PlayerPrefs::HasKey(kLanguageKey);
}
