#pragma once
// The operator's list of current draws: the answer split into at most ten
// draws, each draw cut into the texts that the draw programme shows, and the
// values that choosing a draw gives the system, read and checked first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DrawListTables.h"
#include "model/SystemModel.h"
#include "model/Table.h"

namespace vindra {

// The answer split into the texts of at most ten draws (each begins inside
// its "betIndex"); the rest of the answer is ignored.
std::vector<std::string> SplitDrawList(std::string_view answer);

// One draw's text cut into its entry. A missing anchor gives a short or
// empty text, never an error. Match names and the shown texts hold no
// control characters.
DrawEntry CutDraw(std::string_view drawText);

// SplitDrawList and CutDraw together: the draws found, at most ten.
std::vector<DrawEntry> CutDrawList(std::string_view answer);

// What choosing a draw writes into the system, read in full before anything
// is written.
struct DrawChoice {
    Integer GameNumber = 0;  // 1..10
    Integer DrawNumber = 0;
    TeamGoalGrid<Byte> Distribution{};  // team t = 2m - 1 + s, goal g; empty texts give 0
};

struct DrawChoiceReading {
    std::optional<DrawChoice> Choice;
    std::string Error;  // Swedish, when Choice is empty
};

// The game number must be a whole number 1..10, the draw number a whole
// number 0 or more, every non-empty distribution text a whole number 0..100.
DrawChoiceReading ReadDrawChoice(std::string_view gameNumberText, std::string_view numberText,
                                 const Table<std::string, 0, 87>& distributionTexts);
DrawChoiceReading ReadDrawChoice(const DrawEntry& draw);

}  // namespace vindra
