#pragma once

#include <string_view>

#include "platform/component.h"

namespace platform {
class GameObject;
}

class ScriptableText;

// Shows one text record on its object's label, in the current language's face. While its
// object is active it listens to the record, so a language switch refreshes it at once.
class TextToLocalize : public platform::Component {
public:
    TextToLocalize() = default;
    explicit TextToLocalize(ScriptableText* container, bool bold = false, bool semiBold = false)
        : textContainer(container), textIsBold(bold), textisSemiBold(semiBold) {}
    ~TextToLocalize() override;

    ScriptableText* textContainer = nullptr;
    // Bold wins when both are set.
    bool textIsBold = false;
    bool textisSemiBold = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows the record's text now.
    void RefreshMe();
    // Shows another record from now on (listening to it while active).
    void SetContainer(ScriptableText* container);

    // Makes `label` show `record` (a TextToLocalize added, or the one it has re-pointed), with
    // the face its font asks for now: bold, semi-bold or regular. The text is set at once,
    // so an inactive label reads right too.
    static TextToLocalize* Attach(platform::GameObject* label, ScriptableText& record);

    // Labels shown as stored even in a right-to-left language.
    static bool KeepsStoredText(std::string_view objectName);

private:
    void Leave();
    ScriptableText* listeningTo_ = nullptr;
};
