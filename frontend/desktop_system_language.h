#pragma once

#include <string>
#include <string_view>

#include "platform/system_language.h"

namespace frontend {

// The system language from the locale (LC_ALL, LC_MESSAGES, LANG, in that order), as an
// English language name: "de_DE.UTF-8" -> "German". The C and POSIX locales are English; a
// language the table does not know is "Unknown".
class DesktopSystemLanguage final : public platform::SystemLanguage {
public:
    std::string Language() const override;
    // The English name for a locale string ("pt_BR.UTF-8", "zh_TW", "sr@latin", "nb").
    static std::string FromLocale(std::string_view locale);
};

}  // namespace frontend
