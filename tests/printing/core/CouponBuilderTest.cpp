#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/RowEngine.h"
#include "printing/core/CouponBuilder.h"
#include "support/CouponReference.h"

namespace vindra {
namespace {

// A run whose stop is requested at one scripted check (0: never); it counts
// the checks the builder makes.
class ClickRun : public LongRun {
public:
    explicit ClickRun(int clickAt = 0) : clickAt_(clickAt) {}
    bool StopRequested() override { return ++checks == clickAt_; }
    int checks = 0;

private:
    int clickAt_;
};

using Builder = std::function<CouponBuildResult(SystemModel&, LongRun&)>;
struct NamedBuilder {
    const char* Name;
    Builder Run;
};
const NamedBuilder Builders[] = {{"fast", BuildCouponsCore}, {"literal", BuildCouponsLiteral}};

using Goals = std::vector<int>;

void Mark(SystemModel& m, int team, const Goals& goals) {
    for (int g = 0; g <= GoalF; ++g) m.GoalMarks[team][g] = 0;
    for (int g : goals) m.GoalMarks[team][g] = LetterA;
}

Row MakeRow(const Goals& goals) {
    Row r;
    for (std::size_t t = 0; t < goals.size(); ++t) r[static_cast<int>(t) + 1] = static_cast<Byte>(goals[t]);
    return r;
}

void StoreRows(SystemModel& m, const std::vector<Row>& rows, bool reduced) {
    auto& store = reduced ? m.ReducedRows : m.Rows;
    for (std::size_t i = 0; i < rows.size(); ++i) store[static_cast<int>(i) + 1] = rows[i];
    (reduced ? m.ReducedRowCount : m.RowCount) = static_cast<Integer>(rows.size());
    if (reduced) m.RowsReduced = 1;
}

// A coupon as goal sets of the live teams, for readable expectations.
using CouponGoals = std::vector<Goals>;

CouponGoals GoalsOf(const CouponRecord& c, int matches) {
    CouponGoals out;
    for (int t = 1; t <= 2 * matches; ++t) {
        Goals g;
        for (int v = 0; v <= 10; ++v)
            if (c.TeamMask[t] & (1 << v)) g.push_back(v);
        out.push_back(g);
    }
    return out;
}

std::vector<CouponRecord> Built(const SystemModel& m) {
    return {m.Coupons.begin() + 1, m.Coupons.begin() + 1 + m.CouponCount};
}

bool SameRecords(const std::vector<CouponRecord>& a, const std::vector<CouponRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Active != b[i].Active || !(a[i].TeamMask == b[i].TeamMask) || a[i].RowsCovered != b[i].RowsCovered)
            return false;
    return true;
}

// Checks what every complete build promises: live coupons with the live
// teams' masks only, RowsCovered the number of combinations of the masks and
// never rising, no combination outside the set, and every row of the set in
// exactly one coupon.
void ExpectPartition(const SystemModel& m, const std::vector<Row>& rows, const std::string& where) {
    const int teams = 2 * m.MatchCount;
    std::map<std::vector<int>, int> hits;
    for (const Row& r : rows) hits[std::vector<int>(r.Goals, r.Goals + teams)] = 0;
    for (int c = 1; c <= m.CouponCount; ++c) {
        const CouponRecord& k = m.Coupons[c];
        ASSERT_EQ(k.Active, 1) << where << " coupon " << c;
        for (int t = teams + 1; t <= 8; ++t) {
            ASSERT_EQ(k.TeamMask[t], 0) << where << " coupon " << c;
        }
        if (c > 1) {
            ASSERT_LE(k.RowsCovered, m.Coupons[c - 1].RowsCovered) << where << " coupon " << c;
        }
        Integer combinations = 0;
        std::vector<int> goals(static_cast<std::size_t>(teams));
        std::function<void(int)> walk = [&](int t) {
            if (t == teams) {
                ++combinations;
                auto hit = hits.find(goals);
                ASSERT_NE(hit, hits.end()) << where << " coupon " << c << " covers a row outside the set";
                ++hit->second;
                return;
            }
            for (int g = 0; g <= GoalF; ++g) {
                if (k.TeamMask[t + 1] & (1 << g)) {
                    goals[static_cast<std::size_t>(t)] = g;
                    walk(t + 1);
                }
            }
        };
        walk(0);
        ASSERT_EQ(k.RowsCovered, combinations) << where << " coupon " << c;
    }
    // Repeated rows merge with each other at the first pass.
    for (const auto& [row, count] : hits) ASSERT_EQ(count, 1) << where;
}

// Two matches, team 1 on 0 and teams 2-4 on 0 or 1, total goals 1 to 2: the
// six rows 0001, 0010, 0011, 0100, 0101, 0110. Worked by hand:
// - positions follow team order (counts 1, 2, 2, 2; equal counts keep the
//   lower team first);
// - the pass along team 4 merges 0010 with 0011 and 0100 with 0101; the other
//   passes merge nothing; records 1, 2, 4 and 6 stay live;
// - the compaction moves record 6 (0110) into the gap at 3;
// - the sort exchanges 1 with 2, then 2 with 4, which moves 0001 behind 0110
//   although both cover one row.
TEST(CouponBuilder, WorkedFixtureGivesTheHandBuiltOrder) {
    auto model = CreateModel();
    for (const NamedBuilder& b : Builders) {
        SystemModel& m = *model;
        InitializeVariables(m);
        m.MatchCount = 2;
        Mark(m, 1, {0});
        for (int t = 2; t <= 4; ++t) Mark(m, t, {0, 1});
        m.TotalGoalsMin = 1;
        m.TotalGoalsMax = 2;
        ClickRun run;
        ComputeRows(m);
        ASSERT_EQ(m.RowCount, 6);

        const CouponBuildResult result = b.Run(m, run);
        EXPECT_FALSE(result.Stopped) << b.Name;
        EXPECT_EQ(result.Count, 4) << b.Name;
        EXPECT_EQ(m.CouponCount, 4) << b.Name;
        EXPECT_EQ(m.CouponsBuilt, 1) << b.Name;
        const std::vector<CouponGoals> expected = {
            {{0}, {0}, {1}, {0, 1}}, {{0}, {1}, {0}, {0, 1}}, {{0}, {1}, {1}, {0}}, {{0}, {0}, {0}, {1}}};
        const Integer covered[] = {2, 2, 1, 1};
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(GoalsOf(m.Coupons[c], 2), expected[static_cast<std::size_t>(c - 1)]) << b.Name << " " << c;
            EXPECT_EQ(m.Coupons[c].RowsCovered, covered[c - 1]) << b.Name << " " << c;
            EXPECT_EQ(m.Coupons[c].Active, 1) << b.Name << " " << c;
            for (int t = 5; t <= 8; ++t) EXPECT_EQ(m.Coupons[c].TeamMask[t], 0) << b.Name << " " << c;
        }
    }
}

