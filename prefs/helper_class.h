#pragma once

#include <string>
#include <string_view>

// Clock, calendar and language helpers shared by several screens. All times are the
// device's local clock.
class HelperClass {
public:
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr std::string_view kDefaultLanguage = "Engleski";

    // Day of the year of the local date, 1 to 366.
    static int GetCurrentDay();
    // Whole seconds from now to the next local midnight, the fraction dropped.
    static int GetTimeUntillNextDay();
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on, each part at least two digits.
    // A negative duration shows as 00:00.
    static std::string FormatTime(int seconds);

    static void SetCurrentLanguage(std::string_view language);
    // "Engleski" when nothing is stored.
    static std::string GetCurrentLanguage();
    static bool IsLanguageSet();

    HelperClass() = delete;
};
