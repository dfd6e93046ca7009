// The pruned row search.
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
//
// Zero shares: the first row that passes groups 1 to 13 raises every zero
// share to 1, and the payout group only ever sees raised shares. The search
// therefore uses raised shares throughout, but cuts on the payout only once
// that first row is found, so that a row passing groups 1 to 13 is never cut
// before it has raised the shares.

#include "model/RowSearch.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/FilterRules.h"

namespace vindra {

namespace {

constexpr int ValueLimit = 80;         // every feature value lies in 0..80
constexpr int NextStride = ValueLimit + 2;
constexpr std::uint8_t NoneAllowed = 255;

int SignIndex(int home, int away) { return home > away ? 1 : (home == away ? 2 : 3); }
int AbsDiff(int a, int b) { return a > b ? a - b : b - a; }

// A feature while the plan is built: its value per match and goal pair, and
// which totals are allowed.
struct FeatureDraft {
    std::array<std::array<std::array<std::uint8_t, 11>, 11>, 5> Value{};  // [match][home][away]
    std::array<bool, ValueLimit + 1> Allowed{};
};

// How the goals of a row fall into equal values, as a partition of the
// number of teams decided so far. Each state knows the state after one more
// team, by how many teams already held that team's value, and whether some
// completion to all live teams passes the digit patterns.
class DigitAutomaton {
public:
    void Build(int teams, const Table<Integer, 0, 21>& patterns) {
        ids_.clear();
        parts_.clear();
        Id({});
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            std::vector<int> p = parts_[i];
            int decided = 0;
            for (int x : p) decided += x;
            if (decided == teams) continue;
            for (int j = 0; j < 8; ++j) {
                std::vector<int> q = p;
                if (j == 0) {
                    q.push_back(1);
                } else {
                    auto it = std::find(q.begin(), q.end(), j);
                    if (it == q.end()) continue;
                    ++*it;
                }
                std::sort(q.begin(), q.end(), std::greater<int>());
                const int to = Id(q);
                next_[i][j] = static_cast<std::int16_t>(to);
            }
        }
        // Partitions only grow, so a state's successors come later in the
        // list: settle feasibility from the end.
        feasible_.assign(parts_.size(), false);
        for (std::size_t i = parts_.size(); i-- > 0;) {
            int decided = 0;
            for (int x : parts_[i]) decided += x;
            if (decided == teams) {
                feasible_[i] = DigitPatternsPass(
                    patterns, DigitShapeOfCounts(parts_[i].data(), static_cast<int>(parts_[i].size())));
            } else {
                bool any = false;
                for (int j = 0; j < 8; ++j)
                    if (next_[i][j] >= 0 && feasible_[static_cast<std::size_t>(next_[i][j])]) any = true;
                feasible_[i] = any;
            }
        }
    }

    // True when every complete partition passes: the group never rejects.
    bool AlwaysPasses(int teams) const {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            int decided = 0;
            for (int x : parts_[i]) decided += x;
            if (decided == teams && !feasible_[i]) return false;
        }
        return true;
    }

    int Next(int state, int heldBefore) const { return next_[static_cast<std::size_t>(state)][heldBefore]; }
    bool Feasible(int state) const { return feasible_[static_cast<std::size_t>(state)]; }

private:
    int Id(const std::vector<int>& p) {
        auto it = ids_.find(p);
        if (it != ids_.end()) return it->second;
        const int id = static_cast<int>(parts_.size());
        ids_.emplace(p, id);
        parts_.push_back(p);
        std::array<std::int16_t, 8> none;
        none.fill(-1);
        next_.push_back(none);
        return id;
    }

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

class PrunedSearch {
public:
    PrunedSearch(SystemModel& m, const FilterSettings& s) : m_(m) { Build(s); }

    bool Run() {
        if (empty_) return false;
        std::fill(digitCount_.begin(), digitCount_.end(), 0);
        digitState_[0] = 0;
        product_[0] = 1;
        for (std::size_t r = 0; r < spread_.size(); ++r) {
            spreadHi_[0][r] = 0;  // the filter's starting values: hi from 0, lo from 10
            spreadLo_[0][r] = 10;
        }
        std::fill(cur_.begin(), cur_.begin() + features_, std::uint8_t{0});
        SearchMatch(1);
        return full_;
    }

private:
    void Build(const FilterSettings& s);
    void AddFeature(const FeatureDraft& f);
    void SearchMatch(int match);
    bool SpreadFits(int team, int goal);
    bool ProductFits(std::uint64_t product, int team) const {
        return product * sufMaxProduct_[team] >= window_.Low &&
               product * sufMinProduct_[team] <= window_.High;
    }
    void Leaf();

