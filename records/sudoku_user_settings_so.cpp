#include "records/sudoku_user_settings_so.h"

#include <type_traits>

#include "platform/log.h"
#include "prefs/player_prefs.h"
#include "records/json_fields.h"

using platform::Log;
using Json = JsonFields::Json;
using Read = JsonFields::Read;

namespace {

constexpr int LastValue(UserTheme) {
    return static_cast<int>(UserTheme::Dark);
}
constexpr int LastValue(DifficultySelected) {
    return static_cast<int>(DifficultySelected::Extreme);
}
constexpr int LastValue(LevelTypeSelected) {
    return static_cast<int>(LevelTypeSelected::Squiggly9X9);
}

// Every stored member in field order; the writer and the reader both walk this list, so the
// JSON and the fields cannot drift apart.
template <class Settings, class Visitor>
void VisitFields(Settings& s, Visitor&& v) {
    v("musicOn", s.musicOn);
    v("soundOn", s.soundOn);
    v("notificationsOn", s.notificationsOn);
    v("userTheme", s.userTheme);
    v("timerOn", s.timerOn);
    v("mistakesLimitOn", s.mistakesLimitOn);
    v("autoRemoveNotesOn", s.autoRemoveNotesOn);
    v("mistakeCounterOn", s.mistakeCounterOn);
    v("numberFirstOn", s.numberFirstOn);
    v("autoCheckForMistakesOn", s.autoCheckForMistakesOn);
    v("countAndHideUsedOn", s.countAndHideUsedOn);
    v("highlightAreasOn", s.highlightAreasOn);
    v("underlineOn", s.underlineOn);
    v("difficultySelected", s.difficultySelected);
    v("levelTypeSelected", s.levelTypeSelected);
    v("timeLimitOn", s.timeLimitOn);
    v("isDailySudoku", s.isDailySudoku);
    v("isLevelContinue", s.isLevelContinue);
    v("timeCountsBackward", s.timeCountsBackward);
    v("levelDuration", s.levelDuration);
    v("numberOfMistakes", s.numberOfMistakes);
}

}  // namespace

std::string SudokuUserSettingsSO::GetJson() const {
    Json j = Json::object();
    VisitFields(*this, [&j](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_enum_v<T>) {
            j[name] = static_cast<std::int32_t>(field);
        } else {
            j[name] = field;
        }
    });
    return j.dump();
}

void SudokuUserSettingsSO::LoadFromJson(std::string_view json) {
    std::optional<Json> parsed = JsonFields::ParseObject(json, "LocalUserSettings");
    if (!parsed) {
        return;
    }
    const Json& j = *parsed;
    VisitFields(*this, [&j](const char* name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        Read r;
        if constexpr (std::is_same_v<T, bool>) {
            r = JsonFields::Bool(j, name, field);
        } else if constexpr (std::is_enum_v<T>) {
            r = JsonFields::Enum(j, name, 0, LastValue(T{}), field);
        } else {
            r = JsonFields::Int(j, name, field);
        }
        if (r == Read::Bad) {
            Log::Error(std::string("LocalUserSettings: member ") + name +
                       " has a value the setting cannot take; keeping the current one");
        }
    });
}

void SudokuUserSettingsSO::LoadFromPlayerPrefs() {
    if (PlayerPrefs::HasKey(kStoreKey)) {
        LoadFromJson(PlayerPrefs::GetString(kStoreKey));
    } else {
        SaveUserSettings();
    }
}

void SudokuUserSettingsSO::SaveUserSettings() const {
    PlayerPrefs::SetString(kStoreKey, GetJson());
}
