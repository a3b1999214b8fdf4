#include "persistence/save_list_class.h"

#include "persistence/save_history.h"

std::string SaveListClass::GetJson() const {
    std::string out = "{\"allSavedStates\":[";
    for (std::size_t i = 0; i < allSavedStates.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        allSavedStates[i].AppendJson(out);
    }
    out += "],\"allStatsSave\":";
    allStatsSave.AppendJson(out);
    out += '}';
    return out;
}

std::optional<SaveListClass> SaveListClass::FromJson(std::string_view json, Expect expect,
                                                     std::string* error) {
    std::optional<SaveHistory> history = SaveHistory::Read(json, expect, error);
    if (!history) {
        return std::nullopt;
    }
    return history->ToRecord();
}
