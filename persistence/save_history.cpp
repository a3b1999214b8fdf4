#include "persistence/save_history.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "records/difficulty_selected.h"

namespace {

constexpr std::string_view kHead = "{\"allSavedStates\":[";
constexpr std::string_view kStatsMember = "],\"allStatsSave\":";

constexpr int kMaxColorState = static_cast<int>(FieldColorState::SameNumber);
constexpr int kMaxTextColorState = static_cast<int>(FieldTextColorState::Error);
constexpr int kMaxMistakes = 3;

// The figures' members; a stored record must carry all but the two that are never read, so
// a record without its figures does not restore a game with no hearts left.
constexpr std::array<std::string_view, 11> kStatsMembers{
    "gameTime",     "gameTime_daily",     "currentScore", "currentScore_daily",
    "mistakesMade", "mistakesMade_daily", "hintsLeft",    "solutionsLeft",
    "difficulty",   "usedUndo",           "usedEraser"};
constexpr unsigned kOptionalStats = (1u << 6) | (1u << 7);
constexpr unsigned kRequiredStats = ((1u << kStatsMembers.size()) - 1) & ~kOptionalStats;

// One cell of one snapshot in a 64-bit word:
//
//   63            32 31    18 17   14 13   10  9   8  7        0
//  +----------------+--------+-------+-------+---+---+----------+
//  | notes: bit n = |   0    | text  | cell  | s | f | entered  |
//  | note n is set  |        | colour| colour|   |   | number   |
//  +----------------+--------+-------+-------+---+---+----------+
//
// f = finished (the cell holds a value), s = its entry score was earned. Colours are the
// FieldTextColorState and FieldColorState numbers; bits 18..31 stay zero.
constexpr std::uint64_t kFinishedBit = 1u << 8;
constexpr std::uint64_t kScoreBit = 1u << 9;
constexpr int kColorShift = 10;
constexpr int kTextColorShift = 14;
constexpr int kNotesShift = 32;

std::uint64_t Word(int entered, bool finished, bool score, std::uint32_t notes, int color,
                   int textColor) {
    return static_cast<std::uint64_t>(entered) | (finished ? kFinishedBit : 0) |
           (score ? kScoreBit : 0) | (static_cast<std::uint64_t>(color) << kColorShift) |
           (static_cast<std::uint64_t>(textColor) << kTextColorShift) |
           (static_cast<std::uint64_t>(notes) << kNotesShift);
}

// Streaming reader of the stored record: builds the cell words directly, so a long history
// is read without a document tree. Members it does not know are skipped; members of the
// wrong kind fail the read.
class RecordReader {
public:
    using json = nlohmann::json;

    RecordReader(SaveListClass::Expect expect, std::vector<std::uint64_t>& cells)
        : cellCount(expect.cellCount), expect_(expect), cells_(cells) {}

    int snapshots = 0;
    int cellCount;
    bool sawStates = false;
    unsigned statsSeen = 0;  // bit i: member i of kStatsMembers was read
    StatsFieldSaveState stats;
    std::string error;

    // nlohmann SAX interface.
    bool null() { return Scalar(Kind::Null, 0, false, nullptr); }
    bool boolean(bool value) { return Scalar(Kind::Bool, 0, value, nullptr); }
    bool number_integer(json::number_integer_t value) {
        return Scalar(Kind::Int, value, false, nullptr);
    }
    bool number_unsigned(json::number_unsigned_t value) {
        if (value >
            static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Fail("number out of range");
        }
        return Scalar(Kind::Int, static_cast<std::int64_t>(value), false, nullptr);
    }
    bool number_float(json::number_float_t, const json::string_t&) {
        return Scalar(Kind::Float, 0, false, nullptr);
    }
    bool string(json::string_t& value) { return Scalar(Kind::String, 0, false, &value); }
    bool binary(json::binary_t&) { return Fail("binary value"); }

