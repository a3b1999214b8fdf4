#include "screens/interface_text.h"

#include "localization/language_control_script.h"
#include "platform/log.h"

std::string InterfaceText::Get(int number) {
    if (LanguageControlScript::_instance == nullptr) {
        platform::Log::Debug("InterfaceText: no LanguageControlScript for text " +
                             std::to_string(number));
        return {};
    }
    return LanguageControlScript::_instance->ReturnLocalizedInterfaceText(number);
}

std::string InterfaceText::LocalizedDifficulty(const std::string& difficulty) {
    if (difficulty == "Easy") {
        return Get(1);
    }
    if (difficulty == "Medium") {
        return Get(2);
    }
    if (difficulty == "Hard") {
        return Get(3);
    }
    if (difficulty == "Extreme") {
        return Get(4);
    }
    return {};
}
