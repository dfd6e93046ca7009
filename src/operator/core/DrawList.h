#pragma once
// The operator's list of current draws: the answer split into at most ten
// draws, each draw cut into the texts that the draw programme shows, and the
// values that choosing a draw gives the system, read and checked first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SystemModel.h"
#include "model/Table.h"

namespace vindra {

constexpr int MaxDraws = 10;
constexpr int DrawDistributionTextCount = 88;

// The index of a distribution text: match m 1..4, goal g 0..10 (10 = F),
// side s (0 = home team 2m - 1, 1 = away team 2m).
constexpr int DistributionIndex(int m, int g, int s) { return 22 * (m - 1) + 2 * g + s; }

// One draw as the draw programme shows it. All texts are UTF-8.
struct DrawEntry {
    std::string GameNumberText;  // the blanks and digits after the game word "Vindra"
    std::string NumberText;      // the blanks and digits of the draw's drawNumber
    std::string OpenDay;         // month and day of the opening time
    std::string CloseText;       // close date, three blanks, close time
    std::string Turnover;
    std::string Sport;
    Integer MatchCount = 0;      // 2, 3 or 4
    Table<std::string, 1, 4> MatchName;  // empty beyond MatchCount
    Table<std::string, 0, 87> DistributionTexts;  // as received; empty beyond MatchCount
};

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
