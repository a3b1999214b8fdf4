#pragma once

// Value kinds of the settings store. Declared beside PrefsPodatak; the stored type codes of
// the key index are PlayerPrefs::kTip* (1, 2, 3), not these values.
enum class TipPrefs {
    FLOATING = 0,
    INTEGER = 1,
    STRINGTYPE = 2,
};
