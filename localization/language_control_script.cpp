#include "localization/language_control_script.h"

#include <algorithm>

#include "localization/localized_text_file.h"
#include "persistence/player_prefs.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services.h"

using platform::Log;

namespace {

const char* Describe(LocalizedTextFile::Status status) {
    switch (status) {
        case LocalizedTextFile::Status::Ok:
            return "found";
        case LocalizedTextFile::Status::MissingFile:
            return "file missing";
        case LocalizedTextFile::Status::BadXml:
            return "not a text file";
        case LocalizedTextFile::Status::PastEnd:
            return "no such text";
    }
    return "?";
}

}  // namespace

void LanguageControlScript::Awake() {
    _instance = this;
    if (gameObject() != nullptr) {
        gameObject()->dontDestroyOnLoad = true;
    }
}

void LanguageControlScript::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string LanguageControlScript::ReturnLocalizedInterfaceText(int arg) {
    // The stored key decides, not currentLanguage: a switch stores it before it localizes.
    const std::string language = PlayerPrefs::GetString(kLanguageKey, kDefaultLanguage);
    LocalizedTextFile::Lookup lookup =
        LocalizedTextFile::TextAt(pathToLocalizationUI + language, arg);
    bool fromStoredLanguage = true;
    if (lookup.status != LocalizedTextFile::Status::Ok) {
        Log::Error("LanguageControlScript: interface text " + std::to_string(arg) + " of " +
                   language + ": " + Describe(lookup.status));
        if (language == kDefaultLanguage) {
            return {};
        }
        // A translation that lacks the text (or the whole file) shows the English one.
        lookup =
            LocalizedTextFile::TextAt(pathToLocalizationUI + std::string(kDefaultLanguage), arg);
        fromStoredLanguage = false;
        if (lookup.status != LocalizedTextFile::Status::Ok) {
            Log::Error("LanguageControlScript: interface text " + std::to_string(arg) + " of " +
                       std::string(kDefaultLanguage) + ": " + Describe(lookup.status));
            return {};
        }
    }
    std::string text = std::move(lookup.text);
    if (fromStoredLanguage && language == kArabicLanguage) {
        text = platform::Services::textShaper().ShapeRightToLeft(text);
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}
