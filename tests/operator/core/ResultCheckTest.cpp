/*
 * Tests the result check. CheckRows measures each row's goal distance from a score and keeps the
 * rows that can still win. The two orderings sort the alive rows by distance. RunCheck joins these
 * into listed rows and captions, and CouponHoldingScore finds a coupon that covers the score. The
 * helpers fill rows, scores and locks by 1-based team or match number, and each test gets a fresh
 * model and check state from the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "model/SystemModel.h"
#include "operator/core/ResultCheck.h"

namespace vindra {
namespace {

// Goals go to teams 1, 2 and so on, in list order.
Row MakeRow(std::initializer_list<int> goals) {
    Row r;
    int t = 1;
    for (int g : goals) r[t++] = static_cast<Byte>(g);
    return r;
}

Table<Byte, 1, 8> Score(std::initializer_list<int> goals) {
    Table<Byte, 1, 8> s{};
    int t = 1;
    for (int g : goals) s[t++] = static_cast<Byte>(g);
    return s;
}

MatchLocks Locks(std::initializer_list<int> lockedMatches) {
    MatchLocks l{};
    for (int m : lockedMatches) l[m] = true;
    return l;
}

// Rows are stored from index 1, and RowCount follows the list, so a shorter list hides rows that
// were set before.
void SetRows(SystemModel& m, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) m.Rows[static_cast<int>(i) + 1] = rows[i];
    m.RowCount = static_cast<Integer>(rows.size());
}

class ResultCheckTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> model = CreateModel();
    SystemModel& m = *model;
    std::unique_ptr<ResultCheckState> state = CreateResultCheckState();
    ResultCheckState& s = *state;

    // Only the first AliveRowCount places of AliveRows count.
    std::vector<Integer> Alive() const {
        return std::vector<Integer>(s.AliveRows.begin(), s.AliveRows.begin() + s.AliveRowCount);
    }
};

TEST_F(ResultCheckTest, DistanceOfARowWithAndWithoutLocks) {
    // The distance adds up how far each team's goals in the row lie above the score, e.g.
    // (2-1)+(1-0)+(0-0)+(5-2) = 5. If the score already passes the row for any team, the row is
    // dead. A locked match must equal the score for both of its teams. A goal value of 10 stands
    // for F, so F in the score needs F in the row.
    struct Case {
        const char* Name;
        int Matches;
        std::initializer_list<int> Score, Goals, Locked;
        int Distance;  // -1: can no longer win
    };
    const Case cases[] = {
        {"missing goals add up", 2, {1, 0, 0, 2}, {2, 1, 0, 5}, {}, 5},
        {"the score itself", 2, {1, 0, 0, 2}, {1, 0, 0, 2}, {}, 0},
        {"first team already past the row", 2, {2, 0, 0, 0}, {1, 4, 4, 4}, {}, -1},
        {"a later team already past the row", 2, {0, 0, 0, 3}, {5, 5, 5, 2}, {}, -1},
        {"locked match equal adds nothing", 2, {1, 2, 0, 0}, {1, 2, 3, 1}, {1}, 4},
        {"locked match with more goals cannot win", 2, {1, 2, 0, 0}, {1, 3, 0, 0}, {1}, -1},
        {"locked first team differs", 2, {1, 2, 0, 0}, {2, 2, 0, 0}, {1}, -1},
        {"lock on match 2 only", 2, {0, 0, 1, 1}, {3, 0, 1, 1}, {2}, 3},
        {"lock after a dead team does not revive it", 2, {3, 0, 1, 1}, {0, 0, 1, 1}, {2}, -1},
        {"every match locked, equal", 4, {1, 0, 2, 2, 0, 0, 10, 3}, {1, 0, 2, 2, 0, 0, 10, 3}, {1, 2, 3, 4}, 0},
        {"every match locked, one goal off", 4, {1, 0, 2, 2, 0, 0, 10, 3}, {1, 0, 2, 2, 0, 1, 10, 3}, {1, 2, 3, 4}, -1},
        {"four matches, goals up to F", 4, {0, 0, 0, 0, 0, 0, 0, 0}, {10, 10, 10, 10, 10, 10, 10, 10}, {}, 80},
        {"F in the score, F in the row", 3, {0, 0, 10, 0, 0, 0}, {0, 0, 10, 1, 0, 0}, {}, 1},
        {"F in the score, nine in the row", 3, {0, 0, 10, 0, 0, 0}, {0, 0, 9, 1, 0, 0}, {}, -1},
        {"teams past the match count are ignored", 2, {0, 0, 0, 0, 5, 5, 5, 5}, {1, 1, 0, 0, 0, 0, 0, 0}, {3, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m.MatchCount = static_cast<Byte>(c.Matches);
        SetRows(m, {MakeRow(c.Goals)});
        s.CheckScore = Score(c.Score);
        CheckRows(m, Locks(c.Locked), s);
        // A dead row only has to reach DeadDistance, and it must not be left alive.
        if (c.Distance < 0) {
            EXPECT_GE(s.GoalDistance[1], DeadDistance);
            EXPECT_EQ(s.AliveRowCount, 0);
        } else {
            EXPECT_EQ(s.GoalDistance[1], c.Distance);
            EXPECT_EQ(Alive(), std::vector<Integer>{1});
        }
    }
}

TEST_F(ResultCheckTest, AliveRowsInRowOrderAndEachCheckStartsAfresh) {
    m.MatchCount = 2;
    // The score 1-0, 0-0 kills rows 1 and 2, whose first team has no goal, while rows 3 and 4 stay
    // in row order. The second check at 0-0 brings all four back, so nothing carries over from the
    // first check.
    SetRows(m, {MakeRow({0, 0, 0, 0}), MakeRow({0, 1, 1, 0}), MakeRow({2, 0, 0, 0}), MakeRow({1, 0, 3, 3})});
    s.CheckScore = Score({1, 0, 0, 0});
    CheckRows(m, Locks({}), s);
    EXPECT_EQ(Alive(), (std::vector<Integer>{3, 4}));
    s.CheckScore = Score({0, 0, 0, 0});
    CheckRows(m, Locks({}), s);
    EXPECT_EQ(Alive(), (std::vector<Integer>{1, 2, 3, 4}));
}

TEST_F(ResultCheckTest, EqualDistancesKeepTheExchangeOrder) {
    // Distances 2, 2, 1 for rows 1, 2, 3: row 3 swaps with row 1 in the first
    // pass, then row 1 and row 2 are equal and stay.
    m.MatchCount = 2;
    SetRows(m, {MakeRow({1, 1, 0, 0}), MakeRow({0, 0, 2, 0}), MakeRow({0, 0, 0, 1})});
    const CheckOutcome out = RunCheck(m, Score({0, 0, 0, 0}), Locks({}), s);
    EXPECT_EQ(out.ListedRows, (std::vector<Integer>{3, 2, 1}));

    // A fresh check followed by the full ordering gives the same order, so both ways of ordering
    // exchange rows alike.
    CheckRows(m, Locks({}), s);
    OrderAliveRowsFully(s);
    EXPECT_EQ(Alive(), (std::vector<Integer>{3, 2, 1}));
}

TEST_F(ResultCheckTest, WinningRowIsShownNotCountedAndTenAreListed) {
    // Fifteen rows of two matches; row 7 is the score 0-0, 0-0.
    m.MatchCount = 2;
    std::vector<Row> rows;
    // Row i has goals i%3, 0, i/3 and i%2, so every row is at or above 0-0, 0-0 and stays alive.
    for (int i = 1; i <= 15; ++i) rows.push_back(i == 7 ? MakeRow({0, 0, 0, 0}) : MakeRow({i % 3, 0, i / 3, i % 2}));
    // Index 13 holds row 14.
    rows[13] = MakeRow({10, 0, 0, 0});  // row 14, ten goals
    SetRows(m, rows);

    for (int built : {0, 1}) {
        SCOPED_TRACE(built);
        // CouponsBuilt decides only whether the coupon button shows, and the rest of the outcome
        // must not change with it.
        m.CouponsBuilt = static_cast<Byte>(built);
        const CheckOutcome out = RunCheck(m, Score({0, 0, 0, 0}), Locks({}), s);
        EXPECT_FALSE(out.NoRows);
        EXPECT_TRUE(out.WinningRowFound);
        EXPECT_EQ(out.ShowCouponButton, built == 1);
        // The winning row is left out, so 14 of the 15 rows are counted and alive.
        EXPECT_EQ(out.MoreGoalsCount, 14);
        EXPECT_EQ(out.MoreGoalsCaption, "Rader med fler mål, 14 st");
        EXPECT_EQ(s.AliveRowCount, 14);
        // Only the first ten of the 14 rows are listed, in order of distance.
        ASSERT_EQ(out.ListedRows.size(), 10u);
        ASSERT_EQ(out.ListedCells.size(), 10u);
        EXPECT_EQ(std::count(out.ListedRows.begin(), out.ListedRows.end(), 7), 0);
        for (std::size_t k = 1; k < out.ListedRows.size(); ++k)
            EXPECT_LE(s.GoalDistance[out.ListedRows[k - 1]], s.GoalDistance[out.ListedRows[k]]);
        // Rows 1, 2, 3, 4 and 6 are two goals away. The winning row 7 swapped
        // places with row 1 in the first pass, so row 1 comes last of them.
        EXPECT_EQ(std::vector<Integer>(out.ListedRows.begin(), out.ListedRows.begin() + 5),
                  (std::vector<Integer>{2, 3, 4, 6, 1}));
        // The first listed row, row 2, holds the goals 2, 0, 0, 0, shown as text.
        EXPECT_EQ(out.ListedCells[0][1], "2");
        EXPECT_EQ(out.ListedCells[0][4], "0");
    }
}

TEST_F(ResultCheckTest, OutcomesWithoutTheWinningRow) {
    m.MatchCount = 2;
    // Row 1 equals the score 1-0, F-0. Row 3 lies 1+2+0+5 = 8 goals past it. Row 2 dies on team 1.
    SetRows(m, {MakeRow({1, 0, 10, 0}), MakeRow({0, 0, 0, 0}), MakeRow({2, 2, 10, 5})});
    m.CouponsBuilt = 1;

    // F in the score: only the rows with F for team 3 can win; ten shows as 10.
    CheckOutcome out = RunCheck(m, Score({1, 0, 10, 0}), Locks({2}), s);
    EXPECT_TRUE(out.WinningRowFound);
    EXPECT_EQ(out.MoreGoalsCount, 0);
    EXPECT_EQ(out.MoreGoalsCaption, "Rader med fler mål, 0 st");
    EXPECT_TRUE(out.ListedRows.empty());

    out = RunCheck(m, Score({1, 0, 10, 0}), Locks({}), s);
    EXPECT_TRUE(out.WinningRowFound);
    EXPECT_EQ(out.ListedRows, std::vector<Integer>{3});
    // A goal value of 10 is shown as "10".
    EXPECT_EQ(out.ListedCells[0][3], "10");
    EXPECT_EQ(out.ListedCells[0][4], "5");

    // No winning row: the nearest is listed and counted.
    out = RunCheck(m, Score({1, 0, 9, 0}), Locks({}), s);
    // With 9 goals for team 3, row 1 is one goal away and row 3 nine. Both stay alive, but no row
    // wins, so the coupon button is not shown even though coupons are built.
    EXPECT_FALSE(out.WinningRowFound);
    EXPECT_FALSE(out.ShowCouponButton);
    EXPECT_EQ(out.MoreGoalsCaption, "Rader med fler mål, 2 st");
    EXPECT_EQ(out.ListedRows, (std::vector<Integer>{1, 3}));

    // No row can win.
    out = RunCheck(m, Score({3, 3, 0, 0}), Locks({}), s);
    EXPECT_FALSE(out.WinningRowFound);
    EXPECT_EQ(out.MoreGoalsCaption, "Rader med fler mål, 0 st");
    EXPECT_TRUE(out.ListedRows.empty());
}

TEST_F(ResultCheckTest, ChecksTheReducedRowsWhileAReductionIsInForce) {
    m.MatchCount = 2;
    SetRows(m, {MakeRow({0, 0, 0, 0}), MakeRow({1, 0, 0, 0})});
    // While RowsReduced is set, the reduced rows are checked instead of the rows. Row 1 would win
    // at 0-0, yet the reduced row 3, 0, 0, 0 is listed three goals away.
    m.ReducedRows[1] = MakeRow({3, 0, 0, 0});
    m.ReducedRowCount = 1;
    m.RowsReduced = 1;
    const CheckOutcome out = RunCheck(m, Score({0, 0, 0, 0}), Locks({}), s);
    EXPECT_FALSE(out.WinningRowFound);
    EXPECT_EQ(out.ListedRows, std::vector<Integer>{1});
    EXPECT_EQ(out.ListedCells[0][1], "3");
}

TEST_F(ResultCheckTest, NoRowsChangesNothing) {
    m.MatchCount = 2;
    SetRows(m, {MakeRow({1, 0, 0, 0})});
    RunCheck(m, Score({0, 0, 0, 0}), Locks({}), s);
    // With RowCount 0, RunCheck returns NoRows and leaves the state as the previous check made it:
    // the score stays 0-0 and row 1 stays alive.
    m.RowCount = 0;
    const CheckOutcome out = RunCheck(m, Score({5, 5, 5, 5}), Locks({}), s);
    EXPECT_TRUE(out.NoRows);
    EXPECT_EQ(s.CheckScore[1], 0);
    EXPECT_EQ(Alive(), std::vector<Integer>{1});
}

// The fast ordering runs the first eleven passes only; its first eleven
// places must be those of the complete exchange sort, ties and all.
TEST_F(ResultCheckTest, FastOrderMatchesTheCompleteSortOnSmallArrays) {
    // A fixed seed makes every trial repeatable.
    std::mt19937 random(1234);
    for (int trial = 0; trial < 3000; ++trial) {
        const int count = static_cast<int>(random() % 40);
        const int distinct = 1 + static_cast<int>(random() % 4);  // few values: many ties
        std::vector<Integer> start(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            s.GoalDistance[i + 1] = static_cast<Integer>(random() % distinct);
            start[static_cast<std::size_t>(i)] = i + 1;
        }
        std::shuffle(start.begin(), start.end(), random);
        // Each ordering starts from the same shuffled list, so both see identical input, ties
        // included.
        auto ordered = [&](void (*order)(ResultCheckState&)) {
            std::copy(start.begin(), start.end(), s.AliveRows.begin());
            s.AliveRowCount = count;
            order(s);
            return Alive();
        };
        std::vector<Integer> fast = ordered(OrderAliveRows);
        const std::vector<Integer> full = ordered(OrderAliveRowsFully);

        // Only the first CheckPlacesRead places must agree, or all of them when there are fewer
        // rows.
        const auto placesRead = static_cast<std::ptrdiff_t>(std::min(count, CheckPlacesRead));
        ASSERT_TRUE(std::equal(fast.begin(), fast.begin() + placesRead, full.begin())) << "trial " << trial;
        ASSERT_TRUE(std::is_sorted(full.begin(), full.end(),
                                   [&](Integer a, Integer b) { return s.GoalDistance[a] < s.GoalDistance[b]; }));
        std::sort(fast.begin(), fast.end());
        std::sort(start.begin(), start.end());
        ASSERT_EQ(fast, start);  // nothing lost or doubled
    }
}

TEST_F(ResultCheckTest, FastAndCompleteOrderAgreeOverAWholeSystem) {
    // Every row of a 4-match system with goals 0..2 is alive at 0-0.
    m.MatchCount = 4;
    std::vector<Row> rows;
    // There are 3^8 = 6561 rows, each holding the base-3 digits of its key with team 8 as the
    // lowest digit. Key 0 is all zeros, and key 1 gives team 8 one goal.
    for (int key = 0; key < 6561; ++key) {
        Row r;
        for (int t = 8, k = key; t >= 1; --t, k /= 3) r[t] = static_cast<Byte>(k % 3);
        rows.push_back(r);
    }
    SetRows(m, rows);
    s.CheckScore = Score({0, 0, 0, 0, 0, 0, 0, 0});
    CheckRows(m, Locks({}), s);
    OrderAliveRows(s);
    const std::vector<Integer> fast = Alive();
    CheckRows(m, Locks({}), s);
    OrderAliveRowsFully(s);
    const std::vector<Integer> full = Alive();
    ASSERT_EQ(fast.size(), 6561u);
    // The fast ordering has to match the full one only in its first CheckPlacesRead places.
    EXPECT_TRUE(std::equal(fast.begin(), fast.begin() + CheckPlacesRead, full.begin()));
    EXPECT_EQ(full[0], 1);  // the row 0-0, 0-0, 0-0, 0-0
}

TEST_F(ResultCheckTest, FirstCouponThatHoldsTheScore) {
    // Bit g of a team's mask means the coupon holds g goals for that team, and F is bit 10.
    auto mask = [](std::initializer_list<int> goals) {
        Integer bits = 0;
        for (int g : goals) bits |= 1 << g;
        return bits;
    };
    m.MatchCount = 2;
    m.CouponCount = 3;
    // Coupon 1 misses F for team 3; coupons 2 and 3 hold 1-0, F-2.
    const Integer masks[3][4] = {{mask({0, 1}), mask({0}), mask({9}), mask({2})},
                                 {mask({1, 2}), mask({0, 1}), mask({10}), mask({2, 3})},
                                 {mask({1}), mask({0}), mask({10}), mask({2})}};
    for (int k = 1; k <= 3; ++k)
        for (int t = 1; t <= 4; ++t) m.Coupons[k].TeamMask[t] = masks[k - 1][t - 1];
    // Masks of teams past the match count are never read.
    EXPECT_EQ(CouponHoldingScore(m, Score({1, 0, 10, 2, 7, 7})), 2);
    // The score 0-0, 9-2 fits coupon 1 for every team.
    EXPECT_EQ(CouponHoldingScore(m, Score({0, 0, 9, 2})), 1);
    // No coupon holds 3 goals for team 1, which gives 0.
    EXPECT_EQ(CouponHoldingScore(m, Score({3, 0, 10, 2})), 0);
    // Only the first CouponCount coupons are searched, so coupon 2 is no longer seen.
    m.CouponCount = 1;
    EXPECT_EQ(CouponHoldingScore(m, Score({1, 0, 10, 2})), 0);
}

}  // namespace
}  // namespace vindra
