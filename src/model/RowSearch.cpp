// The pruned row search: a depth-first walk over the goal pairs of the
// plan (SearchPlan.h), match by match, that carries the value of every
// feature, the spreads, the digit automaton's state and the share product
// of the decided teams, and cuts a branch as soon as one of them shows that
// no completion can pass.
//
// Zero shares: the first row that passes groups 1 to 13 raises every zero
// share to 1, and the payout group only ever sees raised shares. The search
// therefore uses raised shares throughout, but cuts on the payout only once
// that first row is found, so that a row passing groups 1 to 13 is never cut
// before it has raised the shares.

#include "model/RowSearch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "model/SearchPlan.h"

namespace vindra {

namespace {

class PrunedSearch {
public:
    PrunedSearch(SystemModel& m, const FilterSettings& s) : m_(m), p_(BuildSearchPlan(m, s)) {}

    bool Run() {
        if (p_.Empty) return false;
        cur_.assign(7 * p_.Features, 0);
        digitCount_.fill(0);
        digitState_[0] = 0;
        product_[0] = 1;
        for (std::size_t r = 0; r < p_.Spreads.size(); ++r) {
            spreadHi_[0][r] = 0;  // the filter's starting values: hi from 0, lo from 10
            spreadLo_[0][r] = GoalF;
        }
        sharesRaised_ = p_.SharesRaised;
        payoutCut_ = p_.PayoutOn && sharesRaised_;
        SearchMatch(1);
        return full_;
    }

private:
    void SearchMatch(int match);
    bool SpreadFits(int team, int goal);
    bool ProductFits(std::uint64_t product, int team) const {
        return product * p_.SuffixMaxProduct[team] >= p_.Window.Low &&
               product * p_.SuffixMinProduct[team] <= p_.Window.High;
    }
    void Leaf();

    SystemModel& m_;
    const SearchPlan p_;

    // State of the walk, by match or team decided so far.
    std::vector<std::uint8_t> cur_;  // [match 1..5][f]: value of the matches before this one
    std::array<std::array<int, 20>, 9> spreadHi_{}, spreadLo_{};
    std::array<int, 11> digitCount_{};  // teams decided so far holding each goal value
    std::array<int, 9> digitState_{};
    std::array<std::uint64_t, 9> product_{};
    bool payoutCut_ = false;     // cutting on the payout is safe (zero shares are raised)
    bool sharesRaised_ = false;  // no zero share is left to raise

    std::array<int, 9> goals_{};
    bool full_ = false;
};

bool PrunedSearch::SpreadFits(int team, int goal) {
    for (std::size_t i = 0; i < p_.Spreads.size(); ++i) {
        const SpreadRule& r = p_.Spreads[i];
        int hi = spreadHi_[team - 1][i], lo = spreadLo_[team - 1][i];
        if (r.Covered >> team & 1u) {
            hi = std::max(hi, goal);
            lo = std::min(lo, goal);
        }
        spreadHi_[team][i] = hi;
        spreadLo_[team][i] = lo;
        const int least = std::max(hi, r.MaxOfMin[team]) - std::min(lo, r.MinOfMax[team]);
        const int most = std::max(hi, r.MaxOfMax[team]) - std::min(lo, r.MinOfMin[team]);
        if (most < r.Min || least > r.Max) return false;
    }
    return true;
}

void PrunedSearch::Leaf() {
    // The row passes groups 1 to 13.
    if (!sharesRaised_) {
        for (auto& team : m_.PublicDistribution)
            for (auto& share : team)
                if (share == 0) share = 1;
        sharesRaised_ = true;
        payoutCut_ = p_.PayoutOn;
    }
    if (p_.PayoutOn) {
        const std::uint64_t product = product_[p_.Teams];
        if (product < p_.Window.Low || product > p_.Window.High) return;
    }
    if (StoreComputedRow(m_, goals_.data(), p_.Teams)) full_ = true;
}

void PrunedSearch::SearchMatch(int match) {
    const int th = 2 * match - 1, ta = 2 * match;
    const bool last = match == p_.Matches;
    const std::size_t nf = p_.Features;
    const std::uint8_t* cur = cur_.data() + static_cast<std::size_t>(match) * nf;
    std::uint8_t* after = cur_.data() + static_cast<std::size_t>(match + 1) * nf;
    const std::uint8_t* restLow = p_.RestLow.data() + static_cast<std::size_t>(match + 1) * nf;
    const std::uint8_t* restHigh = p_.RestHigh.data() + static_cast<std::size_t>(match + 1) * nf;
    const std::uint8_t* next = p_.NextAllowed.data();

    for (unsigned hm = p_.HomeMask[match]; hm; hm &= hm - 1) {
        const int h = __builtin_ctz(hm);
        {
            const std::uint8_t* lo = p_.HomeLow.data() + p_.HomeAt(match, h);
            const std::uint8_t* hi = p_.HomeHigh.data() + p_.HomeAt(match, h);
            bool fits = true;
            for (std::size_t f = 0; f < nf; ++f) {
                const int base = cur[f];
                if (next[f * NextAllowedStride + static_cast<std::size_t>(base + lo[f])] > base + hi[f]) {
                    fits = false;
                    break;
                }
            }
            if (!fits) continue;
        }
        if (!p_.Spreads.empty() && !SpreadFits(th, h)) continue;
        if (p_.DigitOn) {
            const int state = p_.Digits.Next(digitState_[th - 1], digitCount_[h]);
            if (!p_.Digits.Feasible(state)) continue;
            digitState_[th] = state;
        }
        if (p_.PayoutOn) {
            product_[th] = product_[th - 1] * p_.Share[th][h];
            if (payoutCut_ && !ProductFits(product_[th], th)) continue;
        }
        goals_[th] = h;
        ++digitCount_[h];

        const std::uint8_t* pairs = p_.PairValue.data() + p_.PairAt(match, h, 0);
        for (unsigned am = p_.AwayMask[match][h]; am; am &= am - 1) {
            const int a = __builtin_ctz(am);
            const std::uint8_t* add = pairs + static_cast<std::size_t>(a) * nf;
            bool fits = true;
            for (std::size_t f = 0; f < nf; ++f) {
                const int v = cur[f] + add[f];
                after[f] = static_cast<std::uint8_t>(v);
                if (next[f * NextAllowedStride + static_cast<std::size_t>(v + restLow[f])] > v + restHigh[f]) {
                    fits = false;
                    break;
                }
            }
            if (!fits) continue;
            if (!p_.Spreads.empty() && !SpreadFits(ta, a)) continue;
            if (p_.DigitOn) {
                const int state = p_.Digits.Next(digitState_[th], digitCount_[a]);
                if (!p_.Digits.Feasible(state)) continue;
                digitState_[ta] = state;
            }
            if (p_.PayoutOn) {
                product_[ta] = product_[th] * p_.Share[ta][a];
                if (!last && payoutCut_ && !ProductFits(product_[ta], ta)) continue;
            }
            goals_[ta] = a;
            if (last) {
                Leaf();
            } else {
                ++digitCount_[a];
                SearchMatch(match + 1);
                --digitCount_[a];
            }
            if (full_) break;
        }
        --digitCount_[h];
        if (full_) return;
    }
}

}  // namespace

bool SearchRowsPruned(SystemModel& m, const FilterSettings& s) {
    auto search = std::make_unique<PrunedSearch>(m, s);
    return search->Run();
}

}  // namespace vindra
