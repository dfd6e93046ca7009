// Building the plan of the pruned row search, one condition family at a time.

#include "model/SearchPlan.h"

#include <algorithm>
#include <functional>

namespace vindra {

// ---------------------------------------------------------------- Digit automaton

namespace {

int Decided(const std::vector<int>& partition) {
    int n = 0;
    for (int x : partition) n += x;
    return n;
}

}  // namespace

void DigitAutomaton::Build(int teams, const Table<Integer, 0, 21>& patterns) {
    ids_.clear();
    parts_.clear();
    next_.clear();
    Id({});
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const std::vector<int> p = parts_[i];
        if (Decided(p) == teams) continue;
        // One more team: a value no team holds yet (j = 0), or a value that
        // j teams hold already.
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
        if (Decided(parts_[i]) == teams) {
            feasible_[i] =
                DigitPatternsPass(patterns, DigitShapeOfCounts(parts_[i].data(), static_cast<int>(parts_[i].size())));
        } else {
            bool any = false;
            for (int j = 0; j < 8; ++j)
                if (next_[i][j] >= 0 && feasible_[static_cast<std::size_t>(next_[i][j])]) any = true;
            feasible_[i] = any;
        }
    }
}

bool DigitAutomaton::AlwaysPasses(int teams) const {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (Decided(parts_[i]) == teams && !feasible_[i]) return false;
    return true;
}

int DigitAutomaton::Id(const std::vector<int>& partition) {
    auto it = ids_.find(partition);
    if (it != ids_.end()) return it->second;
    const int id = static_cast<int>(parts_.size());
    ids_.emplace(partition, id);
    parts_.push_back(partition);
    std::array<std::int16_t, 8> none;
    none.fill(-1);
    next_.push_back(none);
    return id;
}

// ---------------------------------------------------------------- Plan steps

namespace {

// A feature while the plan is built: its value per match and goal pair, and
// which totals are allowed.
struct FeatureDraft {
    std::array<std::array<std::array<std::uint8_t, 11>, 11>, 5> Value{};  // [match][home][away]
    std::array<bool, FeatureValueLimit + 1> Allowed{};
};

// Allowed totals of a feature. A count table of a condition slot: the entry
// 1 forbids that count.
auto NotForbidden(const auto& counts) {
    return [&counts](int n) { return n > counts.High || counts[n] != 1; };
}
// An allowed table: the entry 0 forbids that count.
auto NotZero(const auto& counts) {
    return [&counts](int n) { return n > counts.High || counts[n] != 0; };
}
auto Within(int lo, int hi) {
    return [lo, hi](int v) { return lo <= v && v <= hi; };
}

// Goal pairs allowed by the marks and the per-match sign, goal total and
// difference tables.
void PlanGoalPairs(SearchPlan& p, const SystemModel& m) {
    for (int mm = 1; mm <= p.Matches; ++mm) {
        const int th = 2 * mm - 1, ta = 2 * mm;
        for (int h = 0; h <= GoalF; ++h) {
            if (m.GoalMarks[th][h] == 0) continue;
            unsigned mask = 0;
            for (int a = 0; a <= GoalF; ++a) {
                if (m.GoalMarks[ta][a] == 0) continue;
                if (m.MatchSignAllowed[mm][SignIndex(h, a)] == 0) continue;
                if (m.MatchGoalsAllowed[mm][h + a] == 0) continue;
                if (m.MatchDiffAllowed[mm][AbsDiff(h, a)] == 0) continue;
                mask |= 1u << a;
            }
            p.AwayMask[mm][h] = mask;
            if (mask) p.HomeMask[mm] |= 1u << h;
        }
        if (p.HomeMask[mm] == 0) p.Empty = true;
    }
}

// Candidate goals per team (bit g), for the bounds of spreads and products.
std::array<unsigned, 9> CandidateGoals(const SearchPlan& p) {
    std::array<unsigned, 9> candidates{};
    for (int mm = 1; mm <= p.Matches; ++mm) {
        candidates[2 * mm - 1] = p.HomeMask[mm];
        for (int h = 0; h <= GoalF; ++h)
            if (p.HomeMask[mm] >> h & 1u) candidates[2 * mm] |= p.AwayMask[mm][h];
    }
    return candidates;
}

// Collects the features of the condition groups, keeping only those that
// can reject some offered row.
class FeatureDrafts {
public:
    explicit FeatureDrafts(const SearchPlan& p) : p_(p) {}

    // A feature counted per team: value(t, g) for each live team.
    template <typename Value, typename Allowed>
    void PerTeam(Value value, Allowed allowed) {
        FeatureDraft f;
        for (int mm = 1; mm <= p_.Matches; ++mm)
            for (int h = 0; h <= GoalF; ++h)
                for (int a = 0; a <= GoalF; ++a)
                    f.Value[mm][h][a] = static_cast<std::uint8_t>(value(2 * mm - 1, h) + value(2 * mm, a));
        Add(f, allowed);
    }

