#pragma once
// Small rules shared by the row filter and the pruned row search: the sign,
// difference and letter of a row's goals, how a goal-limit text is taken,
// what the goal-digit patterns test, and the exact payout test. Kept in one
// place so that both callers read the same rules.

#include <cstdint>
#include <string>

#include "model/SystemModel.h"

namespace vindra {

// Sign of a match result as the index of the sign tables: 1 home win,
// 2 draw (X), 3 away win.
constexpr int SignIndex(int home, int away) { return home > away ? 1 : (home == away ? 2 : 3); }

// Absolute goal difference of a match.
constexpr int AbsDiff(int a, int b) { return a > b ? a - b : b - a; }

// Rank letter of the goal a team holds, LetterA .. LetterD; NoLetter for any
// mark that is not one of the four letters.
inline int LetterOf(const SystemModel& m, int team, int goal) {
    const int l = m.GoalMarks[team][goal];
    return (l >= LetterA && l <= LetterD) ? l : NoLetter;
}

// The exit rule of a goal-limit edit: a whole number is clamped to
// 0 .. upperBound; empty or non-numeric text keeps oldValue.
int ClampGoalLimitText(const std::string& text, int oldValue, int upperBound);

// Upper bound of a goal-limit edit: 20 x matches for the total, 10 x matches
// for the home or away sum.
constexpr int TotalGoalsBound(int matchCount) { return 20 * matchCount; }
constexpr int SideGoalsBound(int matchCount) { return 10 * matchCount; }

// How the goals of a row fall into equal values: pairs, triples, fours of a
// kind and whether some value is held by exactly five, six or seven teams.
struct DigitShape {
    int Pairs = 0;
    int Triples = 0;
    int Fours = 0;
    bool Five = false;
    bool Six = false;
    bool Seven = false;
};

// Shape from the number of teams holding each value (any order, any length).
DigitShape DigitShapeOfCounts(const int* counts, int n);

// True when no pattern of DigitPatterns rejects the shape: state 1 demands
// the pattern, state 3 forbids it, any other state imposes nothing.
bool DigitPatternsPass(const Table<Integer, 0, 21>& patterns, const DigitShape& shape);

// True when some pattern is in state 1 or 3, i.e. the group can reject.
bool DigitPatternsInEffect(const Table<Integer, 0, 21>& patterns);

// The share that the payout estimate uses: the zero-share step has raised
// 0 to 1, and a share above 100 counts as 100.
constexpr int EffectiveShare(Byte share) { return share == 0 ? 1 : (share > 100 ? 100 : share); }

// The estimate is 0.65 / (product of the 2 x matches shares / 10^(4 x matches)),
// that is PayoutNumerator / product with PayoutNumerator = 65 x 10^(4 x matches - 2).
std::int64_t PayoutNumerator(int matchCount);

// Exact payout test on the product of the effective shares.
bool PayoutWithin(std::int64_t numerator, std::uint64_t product, Integer payoutMin, Integer payoutMax);

// The same test as an interval of products: a product passes exactly when
// it lies in [Low, High]. Low > High means that no product passes.
struct ProductWindow {
    std::uint64_t Low = 0;
    std::uint64_t High = UINT64_MAX;
};
ProductWindow PayoutProductWindow(std::int64_t numerator, Integer payoutMin, Integer payoutMax);

}  // namespace vindra