// The positions go by the marked alternatives, not by the goals the rows
// hold: marks 3, 2, 1, 1 put team 1 last, so the first pass runs along team
// 1 although the rows hold only two of its goals, as team 2's.
TEST(CouponBuilder, TheFirstPassRunsAlongTheTeamWithTheMostMarks) {
    auto model = CreateModel();
    for (const NamedBuilder& b : Builders) {
        SystemModel& m = *model;
        InitializeVariables(m);
        m.MatchCount = 2;
        Mark(m, 1, {0, 1, 2});
        Mark(m, 2, {0, 1});
        Mark(m, 3, {0});
        Mark(m, 4, {0});
        m.TotalGoalsMax = 1;
        ClickRun run;
        ComputeRows(m);
        ASSERT_EQ(m.RowCount, 3);
        b.Run(m, run);
        ASSERT_EQ(m.CouponCount, 2) << b.Name;
        EXPECT_EQ(GoalsOf(m.Coupons[1], 2), (CouponGoals{{0, 1}, {0}, {0}, {0}})) << b.Name;
        EXPECT_EQ(m.Coupons[1].RowsCovered, 2) << b.Name;
        EXPECT_EQ(GoalsOf(m.Coupons[2], 2), (CouponGoals{{0}, {1}, {0}, {0}})) << b.Name;
        EXPECT_EQ(m.Coupons[2].RowsCovered, 1) << b.Name;
    }
}

