#pragma once

#include <span>
#include <string>

#include "localization/interface_text_id.h"
#include "localization/scriptable_text.h"

// The game's text records, one per position of the interface text table, shared by every
// label. They are authored in English: on first use each takes its text from the English
// interface file, so labels read right before any language is chosen.
class InterfaceTexts {
public:
    static ScriptableText& Record(InterfaceTextId id);
    // Every record, in the table's order.
    static std::span<ScriptableText> All();
    // The record's current text, for texts formatted in code around it.
    static const std::string& Text(InterfaceTextId id) { return Record(id).textData; }

    InterfaceTexts() = delete;
};