    std::size_t PairAt(int match, int h, int a) const {
        return ((static_cast<std::size_t>(match) * 11 + h) * 11 + a) * features_;
    }
    std::size_t HomeAt(int match, int h) const {
        return (static_cast<std::size_t>(match) * 11 + h) * features_;
    }

    SystemModel& m_;
    int matches_ = 0, teams_ = 0;
    bool empty_ = false;

    // Goal pairs the search offers: home goals, and per home goal the away goals.
    std::array<unsigned, 5> homeMask_{};
    std::array<std::array<unsigned, 11>, 5> awayMask_{};

    // Features, flattened: value of each pair, bounds of the rest of the row
    // after a home goal or after a whole match, and the next allowed value.
    std::size_t features_ = 0;
    std::vector<FeatureDraft> drafts_;
    std::vector<std::uint8_t> pairValue_;   // [match][h][a][f]
    std::vector<std::uint8_t> homeLow_, homeHigh_;  // [match][h][f]
    std::vector<std::uint8_t> restLow_, restHigh_;  // [match 1..5][f]: matches from this one on
    std::vector<std::uint8_t> nextAllowed_;         // [f][v]
    std::vector<std::uint8_t> cur_;                 // [match 1..5][f]: value of the decided matches

    std::vector<SpreadRule> spread_;
    std::array<std::array<int, 20>, 9> spreadHi_{}, spreadLo_{};

    bool digitOn_ = false;
    DigitAutomaton digits_;
    std::array<int, 11> digitCount_{};
    std::array<int, 9> digitState_{};

    bool payoutOn_ = false;
    bool payoutCut_ = false;     // cutting on the payout is safe (zero shares are raised)
    bool sharesRaised_ = false;  // no zero share is left to raise
    ProductWindow window_;
    std::array<std::array<std::uint64_t, 11>, 9> share_{};
    std::array<std::uint64_t, 10> sufMinProduct_{}, sufMaxProduct_{};
    std::array<std::uint64_t, 9> product_{};

