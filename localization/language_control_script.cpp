#include "localization/language_control_script.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "localization/interface_texts.h"
#include "localization/localized_text_file.h"
#include "localization/scriptable_text.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/published_instance.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"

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
    platform::PublishInstance(_instance, this);
    if (allUITexts.empty()) {
        for (ScriptableText& record : InterfaceTexts::All()) {
            allUITexts.push_back(&record);
        }
    }
    if (gameObject() != nullptr) {
        gameObject()->dontDestroyOnLoad = true;
    }
}

void LanguageControlScript::Start() {
    if (localiseOnStart) {
        LocaliseOnStart();
    }
    if (handOverToGame) {
        Invoke("LoadNextScene", kHandOverDelay, [this] { LoadNextScene(); });
    }
}

void LanguageControlScript::LoadNextScene() {
    platform::Application::LoadScene(std::string(kGameScene));
}

void LanguageControlScript::LocaliseOnStart() {
    LocalizeAllTexts(PlayerPrefs::GetString(kLanguageKey, kDefaultLanguage));
}

bool LanguageControlScript::CheckLanguageForFont(std::string_view current) {
    static constexpr std::string_view kSpecial[] = {
        "Arapski", "Japanski", "Kineski", "Koreanski", "Ruski", "Vijetnamski", "Ukrainski"};
    return std::find(std::begin(kSpecial), std::end(kSpecial), current) == std::end(kSpecial);
}

const std::string& LanguageControlScript::GetBoldStandardFont() const {
    return activeFont == standardFont ? boldStandardFont : activeFont;
}

const std::string& LanguageControlScript::GetSemiBoldStandardFont() const {
    return activeFont == standardFont ? standardSemiBoldFont : activeFont;
}

void LanguageControlScript::SaveTheOriginal() {
    for (ScriptableText* record : allUITexts) {
        if (record != nullptr) {
            record->SaveOriginal();
        }
    }
}

void LanguageControlScript::LocalizeAllTexts(const std::string& language) {
    currentLanguage = language;
    if (language == kThaiLanguage) {
        activeFont = thaiFont;
    } else if (CheckLanguageForFont(language)) {
        activeFont = standardFont;
    } else {
        activeFont = specialFont;
    }
    LocalizeLanguageUI(language);
}

void LanguageControlScript::LocalizeLanguageUI(const std::string& language) {
    const std::string english(kDefaultLanguage);
    asset1 = pathToLocalizationUI + language;
    std::shared_ptr<const LocalizedTextFile::Contents> texts = LocalizedTextFile::Cached(asset1);
    if (texts->status != LocalizedTextFile::Status::Ok) {
        LogOnce("LanguageControlScript: interface file of " + language + ": " +
                Describe(texts->status));
    }
    // English fills what the language lacks.
    std::shared_ptr<const LocalizedTextFile::Contents> fallback;
    if (language != english) {
        fallback = LocalizedTextFile::Cached(pathToLocalizationUI + english);
        if (fallback->status != LocalizedTextFile::Status::Ok) {
            LogOnce("LanguageControlScript: interface file of " + english + ": " +
                    Describe(fallback->status));
        }
    }
    int missing = 0;
    std::string firstMissing;
    for (ScriptableText* record : allUITexts) {
        if (record == nullptr) {
            continue;
        }
        const std::int32_t number = record->numberInXml;
        const auto at = static_cast<size_t>(number);
        if (number >= 0 && at < texts->texts.size()) {
            record->SetData(number, texts->texts[at]);
        } else {
            if (missing++ == 0) {
                firstMissing = std::to_string(number);
            }
            if (fallback && number >= 0 && at < fallback->texts.size()) {
                record->SetData(number, fallback->texts[at]);
            }
        }
        record->Refresh();
    }
    if (missing > 0 && texts->status == LocalizedTextFile::Status::Ok) {
        LogOnce("LanguageControlScript: interface file of " + language + " lacks " +
                std::to_string(missing) + " texts, the first " + firstMissing);
    }
}

void LanguageControlScript::LogOnce(const std::string& message) {
    if (logged_.insert(message).second) {
        Log::Error(message);
    }
}

std::string LanguageControlScript::ShapedForDisplay(const std::string& text) const {
    if (!IsArabianLanguage()) {
        return text;
    }
    return platform::Services::textShaper().ShapeRightToLeft(text);
}

void LanguageControlScript::OnDestroy() {
    platform::WithdrawInstance(_instance, this);
}

std::string LanguageControlScript::ReturnLocalizedInterfaceText(int arg) {
    return LookUpByPosition(pathToLocalizationUI, "interface", arg);
}

std::string LanguageControlScript::ReturnLocalizedNotificationText(int index) {
    return LookUpByPosition(pathToLocalizationNotif, "notification", index);
}

std::string LanguageControlScript::ReturnNotificationTextForDevice(int index) {
    return LookUpByPosition(pathToLocalizationNotif, "notification", index, false);
}

std::string LanguageControlScript::LookUpByPosition(const std::string& folder,
                                                    std::string_view kind, int position,
                                                    bool shapeArabic) {
    // The stored key decides, not currentLanguage: a switch stores it before it localizes.
    const std::string language = PlayerPrefs::GetString(kLanguageKey, kDefaultLanguage);
    auto describe = [&](const std::string& of, LocalizedTextFile::Status status) {
        LogOnce("LanguageControlScript: " + std::string(kind) + " text " +
                std::to_string(position) + " of " + of + ": " + Describe(status));
    };
    auto lookUp = [&](const std::string& key, std::string& text) {
        std::shared_ptr<const LocalizedTextFile::Contents> file =
            LocalizedTextFile::Cached(folder + key);
        if (file->status != LocalizedTextFile::Status::Ok) {
            describe(key, file->status);
            return false;
        }
        if (position < 0 || static_cast<size_t>(position) >= file->texts.size()) {
            describe(key, LocalizedTextFile::Status::PastEnd);
            return false;
        }
        text = file->texts[static_cast<size_t>(position)];
        return true;
    };
    std::string text;
    if (lookUp(language, text)) {
        if (language == kArabicLanguage && shapeArabic) {
            text = platform::Services::textShaper().ShapeRightToLeft(text);
        }
    } else if (language == kDefaultLanguage || !lookUp(std::string(kDefaultLanguage), text)) {
        // A translation that lacks the text (or the whole file) shows the English one; with
        // no English text either, an empty one.
        return {};
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}
