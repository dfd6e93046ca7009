// The straight reduction, the "Reducera" run around it (target checks,
// reduced distribution, counts) and "Ta bort all reducering".

#include <gtest/gtest.h>

#include "ReductionFixtures.h"

namespace vindra::testing {
namespace {

std::vector<Row> RowsNumbered(const SystemModel& m, std::initializer_list<int> numbers) {
    std::vector<Row> rows;
    for (int i : numbers) rows.push_back(LiveGoals(m.Rows[i], m.MatchCount));
    return rows;
}

struct StraightCase {
    int Target;
    std::vector<int> Draws;
    std::vector<int> KeptRows;  // numbers in Rows
};

TEST(StraightReduction, KeepsTheTargetInTheOrderOfTheRows) {
    const StraightCase cases[] = {
        // One row marked and left out; the other nine copied in order.
        {9, {3}, {1, 2, 3, 5, 6, 7, 8, 9, 10}},
        // Three rows marked and kept; a repeated draw is drawn again.
        {3, {7, 2, 7, 0}, {1, 3, 8}},
        // Half: the marked rows are the ones kept.
        {5, {9, 0, 4, 4, 6, 2}, {1, 3, 5, 7, 10}},
    };
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(c.Target);
        auto m = CreateModel();
        ReductionHost host;
        ComputeTenRows(*m, host);
        ASSERT_EQ(m->RowCount, 10);
        host.Draws.assign(c.Draws.begin(), c.Draws.end());

        EXPECT_EQ(ReduceStraight(*m, host, host, c.Target), ReductionResult::Reduced);
        EXPECT_TRUE(host.Draws.empty());
        // Every draw is of a row number 0..N-1.
        EXPECT_EQ(host.DrawSizes, std::vector<int>(c.Draws.size(), 10));
        ASSERT_EQ(m->ReducedRowCount, c.Target);
        std::vector<Row> kept;
        for (int i : c.KeptRows) kept.push_back(m->Rows[i]);
        std::vector<Row> reduced(m->ReducedRows.begin() + 1, m->ReducedRows.begin() + 1 + c.Target);
        EXPECT_EQ(reduced, kept);  // whole rows
        EXPECT_EQ(host.ReducedCounts, std::vector<int>{c.Target});
    }
}

// Six rows, three kept: three draws, each of a row number 0..5; the last row
// can be drawn and kept.
TEST(StraightReduction, EveryRowCanBeDrawn) {
    auto m = CreateModel();
    ReductionHost host;
    SetMatchCount(*m, host, 2);
    MarkGoals(*m, 1, {0, 1, 2});
    MarkGoals(*m, 2, {0, 1});
    MarkGoals(*m, 3, {0});
    MarkGoals(*m, 4, {0});
    ComputeRows(*m, host);
    ASSERT_EQ(m->RowCount, 6);
    host.Draws = {5, 0, 2};
    ASSERT_EQ(ReduceStraight(*m, host, host, 3), ReductionResult::Reduced);
    EXPECT_EQ(host.DrawSizes, (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(ReducedRowsOf(*m), RowsNumbered(*m, {1, 3, 6}));
}

TEST(StraightReduction, ThreeQuartersOfAFullStoreAfterEarlierRuns) {
    auto m = CreateModel();
    m->MatchCount = 4;
    // 200,000 rows in ascending key order: row i holds key 3 x i.
    for (int i = 1; i <= MaxRows; ++i) {
        std::uint32_t key = 3u * static_cast<std::uint32_t>(i);
        for (int t = 8; t >= 1; --t, key /= 11) m->Rows[i][t] = static_cast<Byte>(key % 11);
    }
    m->RowCount = MaxRows;
    ReductionHost host;
    host.RandomAfterScript = true;
    ASSERT_EQ(ReduceStraight(*m, host, host, 1000), ReductionResult::Reduced);
    ASSERT_EQ(ReduceStraight(*m, host, host, 190000), ReductionResult::Reduced);

    ASSERT_EQ(ReduceStraight(*m, host, host, 150000), ReductionResult::Reduced);
    ASSERT_EQ(m->ReducedRowCount, 150000);
    std::uint32_t previous = 0;
    for (int i = 1; i <= m->ReducedRowCount; ++i) {
        const std::uint32_t key = RowKey(m->ReducedRows[i], 4);
        ASSERT_GT(key, previous) << "row " << i;  // distinct and in the order of Rows
        ASSERT_EQ(key % 3, 0u);
        previous = key;
    }
}

// An earlier straight reduction of the ten rows, keeping rows 1, 3 and 8.
void ReduceTenRowsToThree(SystemModel& m, ReductionHost& host) {
    ComputeTenRows(m, host);
    m.ReductionTarget = 3;
    host.Draws = {7, 2, 0};
    ASSERT_EQ(RunReduction(m, host, host, ReductionMethod::Straight), ReductionResult::Reduced);
}

TEST(ReductionRun, RefusesATargetOutsideTheRowsAndKeepsTheReduction) {
    const struct {
        int Target;
        std::vector<std::string> Messages;
    } cases[] = {
        {10, {"För många rader."}},  // T = RowCount: no row would be left out
        {0, {"Antal rader? Ändra!."}},
        {-5, {"Antal rader? Ändra!."}},
    };
    for (const auto& c : cases) {
        for (ReductionMethod method : {ReductionMethod::Varying, ReductionMethod::Straight}) {
            SCOPED_TRACE(c.Target);
            auto m = CreateModel();
            ReductionHost host;
            ReduceTenRowsToThree(*m, host);
            PointsOnMarked(*m, 10);
            m->CouponsBuilt = 1;
            const std::vector<Row> before = ReducedRowsOf(*m);
            const TeamGoalGrid<Integer> percent = m->ReducedGoalPercent;
            host = ReductionHost{};

            m->ReductionTarget = c.Target;
            EXPECT_EQ(RunReduction(*m, host, host, method), ReductionResult::TargetRefused);
            EXPECT_EQ(host.Messages, c.Messages);
            EXPECT_EQ(ReducedRowsOf(*m), before);
            EXPECT_EQ(m->RowsReduced, 1);
            EXPECT_EQ(m->ReducedGoalPercent, percent);
            EXPECT_EQ(m->CouponsBuilt, 1);
            EXPECT_EQ(host.DrawsMade, 0);
            EXPECT_TRUE(host.BusyCursor.empty());
        }
    }
}

TEST(ReductionRun, NoRowsAndNoTargetGiveBothMessages) {
    auto m = CreateModel();
    ReductionHost host;
    m->ReductionTarget = 0;
    EXPECT_EQ(RunReduction(*m, host, host, ReductionMethod::Straight), ReductionResult::TargetRefused);
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"För många rader.", "Antal rader? Ändra!."}));
}