    std::array<int, 9> goals_{};
    bool full_ = false;
};

void PrunedSearch::Build(const FilterSettings& s) {
    SystemModel& m = m_;
    matches_ = m.MatchCount;
    teams_ = 2 * matches_;

    // Goal pairs allowed by the marks and the per-match sign, goal total and
    // difference tables.
    for (int mm = 1; mm <= matches_; ++mm) {
        const int th = 2 * mm - 1, ta = 2 * mm;
        for (int h = 0; h <= 10; ++h) {
            if (m.GoalMarks[th][h] == 0) continue;
            unsigned mask = 0;
            for (int a = 0; a <= 10; ++a) {
                if (m.GoalMarks[ta][a] == 0) continue;
                if (m.MatchSignAllowed[mm][SignIndex(h, a)] == 0) continue;
                if (m.MatchGoalsAllowed[mm][h + a] == 0) continue;
                if (m.MatchDiffAllowed[mm][AbsDiff(h, a)] == 0) continue;
                mask |= 1u << a;
            }
            awayMask_[mm][h] = mask;
            if (mask) homeMask_[mm] |= 1u << h;
        }
        if (homeMask_[mm] == 0) empty_ = true;
    }
    if (empty_) return;

    // Candidate goals per team, for the bounds of spreads and products.
    std::array<unsigned, 9> candidates{};
    for (int mm = 1; mm <= matches_; ++mm) {
        candidates[2 * mm - 1] = homeMask_[mm];
        for (int h = 0; h <= 10; ++h)
            if (homeMask_[mm] >> h & 1u) candidates[2 * mm] |= awayMask_[mm][h];
    }

    const auto letterOf = [&](int t, int g) {
        const int l = m.GoalMarks[t][g];
        return (l >= 1 && l <= 4) ? l : 0;
    };
    // A feature counted per team: value(t, g) for each live team.
    const auto teamFeature = [&](auto value, auto allowed) {
        FeatureDraft f;
        for (int mm = 1; mm <= matches_; ++mm)
            for (int h = 0; h <= 10; ++h)
                for (int a = 0; a <= 10; ++a)
                    f.Value[mm][h][a] = static_cast<std::uint8_t>(value(2 * mm - 1, h) + value(2 * mm, a));
        for (int v = 0; v <= ValueLimit; ++v) f.Allowed[v] = allowed(v);
        AddFeature(f);
    };
    // A feature counted per match: value(match, home, away).
    const auto matchFeature = [&](auto value, auto allowed) {
        FeatureDraft f;
        for (int mm = 1; mm <= matches_; ++mm)
            for (int h = 0; h <= 10; ++h)
                for (int a = 0; a <= 10; ++a) f.Value[mm][h][a] = static_cast<std::uint8_t>(value(mm, h, a));
        for (int v = 0; v <= ValueLimit; ++v) f.Allowed[v] = allowed(v);
        AddFeature(f);
    };
    // A count table of a condition slot: the entry 1 forbids that count.
    const auto notForbidden = [](const auto& counts) {
        return [&counts](int n) { return n > counts.High || counts[n] != 1; };
    };
    // An allowed table: the entry 0 forbids that count.
    const auto notZero = [](const auto& counts) {
        return [&counts](int n) { return n > counts.High || counts[n] != 0; };
    };
    const auto within = [](int lo, int hi) { return [lo, hi](int v) { return lo <= v && v <= hi; }; };

    // 1. Letter groups.
    if (s.Switches.Letter) {
        for (int c = 1; c <= 20; ++c) {
            if (m.LetterConditionActive[c] != 1) continue;
            teamFeature(
                [&, c](int t, int g) {
                    const int l = letterOf(t, g);
                    return l != 0 && m.LetterConditionMarks[c][t][l] == 1 ? 1 : 0;
                },
                notForbidden(m.LetterConditionCounts[c]));
        }
    }
    // 2. Goal conditions.
    if (s.Switches.Goal) {
        for (int c = 1; c <= 20; ++c) {
            if (m.GoalConditionActive[c] != 1) continue;
            teamFeature([&, c](int t, int g) { return m.GoalConditionMarks[c][t][g] == 1 ? 1 : 0; },
                        notForbidden(m.GoalConditionCounts[c]));
        }
    }
    // 3. Team conditions.
    if (s.Switches.Team) {
        for (int c = 1; c <= 20; ++c) {
            if (m.TeamConditionActive[c] != 1) continue;
            const auto covered = [&, c](int t) { return m.TeamConditionTeams[c][t] == 1; };
            teamFeature(
                [&, c](int t, int g) {
                    return covered(t) && m.TeamConditionGoalsMin[c] <= g && g <= m.TeamConditionGoalsMax[c] ? 1 : 0;
                },
                notForbidden(m.TeamConditionCounts[c]));
            teamFeature([&](int t, int g) { return covered(t) ? g : 0; },
                        within(m.TeamConditionTotalMin[c], m.TeamConditionTotalMax[c]));
            SpreadRule r;
            for (int t = 1; t <= teams_; ++t)
                if (covered(t)) r.Covered |= 1u << t;
            r.Min = m.TeamConditionSpreadMin[c];
            r.Max = m.TeamConditionSpreadMax[c];
            spread_.push_back(r);
        }
    }
    // 4. Match conditions.
    if (s.Switches.Match) {
        for (int c = 1; c <= 20; ++c) {
            if (m.MatchConditionActive[c] != 1) continue;
            const auto covered = [&, c](int mm) { return m.MatchConditionMatches[c][mm] == 1; };
            matchFeature(
                [&, c](int mm, int h, int a) {
                    return covered(mm) && m.MatchConditionGoalsMin[c] <= h + a && h + a <= m.MatchConditionGoalsMax[c] ? 1 : 0;
                },
                notForbidden(m.MatchConditionGoalsCounts[c]));
            matchFeature([&](int mm, int h, int a) { return covered(mm) ? h + a : 0; },
                         within(m.MatchConditionTotalMin[c], m.MatchConditionTotalMax[c]));
            matchFeature(
                [&, c](int mm, int h, int a) {
                    const int d = AbsDiff(h, a);
                    return covered(mm) && m.MatchConditionDiffMin[c] <= d && d <= m.MatchConditionDiffMax[c] ? 1 : 0;
                },
                notForbidden(m.MatchConditionDiffCounts[c]));
        }
    }
    // 5. Group conditions.
    if (s.Switches.Group) {
        matchFeature([&](int mm, int h, int a) { return m.GroupSignMarks[mm][SignIndex(h, a)] == 1 ? 1 : 0; },
                     notZero(m.GroupSignCountAllowed));
        matchFeature([&](int mm, int h, int a) { return m.GroupGoalSumMarks[mm][h + a] == 1 ? 1 : 0; },
                     notZero(m.GroupGoalSumCountAllowed));
        matchFeature([&](int mm, int h, int a) { return m.GroupGoalDiffMarks[mm][AbsDiff(h, a)] == 1 ? 1 : 0; },
                     notZero(m.GroupGoalDiffCountAllowed));
    }
    // 6. Number of each letter.
    for (int l = 1; l <= 4; ++l)
        teamFeature([&, l](int t, int g) { return letterOf(t, g) == l ? 1 : 0; }, notZero(m.LetterCountAllowed[l]));
    // 8. Number of home wins, draws and away wins.
    for (int kind = 1; kind <= 3; ++kind)
        matchFeature([kind](int, int h, int a) { return SignIndex(h, a) == kind ? 1 : 0; },
                     notZero(m.SignCountAllowed[kind]));
    // 9. Goal limits.
    matchFeature([](int, int h, int a) { return h + a; }, within(m.TotalGoalsMin, m.TotalGoalsMax));
    matchFeature([](int, int h, int) { return h; }, within(m.HomeGoalsMin, m.HomeGoalsMax));
    matchFeature([](int, int, int a) { return a; }, within(m.AwayGoalsMin, m.AwayGoalsMax));
    // 12. Result conditions.
    if (s.Switches.Result) {
        if (s.AnyFamilyInUse)
            for (int c = 1; c <= 100; ++c)
                if (s.AnySlotInUse[c])
                    matchFeature(
                        [&, c](int, int h, int a) { return m.AnyMatchResultMarks[c][ResultCodeOf(h, a)] == 1 ? 1 : 0; },
                        notForbidden(m.AnyMatchResultCounts[c]));
        if (s.PerFamilyInUse)
            for (int c = 1; c <= 100; ++c)
                if (s.PerSlotInUse[c])
                    matchFeature(
                        [&, c](int mm, int h, int a) {
                            return m.PerMatchResultMarks[mm][c][ResultCodeOf(h, a)] == 1 ? 1 : 0;
                        },
                        notForbidden(m.PerMatchResultCounts[c]));
    }

    // Flatten the features that can reject a row.
    const std::size_t nf = drafts_.size();
    features_ = nf;
    pairValue_.assign(5 * 11 * 11 * nf, 0);
    homeLow_.assign(5 * 11 * nf, 0);
    homeHigh_.assign(5 * 11 * nf, 0);
    restLow_.assign(7 * nf, 0);
    restHigh_.assign(7 * nf, 0);
    nextAllowed_.assign(nf * NextStride, NoneAllowed);
    cur_.assign(7 * nf, 0);
    for (std::size_t f = 0; f < nf; ++f) {
        const FeatureDraft& d = drafts_[f];
        std::array<int, 6> matchLow{}, matchHigh{};
        std::array<std::array<int, 11>, 5> halfLow{}, halfHigh{};
        for (int mm = 1; mm <= matches_; ++mm) {
            matchLow[mm] = ValueLimit;
            matchHigh[mm] = 0;
            for (int h = 0; h <= 10; ++h) {
                if (!(homeMask_[mm] >> h & 1u)) continue;
                int lo = ValueLimit, hi = 0;
                for (int a = 0; a <= 10; ++a) {
                    const int v = d.Value[mm][h][a];
                    pairValue_[PairAt(mm, h, a) + f] = static_cast<std::uint8_t>(v);
                    if (!(awayMask_[mm][h] >> a & 1u)) continue;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
                halfLow[mm][h] = lo;
                halfHigh[mm][h] = hi;
                matchLow[mm] = std::min(matchLow[mm], lo);
                matchHigh[mm] = std::max(matchHigh[mm], hi);
            }
        }
        int lo = 0, hi = 0;
        for (int mm = matches_; mm >= 1; --mm) {
            restLow_[static_cast<std::size_t>(mm + 1) * nf + f] = static_cast<std::uint8_t>(lo);
            restHigh_[static_cast<std::size_t>(mm + 1) * nf + f] = static_cast<std::uint8_t>(hi);
            for (int h = 0; h <= 10; ++h) {
                if (!(homeMask_[mm] >> h & 1u)) continue;
                homeLow_[HomeAt(mm, h) + f] = static_cast<std::uint8_t>(halfLow[mm][h] + lo);
                homeHigh_[HomeAt(mm, h) + f] = static_cast<std::uint8_t>(halfHigh[mm][h] + hi);
            }
            lo += matchLow[mm];
            hi += matchHigh[mm];
        }
        restLow_[1 * nf + f] = static_cast<std::uint8_t>(lo);
        restHigh_[1 * nf + f] = static_cast<std::uint8_t>(hi);
        std::uint8_t next = NoneAllowed;
        for (int v = ValueLimit; v >= 0; --v) {
            if (d.Allowed[v]) next = static_cast<std::uint8_t>(v);
            nextAllowed_[f * NextStride + static_cast<std::size_t>(v)] = next;
        }
    }
    drafts_.clear();

    // Spreads of the team conditions.
    for (SpreadRule& r : spread_) {
        int maxOfMin = 0, minOfMax = 10, maxOfMax = 0, minOfMin = 10;
        for (int t = teams_; t >= 0; --t) {
            r.MaxOfMin[t] = maxOfMin;
            r.MinOfMax[t] = minOfMax;
            r.MaxOfMax[t] = maxOfMax;
            r.MinOfMin[t] = minOfMin;
            if (t >= 1 && (r.Covered >> t & 1u)) {
                const unsigned c = candidates[t];
                const int lo = __builtin_ctz(c), hi = 31 - __builtin_clz(c);
                maxOfMin = std::max(maxOfMin, lo);
                minOfMax = std::min(minOfMax, hi);
                maxOfMax = std::max(maxOfMax, hi);
                minOfMin = std::min(minOfMin, lo);
            }
        }
    }
    // A spread rule whose whole range at the start is allowed never rejects.
    std::erase_if(spread_, [](const SpreadRule& r) {
        const int low = std::max(0, r.MaxOfMin[0]) - std::min(10, r.MinOfMax[0]);
        const int high = r.MaxOfMax[0] - r.MinOfMin[0];
        const int lowBound = r.Covered ? std::max(0, low) : high;
        return r.Min <= lowBound && high <= r.Max;
    });

    // 13. Goal-digit patterns.
    if (s.Switches.Digit && DigitPatternsInEffect(m.DigitPatterns)) {
        digits_.Build(teams_, m.DigitPatterns);
        digitOn_ = !digits_.AlwaysPasses(teams_);
    }

    // 14. Payout interval, on the shares as the zero-share step leaves them.
    bool anyZero = false;
    for (const auto& team : m.PublicDistribution)
        for (Byte share : team) anyZero = anyZero || share == 0;
    sharesRaised_ = !anyZero;
    if (s.Switches.Payout && !s.PayoutOff) {
        payoutOn_ = true;
        window_ = PayoutProductWindow(PayoutNumerator(matches_), m.PayoutMin, m.PayoutMax);
        std::uint64_t lo = 1, hi = 1;
        for (int t = teams_; t >= 0; --t) {
            sufMinProduct_[t] = lo;
            sufMaxProduct_[t] = hi;
            if (t == 0) break;
            std::uint64_t tl = 100, th = 1;
            for (int g = 0; g <= 10; ++g) {
                share_[t][g] = static_cast<std::uint64_t>(EffectiveShare(m.PublicDistribution[t][g]));
                if (!(candidates[t] >> g & 1u)) continue;
                tl = std::min(tl, share_[t][g]);
                th = std::max(th, share_[t][g]);
            }
            lo *= tl;
            hi *= th;
        }
        if (window_.Low == 0 && window_.High == UINT64_MAX) payoutOn_ = false;
    }
    payoutCut_ = payoutOn_ && sharesRaised_;
}

void PrunedSearch::AddFeature(const FeatureDraft& f) {
    // Keep the feature only when some value it can take is forbidden.
    int lo = 0, hi = 0;
    for (int mm = 1; mm <= matches_; ++mm) {
        int ml = ValueLimit, mh = 0;
        for (int h = 0; h <= 10; ++h)
            for (int a = 0; a <= 10; ++a)
                if ((homeMask_[mm] >> h & 1u) && (awayMask_[mm][h] >> a & 1u)) {
                    ml = std::min<int>(ml, f.Value[mm][h][a]);
                    mh = std::max<int>(mh, f.Value[mm][h][a]);
                }
        lo += ml;
        hi += mh;
    }
    for (int v = lo; v <= hi; ++v)
        if (!f.Allowed[v]) {
            drafts_.push_back(f);
            return;
        }
}

bool PrunedSearch::SpreadFits(int team, int goal) {
    for (std::size_t i = 0; i < spread_.size(); ++i) {
        const SpreadRule& r = spread_[i];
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
        payoutCut_ = payoutOn_;
    }
    if (payoutOn_) {
        const std::uint64_t p = product_[teams_];
        if (p < window_.Low || p > window_.High) return;
    }
    if (StoreComputedRow(m_, goals_.data(), teams_)) full_ = true;
}

void PrunedSearch::SearchMatch(int match) {
    const int th = 2 * match - 1, ta = 2 * match;
    const bool last = match == matches_;
    const std::size_t nf = features_;
    const std::uint8_t* cur = cur_.data() + static_cast<std::size_t>(match) * nf;
    std::uint8_t* after = cur_.data() + static_cast<std::size_t>(match + 1) * nf;
    const std::uint8_t* restLow = restLow_.data() + static_cast<std::size_t>(match + 1) * nf;
    const std::uint8_t* restHigh = restHigh_.data() + static_cast<std::size_t>(match + 1) * nf;
    const std::uint8_t* next = nextAllowed_.data();

    for (unsigned hm = homeMask_[match]; hm; hm &= hm - 1) {
        const int h = __builtin_ctz(hm);
        {
            const std::uint8_t* lo = homeLow_.data() + HomeAt(match, h);
            const std::uint8_t* hi = homeHigh_.data() + HomeAt(match, h);
            bool fits = true;
            for (std::size_t f = 0; f < nf; ++f) {
                const int base = cur[f];
                if (next[f * NextStride + static_cast<std::size_t>(base + lo[f])] > base + hi[f]) {
                    fits = false;
                    break;
                }
            }
            if (!fits) continue;
        }
        if (!spread_.empty() && !SpreadFits(th, h)) continue;
        if (digitOn_) {
            const int state = digits_.Next(digitState_[th - 1], digitCount_[h]);
            if (!digits_.Feasible(state)) continue;
            digitState_[th] = state;
        }
        if (payoutOn_) {
            product_[th] = product_[th - 1] * share_[th][h];
            if (payoutCut_ && !ProductFits(product_[th], th)) continue;
        }
        goals_[th] = h;
        ++digitCount_[h];

        const std::uint8_t* pairs = pairValue_.data() + PairAt(match, h, 0);
        for (unsigned am = awayMask_[match][h]; am; am &= am - 1) {
            const int a = __builtin_ctz(am);
            const std::uint8_t* add = pairs + static_cast<std::size_t>(a) * nf;
            bool fits = true;
            for (std::size_t f = 0; f < nf; ++f) {
                const int v = cur[f] + add[f];
                after[f] = static_cast<std::uint8_t>(v);
                if (next[f * NextStride + static_cast<std::size_t>(v + restLow[f])] > v + restHigh[f]) {
                    fits = false;
                    break;
                }
            }
            if (!fits) continue;
            if (!spread_.empty() && !SpreadFits(ta, a)) continue;
            if (digitOn_) {
                const int state = digits_.Next(digitState_[th], digitCount_[a]);
                if (!digits_.Feasible(state)) continue;
                digitState_[ta] = state;
            }
            if (payoutOn_) {
                product_[ta] = product_[th] * share_[ta][a];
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