    bool start_object(std::size_t) {
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        switch (Expected()) {
            case Place::Top:
                return Enter(Place::TopObject);
            case Place::StatesItem:
                cellsInSnapshot_ = 0;
                return Enter(Place::Snapshot);
            case Place::CellsItem:
                cell_ = Cell{};
                return Enter(Place::Cell);
            case Place::StatsWrapperValue:
                return Enter(Place::StatsWrapper);
            case Place::StatsValue:
                stats = StatsFieldSaveState{};
                statsSeen = 0;
                return Enter(Place::Stats);
            case Place::Unknown:
                skip_ = 1;
                return true;
            default:
                return Fail("an object where " + Wanted() + " belongs");
        }
    }
    bool end_object() {
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        Place leaving = stack_.back();
        stack_.pop_back();
        if (leaving == Place::Snapshot) {
            if (!sawCells_) {
                return Fail("a snapshot without \"savedFields\"");
            }
            sawCells_ = false;
            if (snapshots == 0 && expect_.cellCount == 0) {
                cellCount = cellsInSnapshot_;
            }
            if (cellsInSnapshot_ != cellCount) {
                return Fail("snapshot " + std::to_string(snapshots) + " has " +
                            std::to_string(cellsInSnapshot_) + " cells, not " +
                            std::to_string(cellCount));
            }
            ++snapshots;
        } else if (leaving == Place::Cell) {
            return FinishCell();
        }
        member_.clear();
        return true;
    }
    bool start_array(std::size_t) {
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        switch (Expected()) {
            case Place::StatesValue:
                if (sawStates) {
                    return Fail("\"allSavedStates\" twice");
                }
                sawStates = true;
                return Enter(Place::States);
            case Place::CellsValue:
                if (sawCells_) {
                    return Fail("\"savedFields\" twice");
                }
                sawCells_ = true;
                return Enter(Place::Cells);
            case Place::NotesValue:
                cell_.notes = 0;
                return Enter(Place::Notes);
            case Place::Unknown:
                skip_ = 1;
                return true;
            default:
                return Fail("an array where " + Wanted() + " belongs");
        }
    }
    bool end_array() {
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        stack_.pop_back();
        member_.clear();
        return true;
    }
    bool key(json::string_t& name) {
        if (skip_ == 0) {
            member_ = name;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        if (error.empty()) {
            error = "not valid JSON (at byte " + std::to_string(position) + ")";
        }
        return false;
    }

private:
    enum class Place {
        Top,
        TopObject,
        StatesValue,
        States,
        StatesItem,
        Snapshot,
        CellsValue,
        Cells,
        CellsItem,
        Cell,
        NotesValue,
        Notes,
        StatsWrapperValue,
        StatsWrapper,
        StatsValue,
        Stats,
        Member,
        Unknown,
    };
    enum class Kind { Null, Bool, Int, Float, String };
    struct Cell {
        std::int64_t entered = 0;
        bool finished = false;
        bool score = false;
        std::uint32_t notes = 0;
        std::int64_t color = 0;
        std::int64_t textColor = 0;
    };

    static bool IsCellMember(std::string_view name) {
        return name == "enteredNumber" || name == "finished" || name == "scoreAddedForThatField" ||
               name == "fieldColorState" || name == "fieldTextColorState";
    }
    static int StatsMemberIndex(std::string_view name) {
        for (std::size_t i = 0; i < kStatsMembers.size(); ++i) {
            if (name == kStatsMembers[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static bool IsStatsMember(std::string_view name) { return StatsMemberIndex(name) >= 0; }

    // What the next value is, from the container it is in and its member name.
    Place Expected() const {
        if (stack_.empty()) {
            return Place::Top;
        }
        switch (stack_.back()) {
            case Place::TopObject:
                if (member_ == "allSavedStates") {
                    return Place::StatesValue;
                }
                if (member_ == "allStatsSave") {
                    return Place::StatsWrapperValue;
                }
                return Place::Unknown;
            case Place::States:
                return Place::StatesItem;
            case Place::Snapshot:
                return member_ == "savedFields" ? Place::CellsValue : Place::Unknown;
            case Place::Cells:
                return Place::CellsItem;
            case Place::Cell:
                if (member_ == "enabledNotes") {
                    return Place::NotesValue;
                }
                return IsCellMember(member_) ? Place::Member : Place::Unknown;
            case Place::Notes:
                return Place::Notes;
            case Place::StatsWrapper:
                return member_ == "stats" ? Place::StatsValue : Place::Unknown;
            case Place::Stats:
                return IsStatsMember(member_) ? Place::Member : Place::Unknown;
            default:
                return Place::Unknown;
        }
    }

    std::string Wanted() const {
        if (stack_.empty()) {
            return "the record";
        }
        if (member_.empty()) {
            return "an item";
        }
        return "\"" + member_ + "\"";
    }

    bool Enter(Place place) {
        stack_.push_back(place);
        member_.clear();
        return true;
    }

    bool Fail(std::string why) {
        if (error.empty()) {
            error = std::move(why);
        }
        return false;
    }

    bool Scalar(Kind kind, std::int64_t number, bool flag, const std::string* text) {
        if (skip_ > 0) {
            return true;
        }
        const Place place = Expected();
        if (place == Place::Unknown) {
            return true;
        }
        if (place == Place::Notes) {
            if (kind != Kind::Int) {
                return Fail("a note that is not a number");
            }
            const std::int64_t limit =
                expect_.valueCount > 0 ? expect_.valueCount : SaveHistory::kMaxNotes;
            if (number < 0 || number >= std::min<std::int64_t>(limit, SaveHistory::kMaxNotes)) {
                return Fail("note " + std::to_string(number) + " out of range");
            }
            cell_.notes |= 1u << number;
            return true;
        }
        if (place != Place::Member) {
            return Fail("a plain value where " + Wanted() + " belongs");
        }
        const bool inCell = stack_.back() == Place::Cell;
        auto wantInt = [&](std::int64_t& out) {
            if (kind != Kind::Int) {
                return Fail("\"" + member_ + "\" is not a whole number");
            }
            out = number;
            return true;
        };
        auto wantBool = [&](bool& out) {
            if (kind != Kind::Bool) {
                return Fail("\"" + member_ + "\" is not true or false");
            }
            out = flag;
            return true;
        };
        bool ok = true;
        if (inCell) {
            if (member_ == "enteredNumber") {
                ok = wantInt(cell_.entered);
            } else if (member_ == "finished") {
                ok = wantBool(cell_.finished);
            } else if (member_ == "scoreAddedForThatField") {
                ok = wantBool(cell_.score);
            } else if (member_ == "fieldColorState") {
                ok = wantInt(cell_.color);
            } else if (member_ == "fieldTextColorState") {
                ok = wantInt(cell_.textColor);
            }
        } else {
            statsSeen |= 1u << StatsMemberIndex(member_);
            std::int64_t value = 0;
            auto statInt = [&](int& out, std::int64_t low, std::int64_t high) {
                if (!wantInt(value)) {
                    return false;
                }
                if (value < low || value > high) {
                    return Fail("\"" + member_ + "\" out of range");
                }
                out = static_cast<int>(value);
                return true;
            };
            // Earlier builds could count a lost game's figure below zero; it reads as none left.
            auto mistakes = [&](int& out) {
                if (!statInt(out, std::numeric_limits<int>::min(), kMaxMistakes)) {
                    return false;
                }
                if (out < 0) {
                    platform::Log::Warning("Saved game: \"" + member_ + "\" of " +
                                           std::to_string(out) + " read as 0");
                    out = 0;
                }
                return true;
            };
            constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
            constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
            if (member_ == "gameTime") {
                ok = statInt(stats.gameTime, 0, kIntMax);
            } else if (member_ == "gameTime_daily") {
                ok = statInt(stats.gameTime_daily, 0, kIntMax);
            } else if (member_ == "currentScore") {
                ok = statInt(stats.currentScore, kIntMin, kIntMax);
            } else if (member_ == "currentScore_daily") {
                ok = statInt(stats.currentScore_daily, kIntMin, kIntMax);
            } else if (member_ == "mistakesMade") {
                ok = mistakes(stats.mistakesMade);
            } else if (member_ == "mistakesMade_daily") {
                ok = mistakes(stats.mistakesMade_daily);
            } else if (member_ == "hintsLeft") {
                ok = statInt(stats.hintsLeft, kIntMin, kIntMax);
            } else if (member_ == "solutionsLeft") {
                ok = statInt(stats.solutionsLeft, kIntMin, kIntMax);
            } else if (member_ == "difficulty") {
                if (kind != Kind::String) {
                    return Fail("\"difficulty\" is not a text");
                }
                if (!text->empty() && !DifficultyFromName(*text)) {
                    return Fail("unknown difficulty \"" + *text + "\"");
                }
                stats.difficulty = *text;
            } else if (member_ == "usedUndo") {
                ok = wantBool(stats.usedUndo);
            } else if (member_ == "usedEraser") {
                ok = wantBool(stats.usedEraser);
            }
        }
        member_.clear();
        return ok;
    }

    bool FinishCell() {
        const std::int64_t maxEntered =
            expect_.valueCount > 0 ? expect_.valueCount : SaveHistory::kMaxEnteredNumber;
        const std::string where = " in snapshot " + std::to_string(snapshots) + ", cell " +
                                  std::to_string(cellsInSnapshot_);
        if (cell_.entered < 0 || cell_.entered > maxEntered) {
            return Fail("entered number " + std::to_string(cell_.entered) + " out of range" +
                        where);
        }
        if (cell_.finished != (cell_.entered != 0)) {
            return Fail("\"finished\" disagrees with the entered number" + where);
        }
        if (cell_.color < 0 || cell_.color > kMaxColorState || cell_.textColor < 0 ||
            cell_.textColor > kMaxTextColorState) {
            return Fail("colour state out of range" + where);
        }
        ++cellsInSnapshot_;
        if (expect_.cellCount > 0 && cellsInSnapshot_ > expect_.cellCount) {
            return Fail("snapshot " + std::to_string(snapshots) + " has more than " +
                        std::to_string(expect_.cellCount) + " cells");
        }
        cells_.push_back(Word(static_cast<int>(cell_.entered), cell_.finished, cell_.score,
                              cell_.notes, static_cast<int>(cell_.color),
                              static_cast<int>(cell_.textColor)));
        member_.clear();
        return true;
    }

    SaveListClass::Expect expect_;
    std::vector<std::uint64_t>& cells_;
    std::vector<Place> stack_;
    std::string member_;
    int skip_ = 0;  // depth inside a value that is skipped
    int cellsInSnapshot_ = 0;
    bool sawCells_ = false;
    Cell cell_;
};

}  // namespace

SaveHistory::SaveHistory() {
    Clear();
}

void SaveHistory::Clear() {
    unchangedPrefix_ = 0;
    cellCount_ = 0;
    cells_.clear();
    snapshotEnds_.clear();
    stats_ = StatisticSaveState{};
    text_.assign(kHead);
    RewriteTail();
}

std::optional<std::uint64_t> SaveHistory::Pack(const SudokuFieldSaveState& cell) {
    if (cell.enteredNumber < 0 || cell.enteredNumber > kMaxEnteredNumber) {
        return std::nullopt;
    }
    const int color = static_cast<int>(cell.fieldColorState);
    const int textColor = static_cast<int>(cell.fieldTextColorState);
    if (color < 0 || color > kMaxColorState || textColor < 0 || textColor > kMaxTextColorState) {
        return std::nullopt;
    }
    std::uint32_t notes = 0;
    int previous = -1;
    for (int note : cell.enabledNotes) {
        // Ascending and in range, so the text written from the snapshot matches the word.
        if (note <= previous || note >= kMaxNotes) {
            return std::nullopt;
        }
        notes |= 1u << note;
        previous = note;
    }
    return Word(cell.enteredNumber, cell.finished, cell.scoreAddedForThatField, notes, color,
                textColor);
}

SudokuFieldSaveState SaveHistory::Unpack(std::uint64_t word) {
    SudokuFieldSaveState cell;
    cell.enteredNumber = static_cast<int>(word & 0xff);
    cell.finished = (word & kFinishedBit) != 0;
    cell.scoreAddedForThatField = (word & kScoreBit) != 0;
    cell.fieldColorState = static_cast<FieldColorState>((word >> kColorShift) & 0xf);
    cell.fieldTextColorState = static_cast<FieldTextColorState>((word >> kTextColorShift) & 0xf);
    std::uint32_t notes = static_cast<std::uint32_t>(word >> kNotesShift);
    cell.enabledNotes.reserve(static_cast<std::size_t>(std::popcount(notes)));
    while (notes != 0) {
        cell.enabledNotes.push_back(std::countr_zero(notes));
        notes &= notes - 1;
    }
    return cell;
}

void SaveHistory::Reserve(std::size_t textBytes) {
    // Grow by a quarter rather than double: the text is the bulk of the history's memory.
    if (textBytes > text_.capacity()) {
        text_.reserve(std::max(textBytes, text_.capacity() + text_.capacity() / 4));
    }
}

void SaveHistory::RewriteTail() {
    const std::size_t end = snapshotEnds_.empty() ? kHead.size() : snapshotEnds_.back();
    unchangedPrefix_ = std::min(unchangedPrefix_, end);
    text_.resize(end);
    text_ += kStatsMember;
    stats_.AppendJson(text_);
    text_ += '}';
}

bool SaveHistory::Append(const SudokuSaveState& snapshot) {
    const int count = static_cast<int>(snapshot.savedFields.size());
    if (!snapshotEnds_.empty() && count != cellCount_) {
        platform::Log::Error("Saved game: a snapshot of " + std::to_string(count) +
                             " cells does not fit a history of " + std::to_string(cellCount_) +
                             " cells; not saved");
        return false;
    }
    const std::size_t firstWord = cells_.size();
    if (cells_.capacity() < firstWord + static_cast<std::size_t>(count)) {
        cells_.reserve(std::max(firstWord + count, cells_.capacity() + cells_.capacity() / 4));
    }
    for (const SudokuFieldSaveState& cell : snapshot.savedFields) {
        std::optional<std::uint64_t> word = Pack(cell);
        if (!word) {
            cells_.resize(firstWord);
            platform::Log::Error(
                "Saved game: a cell value does not fit the saved form (entered number, notes "
                "or colour state out of range, notes not ascending); not saved");
            return false;
        }
        cells_.push_back(*word);
    }
    cellCount_ = count;
    std::size_t end = snapshotEnds_.empty() ? kHead.size() : snapshotEnds_.back();
    unchangedPrefix_ = std::min(unchangedPrefix_, end);
    text_.resize(end);
    Reserve(end + 1 + static_cast<std::size_t>(count) * 128 + 512);
    if (!snapshotEnds_.empty()) {
        text_ += ',';
    }
    snapshot.AppendJson(text_);
    snapshotEnds_.push_back(text_.size());
    RewriteTail();
    return true;
}

void SaveHistory::RemoveLast() {
    if (snapshotEnds_.empty()) {
        return;
    }
    snapshotEnds_.pop_back();
    cells_.resize(snapshotEnds_.size() * static_cast<std::size_t>(cellCount_));
    RewriteTail();
}

void SaveHistory::SetStats(const StatisticSaveState& stats) {
    stats_ = stats;
    RewriteTail();
}

SudokuFieldSaveState SaveHistory::Cell(int snapshot, int cell) const {
    if (snapshot < 0 || snapshot >= Count() || cell < 0 || cell >= cellCount_) {
        return {};
    }
    return Unpack(cells_[static_cast<std::size_t>(snapshot) * cellCount_ + cell]);
}

SudokuSaveState SaveHistory::Snapshot(int index) const {
    SudokuSaveState state;
    if (index < 0 || index >= Count()) {
        return state;
    }
    state.savedFields.reserve(static_cast<std::size_t>(cellCount_));
    const std::size_t first = static_cast<std::size_t>(index) * cellCount_;
    for (int i = 0; i < cellCount_; ++i) {
        state.savedFields.push_back(Unpack(cells_[first + i]));
    }
    return state;
}

SaveListClass SaveHistory::ToRecord() const {
    SaveListClass record;
    record.allSavedStates.reserve(snapshotEnds_.size());
    for (int i = 0; i < Count(); ++i) {
        record.allSavedStates.push_back(Snapshot(i));
    }
    record.allStatsSave = stats_;
    return record;
}

SaveHistory SaveHistory::FromRecord(const SaveListClass& record) {
    SaveHistory history;
    for (const SudokuSaveState& snapshot : record.allSavedStates) {
        history.Append(snapshot);
    }
    history.SetStats(record.allStatsSave);
    return history;
}

std::optional<SaveHistory> SaveHistory::Read(std::string_view json, SaveListClass::Expect expect,
                                             std::string* error) {
    SaveHistory history;
    RecordReader reader(expect, history.cells_);
    const bool parsed = nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
    std::string why;
    if (!parsed) {
        why = reader.error.empty() ? "not valid JSON" : reader.error;
    } else if (!reader.sawStates) {
        why = "no \"allSavedStates\"";
    } else if (reader.snapshots == 0) {
        why = "no snapshot in \"allSavedStates\"";
    } else if ((reader.statsSeen & kRequiredStats) != kRequiredStats) {
        why = "the figures in \"allStatsSave\" are missing or incomplete";
    } else if (expect.cellCount > 0 && reader.cellCount != expect.cellCount) {
        why = "snapshots do not have one entry per cell";
    }
    if (!why.empty()) {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    }
    // Write the text afresh from the words, as a save would have written it.
    history.cellCount_ = reader.cellCount;
    history.stats_.stats = reader.stats;
    history.text_.assign(kHead);
    history.Reserve(json.size() + 512);
    std::vector<std::uint64_t> words = std::move(history.cells_);
    history.cells_.clear();
    history.cells_.reserve(words.size());
    SudokuSaveState snapshot;
    snapshot.savedFields.resize(static_cast<std::size_t>(reader.cellCount));
    for (int s = 0; s < reader.snapshots; ++s) {
        for (int c = 0; c < reader.cellCount; ++c) {
            snapshot.savedFields[c] =
                Unpack(words[static_cast<std::size_t>(s) * reader.cellCount + c]);
        }
        if (s > 0) {
            history.text_ += ',';
        }
        snapshot.AppendJson(history.text_);
        history.snapshotEnds_.push_back(history.text_.size());
    }
    history.cells_ = std::move(words);
    history.RewriteTail();
    return history;
}

bool SaveHistory::Fits(SaveListClass::Expect expect) const {
    if (snapshotEnds_.empty() || (expect.cellCount > 0 && cellCount_ != expect.cellCount)) {
        return false;
    }
    if (expect.valueCount <= 0) {
        return true;
    }
    const std::uint64_t noteLimit =
        expect.valueCount >= kMaxNotes ? 0 : ~((std::uint64_t{1} << expect.valueCount) - 1);
    for (std::uint64_t word : cells_) {
        if (static_cast<int>(word & 0xff) > expect.valueCount ||
            ((word >> kNotesShift) & noteLimit) != 0) {
            return false;
        }
    }
    return true;
}

std::size_t SaveHistory::MemoryBytes() const {
    return sizeof(*this) + text_.capacity() + cells_.capacity() * sizeof(std::uint64_t) +
           snapshotEnds_.capacity() * sizeof(std::size_t) + stats_.stats.difficulty.capacity();
}