TEST(ReductionRun, PercentagesRoundHalvesToEven) {
    auto m = CreateModel();
    ReductionHost host;
    SetMatchCount(*m, host, 2);
    MarkGoals(*m, 1, {0, 1});
    MarkGoals(*m, 2, {0, 1, 2, 3, 4});
    MarkGoals(*m, 3, {0});
    MarkGoals(*m, 4, {0});
    ComputeRows(*m, host);
    ASSERT_EQ(m->RowCount, 10);
    m->ReducedGoalPercent[5][0] = 77;  // a team out of play keeps its cells
    host = ReductionHost{};

    // Rows 9 (1, 3) and 10 (1, 4) left out: eight rows, five with team 1 on 0.
    m->ReductionTarget = 8;
    host.Draws = {8, 9};
    ASSERT_EQ(RunReduction(*m, host, host, ReductionMethod::Straight), ReductionResult::Reduced);

    EXPECT_EQ(m->ReducedGoalFrequency[1][0], 5);
    // Every cell of every team: team 1 on 0 five times and on 1 three times,
    // team 2 on 0, 1, 2 twice and on 3, 4 once, teams 3 and 4 always on 0.
    TeamGoalGrid<Integer> expected{};
    expected[1][0] = 62;  // 62.5
    expected[1][1] = 38;  // 37.5
    expected[2][0] = expected[2][1] = expected[2][2] = 25;
    expected[2][3] = expected[2][4] = 12;  // 12.5
    expected[3][0] = 100;
    expected[4][0] = 100;
    expected[5][0] = 77;
    EXPECT_EQ(m->ReducedGoalPercent, expected);
    for (int t = 1; t <= 4; ++t) {
        int rows = 0;
        for (int g = 0; g <= GoalF; ++g) rows += m->ReducedGoalFrequency[t][g];
        EXPECT_EQ(rows, 8) << "team " << t;
    }

    // What the windows show after the run.
    ASSERT_FALSE(host.DistributionWrites.empty());
    EXPECT_EQ(host.DistributionWrites.back(), m->ReducedGoalPercent);
    EXPECT_GE(host.DistributionClears, 1);
    EXPECT_EQ(host.RemoveEnabled, std::vector<bool>{true});
    EXPECT_EQ(m->RowsReduced, 1);
    EXPECT_EQ(host.LastSystemCount(), "8 rader");
    EXPECT_EQ(m->CouponCount, 8);
    EXPECT_EQ(host.CouponCounts, std::vector<int>{8});
    EXPECT_EQ(host.UnreducedCounts, std::vector<int>{10});
    EXPECT_EQ(host.ReducedCounts, std::vector<int>{8});
    EXPECT_EQ(host.BusyCursor, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.StoppedShown, std::vector<bool>{false});
    EXPECT_EQ(host.CouponButtonsDisabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(m->CouponsBuilt, 0);
}

// What a run and a removal return for the windows is what the model holds
// once they are done; the varying run's filter also hands back the limit
// texts it used, a text beyond its bound clamped.
TEST(ReductionRun, ReturnsWhatTheModelHolds) {
    for (ReductionMethod method : {ReductionMethod::Varying, ReductionMethod::Straight}) {
        const bool varying = method == ReductionMethod::Varying;
        SCOPED_TRACE(varying ? "varying" : "straight");
        auto m = CreateModel();
        ReductionHost host;
        ComputeTenRows(*m, host);
        PointsOnMarked(*m, 10);
        m->LimitTexts = GoalLimitTexts{"0", "99", "0", "20", "0", "20"};
        m->ReductionTarget = 4;
        host.RandomAfterScript = true;

        const ReductionRun run = vindra::RunReduction(*m, host, host, method);
        ASSERT_EQ(run.Result, ReductionResult::Reduced);
        EXPECT_TRUE(run.Messages.empty());
        ASSERT_TRUE(run.Kept.has_value());
        EXPECT_EQ(run.Kept->Percent, m->ReducedGoalPercent);
        EXPECT_EQ(run.Kept->Counts, RowCounts(*m));
        EXPECT_EQ(run.Kept->Counts.System, "4 rader");
        EXPECT_EQ(run.Kept->CouponCount, m->CouponCount);
        EXPECT_EQ(run.Kept->CouponCount, 4);
        EXPECT_EQ(run.Kept->RowCount, 10);
        EXPECT_EQ(run.Counts, varying ? std::optional(RowCounts(*m)) : std::nullopt);
        EXPECT_EQ(run.LimitTextsTaken, varying);
        const GoalLimitTexts used{"0", varying ? "40" : "99", "0", "20", "0", "20"};
        EXPECT_EQ(m->LimitTexts, used);

        const ReductionRemoved removed = vindra::RemoveAllReduction(*m);
        EXPECT_EQ(removed.Counts, RowCounts(*m));
        EXPECT_EQ(removed.Counts.System, "10 rader");
        EXPECT_EQ(removed.CouponCount, m->CouponCount);
        EXPECT_EQ(removed.CouponCount, 10);
        EXPECT_EQ(removed.RowCount, 10);
    }
}

TEST(ReductionRun, RemovalMakesTheComputedRowsCurrentAndANewRunDrawsAfresh) {
    auto m = CreateModel();
    ReductionHost host;
    ReduceTenRowsToThree(*m, host);
    const std::vector<Row> reduced = ReducedRowsOf(*m);
    const TeamGoalGrid<Integer> percent = m->ReducedGoalPercent;
    host = ReductionHost{};

    RemoveAllReduction(*m, host);
    EXPECT_EQ(m->RowsReduced, 0);
    EXPECT_EQ(host.LastSystemCount(), "10 rader");
    EXPECT_EQ(host.UnreducedCounts, std::vector<int>{10});
    EXPECT_EQ(m->CouponCount, 10);
    EXPECT_EQ(host.CouponCounts, std::vector<int>{10});
    EXPECT_EQ(host.ReducedCounts, std::vector<int>{0});
    EXPECT_EQ(host.DistributionClears, 1);
    EXPECT_EQ(host.RemoveEnabled, std::vector<bool>{false});
    EXPECT_EQ(host.CouponButtonsDisabled, std::vector<bool>{true});
    // Kept, only no longer current.
    EXPECT_EQ(ReducedRowsOf(*m), reduced);
    EXPECT_EQ(m->ReducedGoalPercent, percent);

    host.Draws = {4, 5, 6};
    ASSERT_EQ(RunReduction(*m, host, host, ReductionMethod::Straight), ReductionResult::Reduced);
    EXPECT_EQ(ReducedRowsOf(*m), RowsNumbered(*m, {5, 6, 7}));
    EXPECT_EQ(m->RowsReduced, 1);
    // Counted from the new rows alone (team 1 on 2, 2, 3).
    EXPECT_EQ(m->ReducedGoalFrequency[1][0], 0);
    EXPECT_EQ(m->ReducedGoalFrequency[1][2], 2);
    EXPECT_EQ(m->ReducedGoalPercent[1][2], 67);
}

}  // namespace
}  // namespace vindra::testing
