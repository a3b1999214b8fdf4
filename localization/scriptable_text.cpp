#include "localization/scriptable_text.h"

#include <algorithm>

#include "localization/text_to_localize.h"

void ScriptableText::SetData(std::int32_t number, std::string text) {
    numberInXml = number;
    textData = std::move(text);
}

void ScriptableText::Refresh() {
    // By index: a refreshed label may register or leave while the list is walked.
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (TextToLocalize* listener = listeners[i]) {
            listener->RefreshMe();
        }
    }
}

void ScriptableText::SaveOriginal() {
    originalTextData = textData;
}

void ScriptableText::Reset() {
    textData = originalTextData;
    Refresh();
}

void ScriptableText::RegisterNewListener(TextToLocalize* loc) {
    listeners.push_back(loc);
}

void ScriptableText::DeleteListener(TextToLocalize* loc) {
    auto found = std::find(listeners.begin(), listeners.end(), loc);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
}

void ScriptableText::Unload() {
    listeners = {};
}
