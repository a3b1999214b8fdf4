#include "records/board_so.h"

#include "platform/log.h"
#include "records/json_fields.h"

using platform::Log;
using Json = JsonFields::Json;
using Read = JsonFields::Read;

void BoardSO::CopyValues(const BoardSO& fromBoard) {
    isSudokuX = fromBoard.isSudokuX;
    isSquiggly = fromBoard.isSquiggly;
    isOverlapping = fromBoard.isOverlapping;
    isTwoDoku = fromBoard.isTwoDoku;
    numberOfDiffValues = fromBoard.numberOfDiffValues;
    numberOfActiveBlocks = fromBoard.numberOfActiveBlocks;
    width = fromBoard.width;
    height = fromBoard.height;
    boxWidth = fromBoard.boxWidth;
    boxHeight = fromBoard.boxHeight;
    if (&fromBoard == this) {
        return;
    }
    std::vector<BoardField> fields;
    fields.reserve(fromBoard.listOfFields.size());
    for (const BoardField& f : fromBoard.listOfFields) {
        fields.push_back(BoardField{f.initialValue, f.solvedValue, f.fieldState, f.squigglyState});
    }
    listOfFields = std::move(fields);
}

void BoardSO::PrintJSon() const {
    Log::Debug(GetJson());
}

std::string BoardSO::GetJson() const {
    Json fields = Json::array();
    for (const BoardField& f : listOfFields) {
        Json cell = Json::object();
        cell["initialValue"] = f.initialValue;
        cell["solvedValue"] = f.solvedValue;
        cell["fieldState"] = static_cast<std::int32_t>(f.fieldState);
        cell["squigglyState"] = static_cast<std::int32_t>(f.squigglyState);
        fields.push_back(std::move(cell));
    }
    Json j = Json::object();
    j["isSudokuX"] = isSudokuX;
    j["isSquiggly"] = isSquiggly;
    j["isOverlapping"] = isOverlapping;
    j["isTwoDoku"] = isTwoDoku;
    j["numberOfDiffValues"] = numberOfDiffValues;
    j["numberOfActiveBlocks"] = numberOfActiveBlocks;
    j["width"] = width;
    j["height"] = height;
    j["boxWidth"] = boxWidth;
    j["boxHeight"] = boxHeight;
    j["listOfFields"] = std::move(fields);
    return j.dump();
}

namespace {

bool ReadField(const Json& cell, BoardField& out) {
    return JsonFields::Int(cell, "initialValue", out.initialValue) != Read::Bad &&
           JsonFields::Int(cell, "solvedValue", out.solvedValue) != Read::Bad &&
           JsonFields::Enum(cell, "fieldState", 0, 4, out.fieldState) != Read::Bad &&
           JsonFields::Enum(cell, "squigglyState", 0, 9, out.squigglyState) != Read::Bad;
}

}  // namespace

bool BoardSO::LoadFromJson(std::string_view json) {
    std::optional<Json> parsed = JsonFields::ParseObject(json, "board record");
    if (!parsed) {
        return false;
    }
    const Json& j = *parsed;
    // Read into a copy so a bad record leaves this one whole.
    BoardSO next = *this;
    bool ok = JsonFields::Bool(j, "isSudokuX", next.isSudokuX) != Read::Bad &&
              JsonFields::Bool(j, "isSquiggly", next.isSquiggly) != Read::Bad &&
              JsonFields::Bool(j, "isOverlapping", next.isOverlapping) != Read::Bad &&
              JsonFields::Bool(j, "isTwoDoku", next.isTwoDoku) != Read::Bad &&
              JsonFields::Int(j, "numberOfDiffValues", next.numberOfDiffValues) != Read::Bad &&
              JsonFields::Int(j, "numberOfActiveBlocks", next.numberOfActiveBlocks) != Read::Bad &&
              JsonFields::Int(j, "width", next.width) != Read::Bad &&
              JsonFields::Int(j, "height", next.height) != Read::Bad &&
              JsonFields::Int(j, "boxWidth", next.boxWidth) != Read::Bad &&
              JsonFields::Int(j, "boxHeight", next.boxHeight) != Read::Bad;
    if (!ok) {
        Log::Error("board record: a member has the wrong kind of value");
        return false;
    }
    if (auto it = j.find("listOfFields"); it != j.end()) {
        if (!it->is_array()) {
            Log::Error("board record: listOfFields is not a list");
            return false;
        }
        next.listOfFields.clear();
        next.listOfFields.reserve(it->size());
        for (const Json& cell : *it) {
            BoardField f;
            if (!cell.is_object() || !ReadField(cell, f)) {
                Log::Error("board record: a cell of listOfFields is not a valid cell");
                return false;
            }
            next.listOfFields.push_back(f);
        }
    }
    if (next.width < 0 || next.height < 0 ||
        static_cast<std::int64_t>(next.listOfFields.size()) !=
            static_cast<std::int64_t>(next.width) * next.height) {
        Log::Error("board record: listOfFields holds " + std::to_string(next.listOfFields.size()) +
                   " cells for a " + std::to_string(next.width) + " x " +
                   std::to_string(next.height) + " board");
        return false;
    }
    *this = std::move(next);
    return true;
}
