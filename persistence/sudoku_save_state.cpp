#include "persistence/sudoku_save_state.h"

#include <algorithm>

#include "gameplay/field_controller.h"

void SudokuSaveState::ReadFromFields(const std::vector<FieldController*>& fields) {
    savedFields.clear();
    savedFields.reserve(fields.size());
    for (const FieldController* field : fields) {
        SudokuFieldSaveState cell;
        if (field != nullptr) {
            cell.finished = field->fieldFinished;
            cell.scoreAddedForThatField = field->scoreAdded;
            cell.enteredNumber = field->enteredValue;
            cell.enabledNotes = field->GetEnabledNotes();
            cell.fieldColorState = field->colorState;
            cell.fieldTextColorState = field->textColorState;
        }
        savedFields.push_back(std::move(cell));
    }
}

bool SudokuSaveState::LoadThisStateToFields(const std::vector<FieldController*>& fields,
                                            bool loadUsedScoreField) const {
    bool changed = false;
    const std::size_t count = std::min(fields.size(), savedFields.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i] != nullptr && fields[i]->LoadState(savedFields[i], loadUsedScoreField)) {
            changed = true;
        }
    }
    return changed;
}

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
