#include "localization/interface_texts.h"

#include <algorithm>
#include <array>

#include "localization/language_control_script.h"
#include "localization/localized_text_file.h"
#include "platform/log.h"

namespace {

using Records = std::array<ScriptableText, kInterfaceTextIds.size()>;

Records& MakeRecords() {
    // Kept for the whole run and never destroyed: labels still alive while the program ends
    // leave their records from their own destructors.
    static auto* made = new Records;
    Records& records = *made;
    const std::string path = LanguageControlScript::pathToLocalizationUI +
                             std::string(LanguageControlScript::kDefaultLanguage);
    const LocalizedTextFile::Contents& english = *LocalizedTextFile::Cached(path);
    if (english.status != LocalizedTextFile::Status::Ok) {
        platform::Log::Error("InterfaceTexts: the English interface file " + path +
                             " cannot be read; labels stay empty");
    }
    for (size_t i = 0; i < records.size(); ++i) {
        const auto number = static_cast<std::int32_t>(kInterfaceTextIds[i]);
        std::string text;
        if (number < static_cast<std::int32_t>(english.texts.size())) {
            text = english.texts[static_cast<size_t>(number)];
        } else if (english.status == LocalizedTextFile::Status::Ok) {
            platform::Log::Error("InterfaceTexts: the English interface file has no text " +
                                 std::to_string(number));
        }
        records[i].SetData(number, std::move(text));
        records[i].SaveOriginal();
    }
    return records;
}

Records& TheRecords() {
    static Records& records = MakeRecords();
    return records;
}

}  // namespace

ScriptableText& InterfaceTexts::Record(InterfaceTextId id) {
    auto found = std::lower_bound(kInterfaceTextIds.begin(), kInterfaceTextIds.end(), id);
    // Every enumerator is in the table, so the search always lands on it.
    return TheRecords()[static_cast<size_t>(found - kInterfaceTextIds.begin())];
}

std::span<ScriptableText> InterfaceTexts::All() {
    return TheRecords();
}
