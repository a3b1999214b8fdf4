#pragma once

#include <string>

namespace platform {

// The device's system language as an English language name ("English", "German", ...).
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string Language() const = 0;
};

class FixedSystemLanguage final : public SystemLanguage {
public:
    explicit FixedSystemLanguage(std::string language = "English")
        : language_(std::move(language)) {}
    std::string Language() const override { return language_; }

private:
    std::string language_;
};

}  // namespace platform
