#include "persistence/sudoku_save_state.h"

void SudokuSaveState::AppendJson(std::string& out) const {
    out += "{\"savedFields\":[";
    for (std::size_t i = 0; i < savedFields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        savedFields[i].AppendJson(out);
    }
    out += "]}";
}
