// The varying reduction with scripted draws and clicks, the systems whose
// filter accepts rows the computation did not keep, and the fast run against
// the literal one.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ReductionFixtures.h"

namespace vindra::testing {
namespace {

// Two matches; team 1 on goals 0..3 with the given points, teams 2..4 on
// goal 0 with 1 point each, so only team 1's draw matters.
void TeamOneDecides(SystemModel& m, RecordingHost& host, const std::map<int, int>& points) {
    SetMatchCount(m, host, 2);
    MarkGoals(m, 1, {0, 1, 2, 3});
    for (int t = 2; t <= 4; ++t) MarkGoals(m, t, {0});
    ComputeRows(m, host);
    GivePoints(m, 1, points);
    for (int t = 2; t <= 4; ++t) GivePoints(m, t, {{0, 1}});
}

// One draw of team 1 (the other teams' totals are 1, so they draw 0).
std::deque<int> TeamOneDraws(std::initializer_list<int> draws) {
    std::deque<int> out;
    for (int r : draws) out.insert(out.end(), {r, 0, 0, 0});
    return out;
}

TEST(VaryingReduction, PointsAreTheChanceOfEachGoal) {
    // Points 0, 30, 0, 70: r 0-29 give goal 1, 30-99 give goal 3.
    const struct { int Draw, Goal; } cases[] = {{0, 1}, {29, 1}, {30, 3}, {99, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Draw);
        auto m = CreateModel();
        ReductionHost host;
        TeamOneDecides(*m, host, {{0, 0}, {1, 30}, {2, 0}, {3, 70}});
        host.Draws = TeamOneDraws({c.Draw});
        ASSERT_EQ(ReduceVarying(*m, host, host, 1), ReductionResult::Reduced);
        EXPECT_EQ(ReducedRowsOf(*m), std::vector<Row>{MakeRow({c.Goal, 0, 0, 0})});
    }
}

TEST(VaryingReduction, PointsOnlyOnUnmarkedGoalsAreRefused) {
    auto m = CreateModel();
    ReductionHost host;
    TeamOneDecides(*m, host, {{0, 50}, {1, 50}});
    m->ReductionTarget = 2;
    host.Draws = TeamOneDraws({0, 60});
    ASSERT_EQ(RunReduction(*m, host, host, ReductionMethod::Varying), ReductionResult::Reduced);
    const std::vector<Row> before = ReducedRowsOf(*m);
    const TeamGoalGrid<Integer> percent = m->ReducedGoalPercent;
    m->CouponsBuilt = 1;
    host = ReductionHost{};

    // Team 3 plays only goal 0 and has its points on goal 5 instead.
    m->ReductionPoints[3][0] = 0;
    m->ReductionPoints[3][5] = 40;
    EXPECT_EQ(RunReduction(*m, host, host, ReductionMethod::Varying), ReductionResult::PointsMissing);
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Fyll i poängen!"});
    EXPECT_EQ(host.DrawsMade, 0);
    EXPECT_EQ(ReducedRowsOf(*m), before);
    EXPECT_EQ(m->ReducedGoalPercent, percent);
    EXPECT_EQ(m->RowsReduced, 1);
    // Only the start of the run is left: no coupons, the hourglass gone.
    EXPECT_EQ(m->CouponsBuilt, 0);
    EXPECT_EQ(host.CouponButtonsDisabled, std::vector<bool>{false});
    EXPECT_EQ(host.BusyCursor, (std::vector<bool>{true, false}));
    EXPECT_TRUE(host.RemoveEnabled.empty());
}

TEST(VaryingReduction, AnErrorInTheRunStillTakesTheHourglassDown) {
    auto m = CreateModel();
    ReductionHost host;
    TeamOneDecides(*m, host, {{0, 50}, {1, 50}});
    m->ReductionTarget = 2;
    host.Draws = TeamOneDraws({0});  // the second draw fails
    EXPECT_THROW(RunReduction(*m, host, host, ReductionMethod::Varying), std::runtime_error);
    EXPECT_EQ(host.BusyCursor, (std::vector<bool>{true, false}));
}

TEST(VaryingReduction, FewerDrawableRowsThanTheTargetEndOnlyAtTheClick) {
    auto m = CreateModel();
    ReductionHost host;
    SetMatchCount(*m, host, 2);
    MarkGoals(*m, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int t = 2; t <= 4; ++t) MarkGoals(*m, t, {0});
    ComputeRows(*m, host);
    ASSERT_EQ(m->RowCount, 10);
    // Only the odd goals of team 1 carry points: five drawable rows.
    GivePoints(*m, 1, {{1, 20}, {3, 20}, {5, 20}, {7, 20}, {9, 20}});
    for (int t = 2; t <= 4; ++t) GivePoints(*m, t, {{0, 1}});
    // Drawn high goal first: 90 -> 9, 70 -> 7, 50 -> 5, 30 -> 3, 10 -> 1.
    for (int round = 0; round < 8; ++round)
        for (int r : {90, 70, 50, 30, 10}) host.Draws.insert(host.Draws.end(), {r, 0, 0, 0});
    host.ClicksAt = {40};

    EXPECT_EQ(ReduceVarying(*m, host, host, 8), ReductionResult::StoppedByClick);
    EXPECT_EQ(host.ChecksMade, 40);
    EXPECT_TRUE(host.Draws.empty());
    EXPECT_EQ(ReducedRowsOf(*m), (std::vector<Row>{MakeRow({1, 0, 0, 0}), MakeRow({3, 0, 0, 0}), MakeRow({5, 0, 0, 0}),
                                                   MakeRow({7, 0, 0, 0}), MakeRow({9, 0, 0, 0})}));
    EXPECT_EQ(m->RowsReduced, 1);
    EXPECT_EQ(host.StoppedShown, std::vector<bool>{true});
    EXPECT_EQ(host.LastSystemCount(), "5 rader");
}

TEST(VaryingReduction, AClickKeepsANewRowButNotADuplicate) {
    const struct {
        const char* Name;
        int SecondDraw;
        std::vector<Row> Kept;
    } cases[] = {
        {"new row", 70, {MakeRow({1, 0, 0, 0}), MakeRow({3, 0, 0, 0})}},
        {"duplicate", 0, {MakeRow({1, 0, 0, 0})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto m = CreateModel();
        ReductionHost host;
        TeamOneDecides(*m, host, {{1, 30}, {3, 70}});
        host.Draws = TeamOneDraws({0, c.SecondDraw});
        host.ClicksAt = {2};
        EXPECT_EQ(ReduceVarying(*m, host, host, 3), ReductionResult::StoppedByClick);
        EXPECT_EQ(ReducedRowsOf(*m), c.Kept);
    }
}

TEST(VaryingReduction, AClickBeforeTheFirstRowLeavesAnEmptyReduction) {
    auto m = CreateModel();
    ReductionHost host;
    SetMatchCount(*m, host, 2);
    MarkGoals(*m, 1, {0, 1, 2, 3});
    MarkGoals(*m, 2, {0, 1});
    for (int t = 3; t <= 4; ++t) MarkGoals(*m, t, {0});
    m->TotalGoalsMax = 2;
    ComputeRows(*m, host);
    ASSERT_EQ(m->RowCount, 5);
    PointsOnMarked(*m, 10);
    // An earlier straight reduction leaves out rows 1 and 2.
    m->ReductionTarget = 3;
    host.Draws = {0, 1};
    ASSERT_EQ(RunReduction(*m, host, host, ReductionMethod::Straight), ReductionResult::Reduced);
    const TeamGoalGrid<Integer> frequency = m->ReducedGoalFrequency;
    host = ReductionHost{};

    // The first draw, (3, 0, 0, 0), has too many goals; the click comes with it.
    host.Draws = {30, 0, 0, 0};
    host.ClicksAt = {1};
    EXPECT_EQ(RunReduction(*m, host, host, ReductionMethod::Varying), ReductionResult::StoppedByClick);
    EXPECT_EQ(m->ReducedRowCount, 0);
    EXPECT_EQ(m->RowsReduced, 1);
    EXPECT_EQ(host.LastSystemCount(), "0 rader");
    EXPECT_EQ(host.StoppedShown, (std::vector<bool>{false, true}));
    // The display of the earlier reduction is not redone.
    TeamGoalGrid<Integer> zeros{};
    EXPECT_EQ(m->ReducedGoalPercent, zeros);
    EXPECT_EQ(m->ReducedGoalFrequency, frequency);
    EXPECT_EQ(m->CouponCount, 3);
    EXPECT_TRUE(host.RemoveEnabled.empty());
    EXPECT_TRUE(host.DistributionWrites.empty());
    EXPECT_TRUE(host.ReducedCounts.empty());
}

// What a varying run leaves that the fast and the literal run must agree on.
struct VaryingOutcome {
    ReductionResult Result;
    std::vector<Row> Whole;  // the whole rows 1..ReducedRowCount, bytes out of play too
    TeamGoalGrid<Integer> Percent;
    std::vector<std::string> Messages;
    int Draws, Checks;
    bool operator==(const VaryingOutcome&) const = default;
};

VaryingOutcome RunVarying(const std::function<void(SystemModel&, RecordingHost&)>& setup, bool literal, unsigned seed,
                          int target, int clickAt) {
    auto m = CreateModel();
    ReductionHost host;
    setup(*m, host);
    host = ReductionHost{};
    m->Switches = FilterSwitches{true, true, true, true, true, true, true, true};
    host.RandomAfterScript = true;
    host.Generator.seed(seed);
    host.ClicksAt = {clickAt};
    VaryingOutcome o;
    o.Result = literal ? ReduceVaryingLiteral(*m, host, host, target) : ReduceVarying(*m, host, host, target);
    o.Whole.assign(m->ReducedRows.begin() + 1, m->ReducedRows.begin() + 1 + m->ReducedRowCount);
    for (const Row& r : o.Whole) {
        EXPECT_TRUE(IsComputedRow(*m, r));
        for (int t = 1; t <= 2 * m->MatchCount; ++t) EXPECT_GT(m->ReductionPoints[t][r[t]], 0);
    }
    for (std::size_t i = 1; i < o.Whole.size(); ++i)
        EXPECT_LT(RowKey(o.Whole[i - 1], m->MatchCount), RowKey(o.Whole[i], m->MatchCount));
    o.Percent = m->ReducedGoalPercent;
    o.Messages = host.Messages;
    o.Draws = host.DrawsMade;
    o.Checks = host.ChecksMade;
    return o;
}

// Systems whose row filter, at the time of the reduction, accepts rows that
// the computation did not keep. Every switch is on for both.
struct FaultFixture {
    const char* Name;
    std::function<void(SystemModel&, RecordingHost&)> Setup;  // computes, then changes
};

void MarkAllOnGoalsUpTo(SystemModel& m, int matchCount, int upTo) {
    m.MatchCount = static_cast<Byte>(matchCount);
    for (int t = 1; t <= 2 * matchCount; ++t)
        for (int g = 0; g <= upTo; ++g) m.GoalMarks[t][g] = LetterA;
}

std::vector<FaultFixture> FaultFixtures() {
    const auto allOn = [](SystemModel& m) {
        m.Switches = FilterSwitches{true, true, true, true, true, true, true, true};
    };
    return {
        {"the 200,000 cap cut the computation",
         [](SystemModel& m, RecordingHost& host) {
             MarkAllOnGoalsUpTo(m, 4, 4);  // 390,625 candidates
             ComputeRows(m, host);
         }},
        {"goal-condition count cells changed",
         [allOn](SystemModel& m, RecordingHost& host) {
             MarkAllOnGoalsUpTo(m, 2, 3);
             m.GoalConditionActive[1] = 1;
             m.GoalConditionMarks[1][1][0] = m.GoalConditionMarks[1][1][1] = 1;
             m.GoalConditionCounts[1][0] = 1;  // team 1 on 0 or 1
             allOn(m);
             ComputeRows(m, host);
             m.GoalConditionCounts[1][0] = 0;
         }},
        // The rows left out lie between computed rows (team 4 is the last
        // digit of the key), not above them all.
        {"goal-condition count cells of the last team changed",
         [allOn](SystemModel& m, RecordingHost& host) {
             MarkAllOnGoalsUpTo(m, 2, 3);
             m.GoalConditionActive[1] = 1;
             m.GoalConditionMarks[1][4][0] = m.GoalConditionMarks[1][4][1] = 1;
             m.GoalConditionCounts[1][0] = 1;  // team 4 on 0 or 1
             allOn(m);
             ComputeRows(m, host);
             m.GoalConditionCounts[1][0] = 0;
         }},
        {"letter-group count cells changed",
         [allOn](SystemModel& m, RecordingHost& host) {
             MarkAllOnGoalsUpTo(m, 2, 3);
             m.GoalMarks[1][2] = m.GoalMarks[1][3] = LetterB;
             m.LetterConditionActive[1] = 1;
             m.LetterConditionMarks[1][1][LetterA] = 1;
             m.LetterConditionCounts[1][0] = 1;  // team 1 on an A goal
             allOn(m);
             ComputeRows(m, host);
             m.LetterConditionCounts[1][0] = 0;
         }},
        {"public distribution fetched again",
         [allOn](SystemModel& m, RecordingHost& host) {
             MarkAllOnGoalsUpTo(m, 2, 3);
             for (int t = 1; t <= 4; ++t)
                 for (int g = 0; g <= 3; ++g) m.PublicDistribution[t][g] = 50;
             for (int g = 1; g <= 3; ++g) m.PublicDistribution[1][g] = 10;  // odds 52: too high
             m.PublicDistribution[1][0] = 90;                               // odds 5.8
             m.PayoutMax = 20;
             allOn(m);
             ComputeRows(m, host);
             for (int g = 1; g <= 3; ++g) m.PublicDistribution[1][g] = 90;
         }},
    };
}

TEST(VaryingReduction, KeepsOnlyRowsOfTheComputedSystem) {
    for (const FaultFixture& f : FaultFixtures()) {
        SCOPED_TRACE(f.Name);
        const auto setup = [&f](SystemModel& m, RecordingHost& host) {
            f.Setup(m, host);
            PointsOnMarked(m, 10);
        };
        {
            // The fixture shows the fault: its filter now passes rows that were not computed.
            auto m = CreateModel();
            RecordingHost host;
            setup(*m, host);
            m->Switches = FilterSwitches{true, true, true, true, true, true, true, true};
            const FilterSettings s = PrepareRowFilter(*m, host);
            const std::vector<Row> computed = ComputedRowsOf(*m);
            int outside = 0;
            for (const Row& r : CandidateRows(*m))
                if (RowPassesFilter(*m, s, r) &&
                    !std::binary_search(computed.begin(), computed.end(), r, [&](const Row& a, const Row& b) {
                        return RowKey(a, m->MatchCount) < RowKey(b, m->MatchCount);
                    }))
                    ++outside;
            ASSERT_GT(outside, 0);
        }
        const int target = 40;
        const VaryingOutcome fast = RunVarying(setup, false, 7, target, 100000);
        const VaryingOutcome literal = RunVarying(setup, true, 7, target, 100000);
        EXPECT_EQ(fast.Result, ReductionResult::Reduced);
        EXPECT_EQ(fast.Whole.size(), static_cast<std::size_t>(target));
        EXPECT_TRUE(fast == literal);
    }
}

TEST(VaryingReduction, FastRunMatchesTheLiteralRunOnRandomSystems) {
    std::mt19937 random(2024);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int stoppedByClick = 0, reached = 0;
    for (int fixture = 0; fixture < 40; ++fixture) {
        SCOPED_TRACE(fixture);
        const int matches = 2 + below(3);
        // Marks, letters and points at random; at most three goals a team
        // with four matches keeps the literal run quick.
        TeamGoalGrid<Byte> marks{};
        TeamGoalGrid<Integer> points{};
        const int perTeam = matches == 4 ? 3 : (matches == 3 ? 4 : 6);
        for (int t = 1; t <= 2 * matches; ++t) {
            const int count = 1 + below(perTeam);
            for (int i = 0; i < count; ++i) {
                const int g = below(11);
                marks[t][g] = static_cast<Byte>(1 + below(4));
                points[t][g] = below(4) == 0 ? 0 : below(101);
            }
            if (below(3) == 0) points[t][below(11)] = 1 + below(100);  // perhaps on an unmarked goal
        }
        const int totalMax = below(2) == 0 ? 80 : 4 * matches + below(10);
        const int totalMin = below(3) == 0 ? below(2 * matches) : 0;
        const auto setup = [&](SystemModel& m, RecordingHost& host) {
            m.MatchCount = static_cast<Byte>(matches);
            m.GoalMarks = marks;
            m.TotalGoalsMax = static_cast<Byte>(totalMax);
            ComputeRows(m, host);
            m.ReductionPoints = points;
            m.TotalGoalsMin = static_cast<Byte>(totalMin);  // changed after the computation
        };
        int rowCount = 0;
        {
            auto m = CreateModel();
            RecordingHost host;
            setup(*m, host);
            rowCount = m->RowCount;
        }
        if (rowCount < 2) continue;
        const int target = 1 + below(rowCount - 1);
        const int clickAt = 1 + below(3000);
        const unsigned seed = static_cast<unsigned>(below(1 << 30));
        const VaryingOutcome fast = RunVarying(setup, false, seed, target, clickAt);
        const VaryingOutcome literal = RunVarying(setup, true, seed, target, clickAt);
        EXPECT_TRUE(fast == literal) << "rows " << fast.Whole.size() << " vs " << literal.Whole.size();
        stoppedByClick += fast.Result == ReductionResult::StoppedByClick;
        reached += fast.Result == ReductionResult::Reduced;
    }
    // The fixtures reach both ends of a run.
    EXPECT_GT(stoppedByClick, 0);
    EXPECT_GT(reached, 0);
}

}  // namespace
}  // namespace vindra::testing