// A build with fewer matches than the one before leaves no mask of the
// teams now out of play.
TEST(CouponBuilder, FewerMatchesThanTheBuildBeforeLeaveNoMasksOutOfPlay) {
    auto model = CreateModel();
    for (const NamedBuilder& b : Builders) {
        SystemModel& m = *model;
        InitializeVariables(m);
        m.MatchCount = 4;
        StoreRows(m, {MakeRow({1, 2, 3, 4, 5, 6, 7, 8})}, false);
        ClickRun run;
        b.Run(m, run);
        ASSERT_EQ(m.Coupons[1].TeamMask[8], 1 << 8) << b.Name;

        m.MatchCount = 2;
        StoreRows(m, {MakeRow({1, 2, 3, 4})}, false);
        b.Run(m, run);
        ASSERT_EQ(m.CouponCount, 1) << b.Name;
        EXPECT_EQ(GoalsOf(m.Coupons[1], 2), (CouponGoals{{1}, {2}, {3}, {4}})) << b.Name;
        for (int t = 5; t <= 8; ++t) EXPECT_EQ(m.Coupons[1].TeamMask[t], 0) << b.Name << " team " << t;
        EXPECT_EQ(m.Coupons[1].RowsCovered, 1) << b.Name;
    }
}

TEST(CouponBuilder, PositionsGoByCountOfMarkedAlternatives) {
    auto model = CreateModel();
    SystemModel& m = *model;
    Mark(m, 1, {0, 1, 2});
    Mark(m, 2, {0, 1});
    Mark(m, 3, {4, 5, 6});
    Mark(m, 4, {9, 10});
    for (int t = 5; t <= 8; ++t) Mark(m, t, {});  // not live with two matches
    const std::array<int, 9> order = CouponPositionOrder(m, 4);
    EXPECT_EQ(std::vector<int>(order.begin() + 1, order.begin() + 5), (std::vector<int>{2, 4, 1, 3}));
}

struct EdgeCase {
    std::string Name;
    int Matches;
    std::vector<Goals> Marks;  // per live team
    std::vector<Goals> Rows;   // the current row set
    bool Reduced;              // rows go to ReducedRows; Rows get a decoy
    std::vector<CouponGoals> Expected;
};

TEST(CouponBuilder, EdgeCases) {
    const std::vector<Goals> twoByTwo = {{0, 1}, {0, 1}, {0, 1}, {0, 1}};
    const std::vector<EdgeCase> cases = {
        {"full product",
         2,
         {{0, 2}, {1}, {3, 4, 5}, {10}},
         {{0, 1, 3, 10}, {0, 1, 4, 10}, {0, 1, 5, 10}, {2, 1, 3, 10}, {2, 1, 4, 10}, {2, 1, 5, 10}},
         false,
         {{{0, 2}, {1}, {3, 4, 5}, {10}}}},
        {"one row", 3, {{1}, {2}, {3}, {4}, {5}, {6}}, {{1, 2, 3, 4, 5, 6}}, false, {{{1}, {2}, {3}, {4}, {5}, {6}}}},
        {"one team apart", 2, twoByTwo, {{0, 0, 0, 0}, {0, 0, 1, 0}}, false, {{{0}, {0}, {0, 1}, {0}}}},
        {"two teams apart",
         2,
         twoByTwo,
         {{0, 0, 0, 0}, {0, 1, 1, 0}},
         false,
         {{{0}, {0}, {0}, {0}}, {{0}, {1}, {1}, {0}}}},
        // Counts 3, 2, 3, 2: positions team 2, 4, 1, 3, so the first pass runs
        // along team 3 and takes the second row before team 1 could take the
        // third.
        {"first pass along team 3",
         2,
         {{0, 1, 2}, {0, 1}, {0, 1, 2}, {0, 1}},
         {{0, 0, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}},
         false,
         {{{0}, {0}, {0, 1}, {0}}, {{1}, {0}, {0}, {0}}}},
        // Bytes beyond the live teams carry no meaning: teams 5-8 stay 0.
        {"two matches ignore teams 5-8",
         2,
         twoByTwo,
         {{0, 0, 0, 0, 7, 7, 7, 7}, {1, 0, 0, 0, 3, 3, 3, 3}},
         false,
         {{{0, 1}, {0}, {0}, {0}}}},
        {"reduced set", 2, twoByTwo, {{0, 0, 0, 0}, {1, 1, 0, 0}}, true, {{{0}, {0}, {0}, {0}}, {{1}, {1}, {0}, {0}}}},
        {"empty set", 4, {{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}}, {}, false, {}},
    };

    auto model = CreateModel();
    for (const EdgeCase& ec : cases) {
        for (const NamedBuilder& b : Builders) {
            const std::string where = ec.Name + " / " + b.Name;
            SystemModel& m = *model;
            InitializeVariables(m);
            m.MatchCount = static_cast<Byte>(ec.Matches);
            for (std::size_t t = 0; t < ec.Marks.size(); ++t) Mark(m, static_cast<int>(t) + 1, ec.Marks[t]);
            std::vector<Row> rows;
            for (const Goals& g : ec.Rows) rows.push_back(MakeRow(g));
            if (ec.Reduced) StoreRows(m, {MakeRow({0, 0, 0, 0}), MakeRow({0, 0, 0, 1})}, false);  // would merge
            StoreRows(m, rows, ec.Reduced);

            ClickRun run;
            const CouponBuildResult result = b.Run(m, run);
            EXPECT_FALSE(result.Stopped) << where;
            EXPECT_EQ(m.CouponsBuilt, 1) << where;
            ASSERT_EQ(m.CouponCount, static_cast<Integer>(ec.Expected.size())) << where;
            EXPECT_EQ(result.Count, m.CouponCount) << where;
            for (int c = 1; c <= m.CouponCount; ++c)
                EXPECT_EQ(GoalsOf(m.Coupons[c], ec.Matches), ec.Expected[static_cast<std::size_t>(c - 1)])
                    << where << " coupon " << c;
            ExpectPartition(m, rows, where);
        }
    }
}

