// Every language's interface and notification files: each named position holds a text in the
// language's own script, with the English text's placeholders and line breaks, and no text is
// left in English except the few that every language writes the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/interface_text_id.h"
#include "localization/language_catalogue.h"
#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "localization/notification_text_id.h"

namespace {

enum class Script { Latin, Cyrillic, Arabic, Thai, Chinese, Japanese, Korean };

Script ScriptOf(std::string_view key) {
    if (key == "Ruski" || key == "Ukrainski")
        return Script::Cyrillic;
    if (key == "Arapski")
        return Script::Arabic;
    if (key == "Tajlandski")
        return Script::Thai;
    if (key == "Kineski")
        return Script::Chinese;
    if (key == "Japanski")
        return Script::Japanese;
    if (key == "Koreanski")
        return Script::Korean;
    return Script::Latin;
}

std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x52F;
}
bool IsArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F);
}
bool IsThai(char32_t c) {
    return c >= 0xE00 && c <= 0xE7F;
}
bool IsHan(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}
bool IsKana(char32_t c) {
    return c >= 0x3040 && c <= 0x30FF;
}
bool IsHangul(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7AF;
}
bool IsOtherScript(char32_t c) {
    return IsCyrillic(c) || IsArabic(c) || IsThai(c) || IsHan(c) || IsKana(c) || IsHangul(c);
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether a text is written in the script of its language: Latin languages use no other
// script; the others show their own script (Latin names such as "SDL2" may stand beside it).
bool InOwnScript(std::string_view text, Script script) {
    const std::vector<char32_t> cps = CodePoints(text);
    auto any = [&](auto pred) { return std::any_of(cps.begin(), cps.end(), pred); };
    switch (script) {
        case Script::Latin:
            return !any(IsOtherScript);
        case Script::Cyrillic:
            return any(IsCyrillic);
        case Script::Arabic:
            return any(IsArabic);
        case Script::Thai:
            return any(IsThai);
        case Script::Chinese:
            return any(IsHan) && !any(IsKana) && !any(IsHangul);
        case Script::Japanese:
            return any(IsKana) || any(IsHan);
        case Script::Korean:
            return any(IsHangul);
    }
    return false;
}

// CJK punctuation, such as the ideographic comma of a list, is no letter of any script.
bool IsCjkPunctuation(char32_t c) {
    return c >= 0x3000 && c <= 0x303F;
}

bool HasLetters(std::string_view text) {
    const std::vector<char32_t> cps = CodePoints(text);
    return std::any_of(cps.begin(), cps.end(), [](char32_t c) {
        return IsAsciiLetter(c) || (c >= 0xC0 && !IsCjkPunctuation(c));
    });
}

// Texts that a translation writes exactly as English does: the game's name and "OK" where the
// language uses them, and words the language shares with English.
bool SameAsEnglishAllowed(std::string_view key, std::string_view text) {
    if (text == "Sudoku" || text == "OK" || !HasLetters(text)) {
        return true;
    }
    static const std::set<std::pair<std::string_view, std::string_view>> kShared{
        {"Francuski", "Pause"},       {"Francuski", "Version"},   {"Francuski", "Score"},
        {"Francuski", "Notes"},       {"Francuski", "Solution"},  {"Francuski", "Solutions"},
        {"Francuski", "Contact"},     {"Nemacki", "Pause"},       {"Nemacki", "Version"},
        {"Nemacki", "Shop"},          {"Nemacki", "April"},       {"Nemacki", "August"},
        {"Nemacki", "September"},     {"Nemacki", "November"},    {"Danski", "Pause"},
        {"Danski", "Version"},        {"Norveski", "Pause"},      {"Norveski", "Hint"},
        {"Svedski", "Version"},       {"Holandski", "Score"},     {"Holandski", "Hint"},
        {"Holandski", "Hints"},       {"Holandski", "Later"},     {"Holandski", "Privacy"},
        {"Holandski", "Contact"},     {"Italijanski", "Privacy"}, {"Italijanski", "Home"},
        {"Italijanski", "Mouse"},     {"Portugalski", "Mouse"},   {"Rumunski", "Mouse"},
        {"Rumunski", "Contact"},      {"Rumunski", "General"},    {"Spanski", "General"},
        {"Indonezanski", "Mouse"},    {"Indonezanski", "April"},  {"Indonezanski", "September"},
        {"Indonezanski", "November"}, {"Malezijski", "April"},    {"Malezijski", "September"},
        {"Malezijski", "November"},
    };
    return kShared.count({key, text}) != 0;
}

std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9') {
            out.emplace_back(text.substr(i, 3));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct Folder {
    std::string path;
    std::vector<int> positions;
};

std::vector<Folder> Folders() {
    Folder interface {
        LanguageControlScript::pathToLocalizationUI, {}
    };
    for (InterfaceTextId id : kInterfaceTextIds) {
        interface.positions.push_back(static_cast<int>(id));
    }
    Folder notifications{LanguageControlScript::pathToLocalizationNotif, {}};
    for (NotificationTextId id : kNotificationTextIds) {
        notifications.positions.push_back(static_cast<int>(id));
    }
    return {interface, notifications};
}

TEST(LanguageFiles, EveryLanguageHasEveryTextTranslatedInItsOwnScript) {
    for (const Folder& folder : Folders()) {
        const LocalizedTextFile::Contents english =
            LocalizedTextFile::All(folder.path + "Engleski");
        ASSERT_EQ(english.status, LocalizedTextFile::Status::Ok) << folder.path;
        for (const LanguageCatalogueEntry& language : LanguageCatalogue::kEntries) {
            const std::string file = folder.path + std::string(language.key);
            const LocalizedTextFile::Contents texts = LocalizedTextFile::All(file);
            ASSERT_EQ(texts.status, LocalizedTextFile::Status::Ok) << file;
            EXPECT_EQ(texts.texts.size(), english.texts.size())
                << file << " must keep every position of the English file";
            const Script script = ScriptOf(language.key);
            for (int position : folder.positions) {
                const auto at = static_cast<size_t>(position);
                ASSERT_LT(at, texts.texts.size()) << file << " lacks " << position;
                const std::string& text = texts.texts[at];
                const std::string& en = english.texts[at];
                SCOPED_TRACE(file + " #" + std::to_string(position) + ": " + text);
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                          std::count(en.begin(), en.end(), '\n'));
                EXPECT_EQ(Placeholders(text), Placeholders(en));
                if (language.key == "Engleski") {
                    continue;
                }
                if (text == en) {
                    EXPECT_TRUE(SameAsEnglishAllowed(language.key, text)) << "left in English";
                } else if (HasLetters(text)) {
                    EXPECT_TRUE(InOwnScript(text, script)) << "not in the language's script";
                }
            }
        }
    }
}

TEST(LanguageFiles, CatalogueKeysAreTheGamesAndEnglishComesFirst) {
    EXPECT_EQ(LanguageCatalogue::kEntries[0].key, "Engleski");
    std::set<std::string_view> keys;
    for (const LanguageCatalogueEntry& e : LanguageCatalogue::kEntries) {
        EXPECT_TRUE(keys.insert(e.key).second) << e.key;
        EXPECT_EQ(LanguageCatalogue::IndexOf(e.key), static_cast<int>(keys.size()) - 1);
        // Each language names itself in its own script.
        if (e.key != "Engleski") {
            EXPECT_TRUE(InOwnScript(e.localizedName, ScriptOf(e.key))) << e.key;
        }
    }
    EXPECT_EQ(LanguageCatalogue::IndexOf("Klingonski"), -1);
}

}  // namespace