    // A feature counted per match: value(match, home, away).
    template <typename Value, typename Allowed>
    void PerMatch(Value value, Allowed allowed) {
        FeatureDraft f;
        for (int mm = 1; mm <= p_.Matches; ++mm)
            for (int h = 0; h <= GoalF; ++h)
                for (int a = 0; a <= GoalF; ++a) f.Value[mm][h][a] = static_cast<std::uint8_t>(value(mm, h, a));
        Add(f, allowed);
    }

    std::vector<FeatureDraft> Kept;

private:
    template <typename Allowed>
    void Add(FeatureDraft& f, Allowed allowed) {
        for (int v = 0; v <= FeatureValueLimit; ++v) f.Allowed[v] = allowed(v);
        // The range of totals the offered pairs can give.
        int lo = 0, hi = 0;
        for (int mm = 1; mm <= p_.Matches; ++mm) {
            int ml = FeatureValueLimit, mh = 0;
            for (int h = 0; h <= GoalF; ++h)
                for (int a = 0; a <= GoalF; ++a)
                    if ((p_.HomeMask[mm] >> h & 1u) && (p_.AwayMask[mm][h] >> a & 1u)) {
                        ml = std::min<int>(ml, f.Value[mm][h][a]);
                        mh = std::max<int>(mh, f.Value[mm][h][a]);
                    }
            lo += ml;
            hi += mh;
        }
        for (int v = lo; v <= hi; ++v)
            if (!f.Allowed[v]) {
                Kept.push_back(f);
                return;
            }
    }

