#include "frontend/desktop_system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "localization/language_catalogue.h"

namespace frontend {

std::string DesktopSystemLanguage::FromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") {
        return "English";
    }
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},
        {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},    {"et", "Estonian"},   {"fi", "Finnish"},    {"fr", "French"},
        {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
        {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
        {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
        {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    for (const auto& [iso, name] : kNames) {
        if (code == iso) {
            return std::string(name);
        }
    }
    return "Unknown";
}

std::string DesktopSystemLanguage::Language() const {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // As gettext does: LANGUAGE, a list of preferences ("de_AT:de:en"), wins unless the locale
    // is C; its first language the game is translated into decides ("bg:de" is German).
    const char* preferences = std::getenv("LANGUAGE");
    const bool cLocale =
        locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
    if (preferences != nullptr && *preferences != '\0' && !cLocale) {
        std::string_view list(preferences);
        while (!list.empty()) {
            const size_t colon = list.find(':');
            const std::string name = FromLocale(list.substr(0, colon));
            const bool offered =
                std::any_of(LanguageCatalogue::kEntries.begin(), LanguageCatalogue::kEntries.end(),
                            [&](const LanguageCatalogueEntry& e) { return e.systemName == name; });
            if (offered && !list.substr(0, colon).empty()) {
                return name;
            }
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return locale.empty() ? "English" : FromLocale(locale);
}

}  // namespace frontend
