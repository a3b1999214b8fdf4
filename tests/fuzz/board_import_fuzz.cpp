// The puzzle import forms: text of any shape either makes a board or leaves the record as it
// was. The first byte picks the form; for the two-part forms a line feed splits the parts.
#include "fuzz_input.h"
#include "puzzles/board_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size < 1) {
        return 0;
    }
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    const std::size_t split = text.find('\n');
    const std::string_view first = text.substr(0, split);
    const std::string_view second =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    BoardSO board;
    switch (data[0] % 8) {
        case 0:
            BoardImport::ImportStandardSudokuFromString(board, text);
            break;
        case 1:
            BoardImport::ImportStandardSudokuFromQQWing(board, text);
            break;
        case 2:
            BoardImport::ImportSquigglySudokuFromString(board, text);
            break;
        case 3:
            BoardImport::SetProblemStandard(board, first, second);
            break;
        case 4:
            BoardImport::SetProblemSudokuX(board, first, second);
            break;
        case 5:
            BoardImport::SetProblemStandard4x4(board, text);
            break;
        case 6:
            BoardImport::SetProblemTwoDoku(board, first, second);
            break;
        default:
            BoardImport::SetProblemJigsaw(board, first, second, 1 + data[0] / 8 % 12);
            break;
    }
    fuzz::Check(board.listOfFields.empty() ||
                    static_cast<int>(board.listOfFields.size()) == board.width * board.height,
                "a board made has one cell per place");
    return 0;
}
