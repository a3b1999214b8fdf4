#include "gameplay/hint_explanation.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "localization/interface_texts.h"
#include "localization/text_format.h"
#include "platform/log.h"

using sudoku::logic::CellSet;
using sudoku::logic::ExplainedStep;
using sudoku::logic::Technique;

namespace {

std::string Say(InterfaceTextId id, std::initializer_list<std::string_view> args) {
    return TextFormat::Fill(InterfaceTexts::Text(id), args);
}

// Where something is, as the texts' placeholders take it ("in row 3", "in box 5").
std::string InUnit(int unit) {
    const std::string number = std::to_string(unit % 9 + 1);
    const InterfaceTextId id = unit < 9    ? InterfaceTextId::HintInRow
                               : unit < 18 ? InterfaceTextId::HintInColumn
                                           : InterfaceTextId::HintInBox;
    return Say(id, {number});
}

std::string InCell(int cell) {
    return Say(InterfaceTextId::HintInCell,
               {std::to_string(cell / 9 + 1), std::to_string(cell % 9 + 1)});
}

// "1, 4 and 7": the language's own joins, the last one apart.
std::string List(const std::vector<std::string>& items) {
    if (items.empty()) {
        return {};
    }
    std::string out = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        out = Say(
            i + 1 == items.size() ? InterfaceTextId::HintListTwo : InterfaceTextId::HintListMore,
            {out, items[i]});
    }
    return out;
}

// The set bits of a nine-bit mask, counted from 1.
std::vector<std::string> Numbers(std::uint16_t mask) {
    std::vector<std::string> out;
    for (int i = 0; i < 9; ++i) {
        if ((mask >> i) & 1) {
            out.push_back(std::to_string(i + 1));
        }
    }
    return out;
}

std::string InLines(std::uint16_t lines, bool rows) {
    return Say(rows ? InterfaceTextId::HintInRows : InterfaceTextId::HintInColumns,
               {List(Numbers(lines))});
}

std::string DigitOf(std::uint16_t digits) {
    return std::to_string(std::countr_zero(digits) + 1);
}

}  // namespace

std::string HintExplanation::WrongEntryText(int cell, int digit) {
    return Say(InterfaceTextId::HintWrongEntry, {std::to_string(digit), InCell(cell)});
}

std::string HintExplanation::StepText(const ExplainedStep& step, int hintedCell) {
    const bool here = step.Places() && step.cell == hintedCell;
    const std::string digit = std::to_string(step.digit);
    const std::string removed = DigitOf(step.removedDigits);
    switch (step.technique) {
        case Technique::HiddenSingle:
            return here ? Say(InterfaceTextId::HintHiddenSingleHere, {digit, InUnit(step.unit)})
                        : Say(InterfaceTextId::HintHiddenSingleThere,
                              {digit, InUnit(step.unit), InCell(step.cell)});
        case Technique::NakedSingle:
            return here ? Say(InterfaceTextId::HintNakedSingleHere, {digit})
                        : Say(InterfaceTextId::HintNakedSingleThere, {digit, InCell(step.cell)});
        case Technique::Pointing:
            return Say(InterfaceTextId::HintPointing,
                       {removed, InUnit(step.unit), InUnit(step.secondUnit)});
        case Technique::BoxLineReduction:
            return Say(InterfaceTextId::HintBoxLineReduction,
                       {removed, InUnit(step.unit), InUnit(step.secondUnit)});
        case Technique::NakedPair:
        case Technique::NakedTriple:
        case Technique::NakedQuad:
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
        case Technique::HiddenQuad: {
            constexpr InterfaceTextId kSubsets[] = {
                InterfaceTextId::HintNakedPair,    InterfaceTextId::HintNakedTriple,
                InterfaceTextId::HintNakedQuad,    InterfaceTextId::HintHiddenPair,
                InterfaceTextId::HintHiddenTriple, InterfaceTextId::HintHiddenQuad};
            const bool hidden = step.technique == Technique::HiddenPair ||
                                step.technique == Technique::HiddenTriple ||
                                step.technique == Technique::HiddenQuad;
            const int size = std::popcount(step.digits);
            return Say(kSubsets[(hidden ? 3 : 0) + size - 2],
                       {List(Numbers(step.digits)), InUnit(step.unit)});
        }
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish: {
            const InterfaceTextId id =
                step.technique == Technique::XWing       ? InterfaceTextId::HintXWing
                : step.technique == Technique::Swordfish ? InterfaceTextId::HintSwordfish
                                                         : InterfaceTextId::HintJellyfish;
            return Say(id, {removed, InLines(step.baseLines, step.baseIsRows),
                            InLines(step.coverLines, !step.baseIsRows)});
        }
        case Technique::XYWing:
        case Technique::XYZWing:
            return Say(
                step.technique == Technique::XYWing ? InterfaceTextId::HintXYWing
                                                    : InterfaceTextId::HintXYZWing,
                {removed, InCell(step.pivot), InCell(step.pincers[0]), InCell(step.pincers[1])});
        case Technique::SimpleColouring:
            return Say(InterfaceTextId::HintSimpleColouring,
                       {removed, InCell(step.removedFrom.First())});
        case Technique::XChain:
            return Say(InterfaceTextId::HintXChain, {removed, InCell(step.removedFrom.First())});
        case Technique::XYChain:
            return Say(InterfaceTextId::HintXYChain, {removed, InCell(step.removedFrom.First())});
        case Technique::Skyscraper:
            return Say(InterfaceTextId::HintSkyscraper,
                       {removed, InCell(step.removedFrom.First())});
        case Technique::TwoStringKite:
            return Say(InterfaceTextId::HintTwoStringKite,
                       {removed, InCell(step.removedFrom.First())});
        case Technique::TurbotFish:
            return Say(InterfaceTextId::HintTurbotFish,
                       {removed, InCell(step.removedFrom.First())});
        case Technique::EmptyRectangle:
            return Say(InterfaceTextId::HintEmptyRectangle,
                       {removed, InCell(step.removedFrom.First())});
        case Technique::WWing:
            return Say(InterfaceTextId::HintWWing, {removed, InCell(step.removedFrom.First())});
    }
    return {};
}

HintExplanation HintExplanation::ForBoard(const sudoku::logic::Grid& known, int hintedCell,
                                          int wrongCell, int wrongDigit) {
    HintExplanation out;
    if (wrongCell >= 0) {
        out.text = WrongEntryText(wrongCell, wrongDigit) + "\n";
    }
    const auto step = sudoku::logic::StepExplainer::NextStep(known, hintedCell);
    std::string sentence = step ? StepText(*step, hintedCell) : std::string();
    if (step && sentence.empty()) {
        platform::Log::Error("Hint: no words for the step of " +
                             std::string(sudoku::logic::TechniqueName(step->technique)));
    }
    if (sentence.empty()) {
        out.text += InterfaceTexts::Text(InterfaceTextId::HintNoStep);
        return out;
    }
    out.text += sentence;
    if (step->Places() && step->cell == hintedCell) {
        return out;
    }
    // Chains are shown by the cells they clear; every other pattern by its own cells.
    CellSet marked = step->cells.Empty() ? step->removedFrom : step->cells;
    while (!marked.Empty()) {
        out.markedCells.push_back(marked.PopFirst());
    }
    return out;
}
