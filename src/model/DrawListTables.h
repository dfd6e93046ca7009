#pragma once
// The draw programme's tables: the operator's current draws as the draw
// list gave them, entry N being row N of the draw-programme window. Their
// cutting belongs to the operator services; the tables live with the model
// because the public-distribution request, the hand-in and the printout read
// the chosen entry.

#include <string>

#include "model/Table.h"

namespace vindra {

constexpr int MaxDraws = 10;
constexpr int DrawDistributionTextCount = 88;

// The index of a distribution text: match m 1..4, goal g 0..10 (10 = F),
// side s (0 = home team 2m - 1, 1 = away team 2m).
constexpr int DistributionIndex(int m, int g, int s) { return 22 * (m - 1) + 2 * g + s; }

// One draw as the draw programme shows it. All texts are UTF-8. An entry
// that no fetch has filled holds empty texts, the number text "0" and no
// matches, and cannot be chosen.
struct DrawEntry {
    std::string GameNumberText;    // the blanks and digits after the game word "Vindra"
    std::string NumberText = "0";  // the blanks and digits of the draw's drawNumber
    std::string OpenDay;           // month and day of the opening time
    std::string CloseText;         // close date, three blanks, close time
    std::string Turnover;
    std::string Sport;
    Integer MatchCount = 0;                       // 2, 3 or 4
    Table<std::string, 1, 4> MatchName;           // empty beyond MatchCount
    Table<std::string, 0, 87> DistributionTexts;  // as received; empty beyond MatchCount
    bool operator==(const DrawEntry&) const = default;
};

using DrawListTable = Table<DrawEntry, 1, MaxDraws>;

}  // namespace vindra
