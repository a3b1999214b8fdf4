#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/save_list_class.h"
#include "persistence/statistic_save_state.h"
#include "persistence/sudoku_save_state.h"

// The saved game in memory: the history in a compact form (one 64-bit word per cell per
// snapshot) beside the record's stored JSON text, which is kept up to date by changing only
// its end. A save appends one snapshot before the closing brackets and rewrites the figures
// after them; an undo cuts the last snapshot off. Neither touches the rest of the text, so
// the settings store sees a value that changed only at its end, and nothing is ever parsed
// again after the record was read.
//
//   text():  {"allSavedStates":[S0,S1,...,Sk],"allStatsSave":{"stats":{...}}}
//                               ^ snapshot ends are kept, so cutting Sk is a resize
//
// Cell word: bits 0-7 entered number, 8 finished, 9 score added, 10-13 background state,
// 14-17 text colour state, 32-63 shown notes (bit i = note index i).
class SaveHistory {
public:
    static constexpr int kMaxEnteredNumber = 255;
    static constexpr int kMaxNotes = 32;

    SaveHistory();

    // No snapshot, default figures; the next snapshot sets the cell count.
    void Clear();
    // Appends a snapshot. Refused (logged, false) when its cell count differs from the
    // history's or a value does not fit the cell word.
    bool Append(const SudokuSaveState& snapshot);
    // Drops the last snapshot; nothing when there is none.
    void RemoveLast();
    void SetStats(const StatisticSaveState& stats);

    int Count() const { return static_cast<int>(snapshotEnds_.size()); }
    int CellCount() const { return cellCount_; }
    SudokuSaveState Snapshot(int index) const;
    SudokuFieldSaveState Cell(int snapshot, int cell) const;
    const StatisticSaveState& Stats() const { return stats_; }
    // Whether the history has snapshots and meets `expect` (cell count, value range).
    bool Fits(SaveListClass::Expect expect) const;

    // The record's JSON, exactly what SaveListClass::GetJson gives for ToRecord().
    const std::string& text() const { return text_; }
    SaveListClass ToRecord() const;
    static SaveHistory FromRecord(const SaveListClass& record);

    // Reads a stored record in one streaming pass (no document tree is built). Nothing, with
    // the reason in *error, when the text is not a record of the stored form (see
    // SaveListClass::FromJson). The text of the result is written afresh, so reading a text
    // this class wrote gives the same text back.
    static std::optional<SaveHistory> Read(std::string_view json, SaveListClass::Expect expect,
                                           std::string* error = nullptr);

    // How many leading bytes of text() are as they were at the last MarkWritten(): a store
    // told this need not compare them to find what changed.
    std::size_t UnchangedPrefix() const { return std::min(unchangedPrefix_, text_.size()); }
    void MarkWritten() { unchangedPrefix_ = text_.size(); }

    // Heap and object bytes held by the history and its text.
    std::size_t MemoryBytes() const;

private:
    static std::optional<std::uint64_t> Pack(const SudokuFieldSaveState& cell);
    static SudokuFieldSaveState Unpack(std::uint64_t word);
    void RewriteTail();
    void Reserve(std::size_t textBytes);

    int cellCount_ = 0;
    std::vector<std::uint64_t> cells_;       // Count() * cellCount_ words, oldest first
    std::vector<std::size_t> snapshotEnds_;  // offset in text_ just after each snapshot
    StatisticSaveState stats_;
    std::string text_;
    std::size_t unchangedPrefix_ = 0;
};
