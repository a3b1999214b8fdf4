#include "persistence/sudoku_field_save_state.h"

#include <charconv>

namespace {

void AppendInt(std::string& out, int value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

}  // namespace

void SudokuFieldSaveState::AppendJson(std::string& out) const {
    out += "{\"enteredNumber\":";
    AppendInt(out, enteredNumber);
    out += ",\"finished\":";
    AppendBool(out, finished);
    out += ",\"scoreAddedForThatField\":";
    AppendBool(out, scoreAddedForThatField);
    out += ",\"enabledNotes\":[";
    for (std::size_t i = 0; i < enabledNotes.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendInt(out, enabledNotes[i]);
    }
    out += "],\"fieldColorState\":";
    AppendInt(out, static_cast<int>(fieldColorState));
    out += ",\"fieldTextColorState\":";
    AppendInt(out, static_cast<int>(fieldTextColorState));
    out += '}';
}
