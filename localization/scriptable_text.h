#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TextToLocalize;

// A text record: one interface text shared by every label that shows it. Localizing the game
// refills the record from the current language's interface file and refreshes its labels.
class ScriptableText {
public:
    ScriptableText() = default;
    ScriptableText(std::int32_t number, std::string text)
        : numberInXml(number), textData(std::move(text)) {}
    // Labels keep pointers to their record, so a record never moves.
    ScriptableText(const ScriptableText&) = delete;
    ScriptableText& operator=(const ScriptableText&) = delete;

    // The text's position in the interface file.
    std::int32_t numberInXml = 0;
    // The text shown now; until the first localization, the one it was authored with.
    std::string textData;
    std::string originalTextData;
    // The labels showing this record. A label leaves the list when it is deactivated or
    // destroyed, so every entry is alive.
    std::vector<TextToLocalize*> listeners;

    void SetData(std::int32_t number, std::string text);
    // Refreshes every listener, in order.
    void Refresh();
    void SaveOriginal();
    // Back to the saved text, refreshed.
    void Reset();
    void RegisterNewListener(TextToLocalize* loc);
    // Removes the first occurrence of `loc`.
    void DeleteListener(TextToLocalize* loc);
    // The record is unloaded: its labels are forgotten.
    void Unload();
};
