#pragma once
// The plan of the pruned row search: everything the search loop needs to
// know about a system, worked out once per computation from the marks, the
// condition tables and the prepared filter settings.
//
// Every condition group but three is written as a "feature": a number that
// is the sum, over the live matches, of a value fixed by the match's two
// goals (a count of teams or matches, a goal sum), and a set of allowed
// values for it. Given the matches decided so far, the value of a feature
// lies between the decided part plus the least and the most the remaining
// matches can add; a branch is cut when no allowed value lies in that range.
// At a leaf the range shrinks to the row's own value, so the same test is
// the exact group test. The three other groups have their own bounds: the
// spread of a team condition (largest minus smallest goal), the goal-digit
// patterns (a small automaton over how the goals fall into equal values)
// and the payout interval (a window of share products).
//
// Per-match tables that forbid a sign, a goal total or a difference never
// depend on other matches, so they are folded into the goal pairs the
// search offers at all.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "model/FilterRules.h"
#include "model/RowEngine.h"

namespace vindra {

// Every feature value lies in 0 .. FeatureValueLimit.
constexpr int FeatureValueLimit = 80;
// Row length of the next-allowed table: values 0 .. limit and one past it.
constexpr int NextAllowedStride = FeatureValueLimit + 2;
// Next-allowed entry when no allowed value follows.
constexpr std::uint8_t NoneAllowed = 255;

// How the goals of a row fall into equal values, as a partition of the
// number of teams decided so far. Each state knows the state after one more
// team, by how many teams already held that team's value, and whether some
// completion to all live teams passes the digit patterns.
class DigitAutomaton {
public:
    void Build(int teams, const Table<Integer, 0, 21>& patterns);
    // True when every complete partition passes: the group never rejects.
    bool AlwaysPasses(int teams) const;

    int Next(int state, int heldBefore) const { return next_[static_cast<std::size_t>(state)][heldBefore]; }
    bool Feasible(int state) const { return feasible_[static_cast<std::size_t>(state)]; }

private:
    int Id(const std::vector<int>& partition);

    std::map<std::vector<int>, int> ids_;
    std::vector<std::vector<int>> parts_;
    std::vector<std::array<std::int16_t, 8>> next_;
    std::vector<bool> feasible_;
};

// The largest-minus-smallest goal test of one team condition.
struct SpreadRule {
    unsigned Covered = 0;  // bit t: live team t is covered
    int Min = 0, Max = 0;
    // Over the covered teams after team t (index t = 0..8): the largest of
    // their smallest candidate goals, the smallest of their largest, the
    // largest of their largest and the smallest of their smallest.
    std::array<int, 9> MaxOfMin{}, MinOfMax{}, MaxOfMax{}, MinOfMin{};
};

struct SearchPlan {
    int Matches = 0, Teams = 0;
    bool Empty = false;  // some live match offers no goal pair: no row at all

    // Goal pairs the search offers: home goals, and per home goal the away goals.
    std::array<unsigned, 5> HomeMask{};
    std::array<std::array<unsigned, 11>, 5> AwayMask{};

    // Features, flattened: value of each pair, bounds of the rest of the row
    // after a home goal or after a whole match, and the next allowed value.
    std::size_t Features = 0;
    std::vector<std::uint8_t> PairValue;          // [match][h][a][f]
    std::vector<std::uint8_t> HomeLow, HomeHigh;  // [match][h][f]: this match's away goal and later matches
    std::vector<std::uint8_t> RestLow, RestHigh;  // [match 1..5][f]: matches from this one on
    std::vector<std::uint8_t> NextAllowed;        // [f][v]: least allowed value >= v

    std::vector<SpreadRule> Spreads;  // only the rules that can reject

    bool DigitOn = false;
    DigitAutomaton Digits;

    // Payout: the window of share products, the raised shares and, per team,
    // the least and most product the teams after it can multiply by.
    bool PayoutOn = false;
    bool SharesRaised = false;  // no zero share was left at the start
    ProductWindow Window;
    std::array<std::array<std::uint64_t, 11>, 9> Share{};
    std::array<std::uint64_t, 10> SuffixMinProduct{}, SuffixMaxProduct{};

    std::size_t PairAt(int match, int h, int a) const {
        return ((static_cast<std::size_t>(match) * 11 + h) * 11 + a) * Features;
    }
    std::size_t HomeAt(int match, int h) const { return (static_cast<std::size_t>(match) * 11 + h) * Features; }
};

SearchPlan BuildSearchPlan(const SystemModel& m, const FilterSettings& s);

}  // namespace vindra
