#pragma once

#include <array>
#include <string_view>

// The game's 27 languages in the order the language list shows them (English first). The key
// names the language's text files and decides its font family and shaping; the local name is
// how the language calls itself; the system name is how the platform reports a device set to
// it (see SystemLanguage).
struct LanguageCatalogueEntry {
    std::string_view key;
    std::string_view tag;
    std::string_view localizedName;
    std::string_view systemName;
};

class LanguageCatalogue {
public:
    static constexpr std::array<LanguageCatalogueEntry, 27> kEntries{{
        {"Engleski", "En", "English", "English"},
        {"Francuski", "Fr", "Français", "French"},
        {"Spanski", "Es", "Español", "Spanish"},
        {"Portugalski", "Pt", "Português", "Portuguese"},
        {"Italijanski", "It", "Italiano", "Italian"},
        {"Nemacki", "De", "Deutsch", "German"},
        {"Ruski", "Ru", "Русский", "Russian"},
        {"Srpski", "Sr", "Srpski", "Serbian"},
        {"Hrvatski", "Hr", "Hrvatski", "Croatian"},
        {"Arapski", "Ar", "العربية", "Arabic"},
        {"Turski", "Tr", "Türkçe", "Turkish"},
        {"Tajlandski", "Th", "ไทย", "Thai"},
        {"Malezijski", "Ms", "Bahasa Melayu", "Malay"},
        {"Holandski", "Nl", "Nederlands", "Dutch"},
        {"Indonezanski", "In", "Bahasa Indonesia", "Indonesian"},
        {"Vijetnamski", "Vi", "Tiếng Việt", "Vietnamese"},
        {"Poljski", "Pl", "Polski", "Polish"},
        {"Kineski", "Zh", "中文", "Chinese"},
        {"Norveski", "Nb", "Norsk bokmål", "Norwegian"},
        {"Rumunski", "Ro", "Română", "Romanian"},
        {"Ceski", "Cs", "Čeština", "Czech"},
        {"Koreanski", "Ko", "한국어", "Korean"},
        {"Madjarski", "Hu", "Magyar", "Hungarian"},
        {"Svedski", "Sv", "Svenska", "Swedish"},
        {"Japanski", "Ja", "日本語", "Japanese"},
        {"Ukrainski", "Uk", "Українська", "Ukrainian"},
        {"Danski", "Da", "Dansk", "Danish"},
    }};

    // The entry's index, or -1 for a key the game does not know.
    static constexpr int IndexOf(std::string_view key) {
        for (size_t i = 0; i < kEntries.size(); ++i) {
            if (kEntries[i].key == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    LanguageCatalogue() = delete;
};