TEST(CouponBuilder, CountText) {
    const std::pair<int, std::string> cases[] = {
        {0, "0 kupong"}, {1, "1 kupong"}, {2, "2 kuponger"}, {57, "57 kuponger"}, {200000, "200000 kuponger"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(CouponCountText(count), text);
}

// Random sets: 2, 3 or 4 matches; a random part of a product of a few goals
// per team, so that coupons merge along several teams but not into one; rows
// in ascending or in shuffled order, sometimes repeated, sometimes in the
// reduced store; the marks (which fix the positions) are random too.
TEST(CouponBuilder, FastBuildGivesTheLiteralRecords) {
    auto model = CreateModel();
    std::mt19937 rng(20240611);
    auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
    for (int round = 0; round < 36; ++round) {
        SystemModel& m = *model;
        InitializeVariables(m);
        const int matches = 2 + round % 3;
        const int teams = 2 * matches;
        m.MatchCount = static_cast<Byte>(matches);

        // Goals per team: 1 to 8 (two matches), 1 to 6 (three), 1 to 4 (four).
        std::vector<Goals> alphabet(static_cast<std::size_t>(teams));
        for (int t = 1; t <= teams; ++t) {
            Goals all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            std::shuffle(all.begin(), all.end(), rng);
            const int size = 1 + static_cast<int>(rng() % (matches == 2 ? 8 : matches == 3 ? 6 : 4));
            alphabet[static_cast<std::size_t>(t - 1)].assign(all.begin(), all.begin() + size);
            Mark(m, t, Goals(all.begin(), all.begin() + 1 + static_cast<int>(rng() % 11)));
        }
        // The product in ascending order, each row kept at a random rate.
        const int keepPercent = 20 + static_cast<int>(rng() % 76);
        std::vector<Row> rows;
        Row r;
        std::function<void(int)> walk = [&](int t) {
            if (t > teams) {
                if (chance(keepPercent) && rows.size() < 2000) rows.push_back(r);
                return;
            }
            Goals goals = alphabet[static_cast<std::size_t>(t - 1)];
            std::sort(goals.begin(), goals.end());
            for (int g : goals) {
                r[t] = static_cast<Byte>(g);
                walk(t + 1);
            }
        };
        walk(1);
        if (chance(25)) {
            for (int k = 0, n = static_cast<int>(rows.size()); k < n / 10 + 1 && !rows.empty(); ++k)
                rows.push_back(rows[rng() % static_cast<std::size_t>(n)]);
        }
        if (chance(50)) std::shuffle(rows.begin(), rows.end(), rng);
        StoreRows(m, rows, chance(50));
        const std::string where = "round " + std::to_string(round) + ", " + std::to_string(matches) + " matches, " +
                                  std::to_string(rows.size()) + " rows";

        // Both builds against the second builder, which shares nothing with them.
        const std::vector<test::ReferenceCoupon> reference = test::ReferenceCoupons(m);
        ClickRun run;
        const CouponBuildResult literal = BuildCouponsLiteral(m, run);
        const std::vector<CouponRecord> expected = Built(m);
        EXPECT_TRUE(test::BuiltCoupons(m) == reference) << where << ": literal";
        const CouponBuildResult fast = BuildCouponsCore(m, run);
        EXPECT_FALSE(literal.Stopped || fast.Stopped) << where;
        EXPECT_EQ(fast.Count, literal.Count) << where;
        EXPECT_TRUE(SameRecords(Built(m), expected)) << where;
        EXPECT_TRUE(test::BuiltCoupons(m) == reference) << where << ": fast";
        ExpectPartition(m, rows, where);
    }
}

// A click stops the merge wherever it comes: the rows stay one-row coupons in
// row order, live and covering one row each, even over the counts that an
// earlier build left behind. A click after the last check changes nothing.
TEST(CouponBuilder, AClickLeavesOneRowCouponsInRowOrder) {
    auto model = CreateModel();
    SystemModel& m = *model;
    m.MatchCount = 3;
    std::vector<Row> rows;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 5; ++c)
                if ((a + b + c) % 4 != 1) rows.push_back(MakeRow({c, a, b, 2, 1, a == 2 ? 3 : 0}));
    StoreRows(m, rows, false);
    const int n = static_cast<int>(rows.size());

    for (const NamedBuilder& b : Builders) {
        ClickRun counter;
        const CouponBuildResult complete = b.Run(m, counter);
        ASSERT_LT(complete.Count, n) << b.Name;
        const std::vector<CouponRecord> completeRecords = Built(m);
        ASSERT_GT(counter.checks, 1) << b.Name;

        for (int clickAt : {1, counter.checks}) {
            b.Run(m, counter);  // leaves merged coupons and their counts behind
            ClickRun run(clickAt);
            const CouponBuildResult stopped = b.Run(m, run);
            EXPECT_TRUE(stopped.Stopped) << b.Name << " click at " << clickAt;
            EXPECT_EQ(stopped.Count, n) << b.Name;
            EXPECT_EQ(m.CouponCount, n) << b.Name;
            EXPECT_EQ(m.CouponsBuilt, 1) << b.Name;
            for (int r = 1; r <= n; ++r) {
                const CouponRecord& c = m.Coupons[r];
                ASSERT_EQ(c.Active, 1) << b.Name << " " << r;
                ASSERT_EQ(c.RowsCovered, 1) << b.Name << " " << r;
                for (int t = 1; t <= TeamCount; ++t)
                    ASSERT_EQ(c.TeamMask[t], t <= 6 ? Integer{1} << rows[static_cast<std::size_t>(r - 1)][t] : 0)
                        << b.Name << " " << r << " team " << t;
            }
        }

        ClickRun late(counter.checks + 1);
        const CouponBuildResult notStopped = b.Run(m, late);
        EXPECT_FALSE(notStopped.Stopped) << b.Name;
        EXPECT_TRUE(SameRecords(Built(m), completeRecords)) << b.Name;
    }
}

// Four matches, every goal marked, total goals 40 exactly: 200,000 rows (the
// cap) of which no two merge, since two rows that differ at one team differ
// in their total. Every row stays its own coupon, in row order, and the
// compaction must not look past the last of the 200,000 records.
TEST(CouponBuilder, TwoHundredThousandRowsThatNeverMerge) {
    auto model = CreateModel();
    SystemModel& m = *model;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) m.GoalMarks[t][g] = LetterA;
    m.TotalGoalsMin = m.TotalGoalsMax = 40;
    ClickRun run;
    ComputeRows(m);
    ASSERT_EQ(m.RowCount, MaxRows);

    const CouponBuildResult result = BuildCouponsCore(m, run);
    EXPECT_FALSE(result.Stopped);
    ASSERT_EQ(result.Count, MaxRows);
    for (int r = 1; r <= MaxRows; ++r) {
        ASSERT_EQ(m.Coupons[r].RowsCovered, 1) << r;
        for (int t = 1; t <= TeamCount; ++t) ASSERT_EQ(m.Coupons[r].TeamMask[t], Integer{1} << m.Rows[r][t]) << r;
    }
}

}  // namespace
}  // namespace vindra