    const SearchPlan& p_;
};

// Condition groups 1 to 12 of the filter, in its order, as features; the
// team conditions' spreads go to the plan's spread rules. Group 7 (sign of
// each match), 10 (goals of each match) and 11 (difference of each match)
// are folded into the goal pairs already.
std::vector<FeatureDraft> DraftFeatures(SearchPlan& p, const SystemModel& m, const FilterSettings& s) {
    FeatureDrafts d(p);

    // 1. Letter groups.
    if (s.Switches.Letter) {
        for (int c = 1; c <= 20; ++c) {
            if (m.LetterConditionActive[c] != 1) continue;
            d.PerTeam(
                [&, c](int t, int g) {
                    const int l = LetterOf(m, t, g);
                    return l != NoLetter && m.LetterConditionMarks[c][t][l] == 1 ? 1 : 0;
                },
                NotForbidden(m.LetterConditionCounts[c]));
        }
    }
    // 2. Goal conditions.
    if (s.Switches.Goal) {
        for (int c = 1; c <= 20; ++c) {
            if (m.GoalConditionActive[c] != 1) continue;
            d.PerTeam([&, c](int t, int g) { return m.GoalConditionMarks[c][t][g] == 1 ? 1 : 0; },
                      NotForbidden(m.GoalConditionCounts[c]));
        }
    }
    // 3. Team conditions.
    if (s.Switches.Team) {
        for (int c = 1; c <= 20; ++c) {
            if (m.TeamConditionActive[c] != 1) continue;
            const auto covered = [&, c](int t) { return m.TeamConditionTeams[c][t] == 1; };
            d.PerTeam(
                [&, c](int t, int g) {
                    return covered(t) && m.TeamConditionGoalsMin[c] <= g && g <= m.TeamConditionGoalsMax[c] ? 1 : 0;
                },
                NotForbidden(m.TeamConditionCounts[c]));
            d.PerTeam([&](int t, int g) { return covered(t) ? g : 0; },
                      Within(m.TeamConditionTotalMin[c], m.TeamConditionTotalMax[c]));
            SpreadRule r;
            for (int t = 1; t <= p.Teams; ++t)
                if (covered(t)) r.Covered |= 1u << t;
            r.Min = m.TeamConditionSpreadMin[c];
            r.Max = m.TeamConditionSpreadMax[c];
            p.Spreads.push_back(r);
        }
    }
    // 4. Match conditions.
    if (s.Switches.Match) {
        for (int c = 1; c <= 20; ++c) {
            if (m.MatchConditionActive[c] != 1) continue;
            const auto covered = [&, c](int mm) { return m.MatchConditionMatches[c][mm] == 1; };
            d.PerMatch(
                [&, c](int mm, int h, int a) {
                    return covered(mm) && m.MatchConditionGoalsMin[c] <= h + a && h + a <= m.MatchConditionGoalsMax[c]
                               ? 1
                               : 0;
                },
                NotForbidden(m.MatchConditionGoalsCounts[c]));
            d.PerMatch([&](int mm, int h, int a) { return covered(mm) ? h + a : 0; },
                       Within(m.MatchConditionTotalMin[c], m.MatchConditionTotalMax[c]));
            d.PerMatch(
                [&, c](int mm, int h, int a) {
                    const int diff = AbsDiff(h, a);
                    return covered(mm) && m.MatchConditionDiffMin[c] <= diff && diff <= m.MatchConditionDiffMax[c] ? 1
                                                                                                                   : 0;
                },
                NotForbidden(m.MatchConditionDiffCounts[c]));
        }
    }
    // 5. Group conditions.
    if (s.Switches.Group) {
        d.PerMatch([&](int mm, int h, int a) { return m.GroupSignMarks[mm][SignIndex(h, a)] == 1 ? 1 : 0; },
                   NotZero(m.GroupSignCountAllowed));
        d.PerMatch([&](int mm, int h, int a) { return m.GroupGoalSumMarks[mm][h + a] == 1 ? 1 : 0; },
                   NotZero(m.GroupGoalSumCountAllowed));
        d.PerMatch([&](int mm, int h, int a) { return m.GroupGoalDiffMarks[mm][AbsDiff(h, a)] == 1 ? 1 : 0; },
                   NotZero(m.GroupGoalDiffCountAllowed));
    }
    // 6. Number of each letter.
    for (int l = LetterA; l <= LetterD; ++l)
        d.PerTeam([&, l](int t, int g) { return LetterOf(m, t, g) == l ? 1 : 0; }, NotZero(m.LetterCountAllowed[l]));
    // 8. Number of home wins, draws and away wins.
    for (int kind = 1; kind <= 3; ++kind)
        d.PerMatch([kind](int, int h, int a) { return SignIndex(h, a) == kind ? 1 : 0; },
                   NotZero(m.SignCountAllowed[kind]));
    // 9. Goal limits.
    d.PerMatch([](int, int h, int a) { return h + a; }, Within(m.TotalGoalsMin, m.TotalGoalsMax));
    d.PerMatch([](int, int h, int) { return h; }, Within(m.HomeGoalsMin, m.HomeGoalsMax));
    d.PerMatch([](int, int, int a) { return a; }, Within(m.AwayGoalsMin, m.AwayGoalsMax));
    // 12. Result conditions.
    if (s.Switches.Result) {
        if (s.AnyFamilyInUse)
            for (int c = 1; c <= 100; ++c)
                if (s.AnySlotInUse[c])
                    d.PerMatch(
                        [&, c](int, int h, int a) { return m.AnyMatchResultMarks[c][ResultCodeOf(h, a)] == 1 ? 1 : 0; },
                        NotForbidden(m.AnyMatchResultCounts[c]));
        if (s.PerFamilyInUse)
            for (int c = 1; c <= 100; ++c)
                if (s.PerSlotInUse[c])
                    d.PerMatch([&, c](int mm, int h,
                                      int a) { return m.PerMatchResultMarks[mm][c][ResultCodeOf(h, a)] == 1 ? 1 : 0; },
                               NotForbidden(m.PerMatchResultCounts[c]));
    }
    return std::move(d.Kept);
}

// Lays the kept features out for the search loop: the value of every pair,
// per home goal and per match the least and most the rest of the row can
// add, and per value the least allowed value from there on.
void FlattenFeatures(SearchPlan& p, const std::vector<FeatureDraft>& drafts) {
    const std::size_t nf = drafts.size();
    p.Features = nf;
    p.PairValue.assign(5 * 11 * 11 * nf, 0);
    p.HomeLow.assign(5 * 11 * nf, 0);
    p.HomeHigh.assign(5 * 11 * nf, 0);
    p.RestLow.assign(7 * nf, 0);
    p.RestHigh.assign(7 * nf, 0);
    p.NextAllowed.assign(nf * NextAllowedStride, NoneAllowed);
    for (std::size_t f = 0; f < nf; ++f) {
        const FeatureDraft& d = drafts[f];
        std::array<int, 6> matchLow{}, matchHigh{};
        std::array<std::array<int, 11>, 5> halfLow{}, halfHigh{};
        for (int mm = 1; mm <= p.Matches; ++mm) {
            matchLow[mm] = FeatureValueLimit;
            matchHigh[mm] = 0;
            for (int h = 0; h <= GoalF; ++h) {
                if (!(p.HomeMask[mm] >> h & 1u)) continue;
                int lo = FeatureValueLimit, hi = 0;
                for (int a = 0; a <= GoalF; ++a) {
                    const int v = d.Value[mm][h][a];
                    p.PairValue[p.PairAt(mm, h, a) + f] = static_cast<std::uint8_t>(v);
                    if (!(p.AwayMask[mm][h] >> a & 1u)) continue;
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
        for (int mm = p.Matches; mm >= 1; --mm) {
            p.RestLow[static_cast<std::size_t>(mm + 1) * nf + f] = static_cast<std::uint8_t>(lo);
            p.RestHigh[static_cast<std::size_t>(mm + 1) * nf + f] = static_cast<std::uint8_t>(hi);
            for (int h = 0; h <= GoalF; ++h) {
                if (!(p.HomeMask[mm] >> h & 1u)) continue;
                p.HomeLow[p.HomeAt(mm, h) + f] = static_cast<std::uint8_t>(halfLow[mm][h] + lo);
                p.HomeHigh[p.HomeAt(mm, h) + f] = static_cast<std::uint8_t>(halfHigh[mm][h] + hi);
            }
            lo += matchLow[mm];
            hi += matchHigh[mm];
        }
        p.RestLow[1 * nf + f] = static_cast<std::uint8_t>(lo);
        p.RestHigh[1 * nf + f] = static_cast<std::uint8_t>(hi);
        std::uint8_t next = NoneAllowed;
        for (int v = FeatureValueLimit; v >= 0; --v) {
            if (d.Allowed[v]) next = static_cast<std::uint8_t>(v);
            p.NextAllowed[f * NextAllowedStride + static_cast<std::size_t>(v)] = next;
        }
    }
}

// Bounds of the team conditions' spreads over the candidate goals of the
// teams still to come; a rule whose whole range at the start is allowed
// never rejects and is dropped.
void PlanSpreads(SearchPlan& p, const std::array<unsigned, 9>& candidates) {
    for (SpreadRule& r : p.Spreads) {
        int maxOfMin = 0, minOfMax = GoalF, maxOfMax = 0, minOfMin = GoalF;
        for (int t = p.Teams; t >= 0; --t) {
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
    std::erase_if(p.Spreads, [](const SpreadRule& r) {
        const int low = std::max(0, r.MaxOfMin[0]) - std::min(GoalF, r.MinOfMax[0]);
        const int high = r.MaxOfMax[0] - r.MinOfMin[0];
        const int lowBound = r.Covered ? std::max(0, low) : high;
        return r.Min <= lowBound && high <= r.Max;
    });
}

// 13. Goal-digit patterns.
void PlanDigits(SearchPlan& p, const SystemModel& m, const FilterSettings& s) {
    if (!s.Switches.Digit || !DigitPatternsInEffect(m.DigitPatterns)) return;
    p.Digits.Build(p.Teams, m.DigitPatterns);
    p.DigitOn = !p.Digits.AlwaysPasses(p.Teams);
}

// 14. Payout interval, on the shares as the zero-share step leaves them.
void PlanPayout(SearchPlan& p, const SystemModel& m, const FilterSettings& s,
                const std::array<unsigned, 9>& candidates) {
    bool anyZero = false;
    for (const auto& team : m.PublicDistribution)
        for (Byte share : team) anyZero = anyZero || share == 0;
    p.SharesRaised = !anyZero;
    if (!s.Switches.Payout || s.PayoutOff) return;

    p.PayoutOn = true;
    p.Window = PayoutProductWindow(PayoutNumerator(p.Matches), m.PayoutMin, m.PayoutMax);
    std::uint64_t lo = 1, hi = 1;
    for (int t = p.Teams; t >= 0; --t) {
        p.SuffixMinProduct[t] = lo;
        p.SuffixMaxProduct[t] = hi;
        if (t == 0) break;
        std::uint64_t tl = 100, th = 1;
        for (int g = 0; g <= GoalF; ++g) {
            p.Share[t][g] = static_cast<std::uint64_t>(EffectiveShare(m.PublicDistribution[t][g]));
            if (!(candidates[t] >> g & 1u)) continue;
            tl = std::min(tl, p.Share[t][g]);
            th = std::max(th, p.Share[t][g]);
        }
        lo *= tl;
        hi *= th;
    }
    if (p.Window.Low == 0 && p.Window.High == UINT64_MAX) p.PayoutOn = false;
}

}  // namespace

SearchPlan BuildSearchPlan(const SystemModel& m, const FilterSettings& s) {
    SearchPlan p;
    p.Matches = m.MatchCount;
    p.Teams = 2 * p.Matches;

    PlanGoalPairs(p, m);
    if (p.Empty) return p;
    const std::array<unsigned, 9> candidates = CandidateGoals(p);

    FlattenFeatures(p, DraftFeatures(p, m, s));
    PlanSpreads(p, candidates);
    PlanDigits(p, m, s);
    PlanPayout(p, m, s, candidates);
    return p;
}

}  // namespace vindra
