/*
 * Checks the row computation end to end on a SystemModel: ComputeFullSystemSize, ComputeRows and
 * ShowRowCounts fill the row store, the goal frequencies and the count texts, and RecordingHost
 * records what they report. RunBoth runs the plain walk and the pruned search on the same model
 * and returns both computed states, and most tests require the two to be equal. Other tests pin
 * the 200,000-row cap, the singular and short count texts, what ResetRows keeps, and that the
 * bytes of teams out of play survive a new computation. FixtureMaker builds seeded random systems
 * so that the two searches are compared over hundreds of condition mixes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "EngineFixtures.h"
#include "model/FilterRules.h"

namespace vindra {
namespace {

using testing::ComputedState;
using testing::MarkAllGoals;
using testing::RecordingHost;
using testing::RunBoth;

// The one message the cap must raise; it is compared whole, so any change to its wording breaks
// StopsAtTheCapWithOneMessage.
const std::string TooManyRows = "För många rader. Avbryt!";

// Opens n matches (2n teams) with goal limits wide enough to cut no row: a team scores at most 10,
// so n = 3 gives a total of 60 and 30 each for home and away.
void SetMatches(SystemModel& m, int n) {
    m.MatchCount = static_cast<Byte>(n);
    m.TotalGoalsMax = static_cast<Byte>(20 * n);
    m.HomeGoalsMax = m.AwayGoalsMax = static_cast<Byte>(10 * n);
}

// Three matches give 11^6 = 1,771,561 candidates and four give 11^8, both past the cap, so either
// search must stop at exactly 200,000 stored rows with a single message.
TEST(RowComputation, StopsAtTheCapWithOneMessage) {
    auto model = CreateModel();
    for (int matches : {3, 4}) {
        // The model is reused for both match counts, so it is reset before each one.
        InitializeVariables(*model);
        SystemModel& m = *model;
        SetMatches(m, matches);
        MarkAllGoals(m);
        RecordingHost host;
        const auto [walk, fast] = RunBoth(m, host);
        EXPECT_TRUE(walk == fast) << matches;
        ASSERT_EQ(fast.Rows.size(), 200000u) << matches;
        EXPECT_EQ(m.RowCount, 200000);
        EXPECT_EQ(fast.Messages, std::vector<std::string>{TooManyRows}) << matches;
        EXPECT_EQ(host.ComputedCounts.back(), 200000);
        // The last row is the 200,000th candidate in ascending order: 199,999
        // written in base 11, team 1 the most significant digit.
        int rest = 199999;
        // Digits are read from the least significant end: with three matches team 6 gets 199,999
        // mod 11, team 5 the next digit, and so on up to team 1.
        for (int t = 2 * matches; t >= 1; --t, rest /= 11)
            EXPECT_EQ(fast.Rows.back()[t], rest % 11) << matches << " team " << t;
        int counted = 0;
        // Each stored row adds one to team 1's frequency at its goal, so the sum over all goals
        // equals the rows kept, not the candidates seen.
        for (int g = 0; g <= GoalF; ++g) counted += m.GoalFrequency[1][g];
        EXPECT_EQ(counted, 200000);
    }
}

// 11^4 = 14,641 candidates are all kept in ascending order from index 1, so the first row is all
// zeros and the last has 10 for every team.
TEST(RowComputation, TwoFullMatchesStoreEveryRowAndCountGoals) {
    auto model = CreateModel();
    SystemModel& m = *model;
    SetMatches(m, 2);
    MarkAllGoals(m);
    // These are stale values: the row count must be overwritten, and the frequency table must be
    // cleared even for team 6, which is out of play with two matches.
    m.RowCount = 7;
    m.GoalFrequency[6][3] = 9;  // left over from an earlier computation
    RecordingHost host;
    ComputeFullSystemSize(m, host);
    ComputeRows(m, host);
    ShowRowCounts(m, host);

    EXPECT_EQ(m.RowCount, 14641);
    EXPECT_EQ(m.Rows[1], Row{});
    EXPECT_EQ(m.Rows[14641][1], 10);
    EXPECT_EQ(m.Rows[14641][4], 10);
    // Each goal of a team appears in 11^3 = 1,331 rows, one for each combination of the other
    // three teams.
    for (int t = 1; t <= 4; ++t)
        for (int g = 0; g <= GoalF; ++g) EXPECT_EQ(m.GoalFrequency[t][g], 1331) << t << " " << g;
    EXPECT_EQ(m.GoalFrequency[6][3], 0);
    EXPECT_EQ(host.ComputedCounts, std::vector<int>{14641});
    // A computation that stores rows marks the rows as computed and the system as unsaved.
    EXPECT_EQ(m.RowsComputed, 1);
    EXPECT_EQ(m.SystemSaved, 0);
    EXPECT_TRUE(host.Messages.empty());
    // The slots are the row count in short form, the count in force in long form, and the full
    // system size in short form; counts of 10,000 and above shorten to r.
    const std::array<std::string, 3> texts{"14641 r", "14641 rader", "14641 r"};
    EXPECT_EQ(host.CountTexts.back(), texts);
}

// Team 6 is live with three matches but has no marks, so no candidate exists; the empty result
// reports 0 and leaves RowsComputed and SystemSaved as they were.
TEST(RowComputation, ALiveTeamWithoutMarksGivesNoRowAndKeepsTheSavedFlag) {
    auto model = CreateModel();
    SystemModel& m = *model;
    SetMatches(m, 3);
    MarkAllGoals(m);
    m.GoalMarks[6].Fill(0);
    RecordingHost host;
    ComputeRows(m, host);
    EXPECT_EQ(m.RowCount, 0);
    EXPECT_EQ(m.RowsComputed, 0);
    EXPECT_EQ(m.SystemSaved, 1);
    EXPECT_EQ(host.ComputedCounts, std::vector<int>{0});
}

// On the model as created, team 8 is written too, so the single row holds goal t for each team t.
TEST(RowComputation, OneRowAndBytesOfTeamsOutOfPlayKeepWhatTheyHeld) {
    auto model = CreateModel();
    SystemModel& m = *model;
    for (int t = 1; t <= TeamCount; ++t) m.GoalMarks[t][t] = LetterC;
    RecordingHost host;
    ComputeRows(m, host);
    ASSERT_EQ(m.RowCount, 1);
    EXPECT_EQ(m.Rows[1][8], 8);

    // Shrinking to two matches with teams 1 to 4 only on goal 0 rewrites just their bytes, so
    // teams 5 to 8 still hold 5 to 8 from the first row.
    SetMatches(m, 2);
    for (int t = 1; t <= 4; ++t) {
        m.GoalMarks[t].Fill(0);
        m.GoalMarks[t][0] = LetterA;
    }
    ComputeFullSystemSize(m, host);
    ComputeRows(m, host);
    ShowRowCounts(m, host);
    ASSERT_EQ(m.RowCount, 1);
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(m.Rows[1][t], 0);
    for (int t = 5; t <= 8; ++t) EXPECT_EQ(m.Rows[1][t], t);
    // One row takes the singular in every slot, whether the slot uses the short form or not.
    const std::array<std::string, 3> texts{"1 rad", "1 rad", "1 rad"};
    EXPECT_EQ(host.CountTexts.back(), texts);
}

// The short form applies only from 10,000 up; 1 is singular either way, 0 takes the plural, and
// 214,358,881 = 11^8 is the largest full system.
TEST(RowCounts, CountTexts) {
    struct TextCase {
        long long Count;
        bool Short;
        const char* Text;
    };
    const TextCase cases[] = {
        {0, true, "0 rader"},
        {1, false, "1 rad"},
        {1, true, "1 rad"},
        {2, true, "2 rader"},
        {9999, true, "9999 rader"},
        {10000, true, "10000 r"},
        {10000, false, "10000 rader"},
        {214358881, true, "214358881 r"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(RowCountText(c.Count, c.Short), c.Text) << c.Count;
}

// Slot 1 shows RowCount until RowsReduced is set and ReducedRowCount after; slot 2 shows
// FullSystemSize, and 9,999 keeps rader because it is under 10,000.
TEST(RowCounts, SystemCountFollowsTheReductionInForce) {
    auto model = CreateModel();
    SystemModel& m = *model;
    m.RowCount = 12000;
    m.ReducedRowCount = 500;
    m.FullSystemSize = 9999;
    RecordingHost host;
    ShowRowCounts(m, host);
    m.RowsReduced = 1;
    ShowRowCounts(m, host);
    ASSERT_EQ(host.CountTexts.size(), 2u);
    EXPECT_EQ(host.CountTexts[0], (std::array<std::string, 3>{"12000 r", "12000 rader", "9999 rader"}));
    EXPECT_EQ(host.CountTexts[1], (std::array<std::string, 3>{"12000 r", "500 rader", "9999 rader"}));
}

// ResetRows zeros every count, state flag and list count but leaves the stored bytes, the
// frequency table and FullSystemSize alone; it clears derived data on the host once and shows the
// new counts, so 121 still appears in slot 2.
TEST(RowState, ResetRowsDiscardsRowsKeepsStoreAndFrequenciesAndMarksTheSystemChanged) {
    auto model = CreateModel();
    SystemModel& m = *model;
    m.RowCount = 40;
    m.ReducedRowCount = 20;
    m.RowsReduced = m.RowsComputed = m.CouponsBuilt = m.HandedIn = m.OddsRowsListed = 1;
    m.CouponCount = 3;
    m.PartFileCount = 2;
    m.KeptListCount = m.RemovedListCount = 5;
    m.SystemSaved = 1;
    m.FullSystemSize = 121;
    m.Rows[3][2] = 7;
    m.GoalFrequency[2][7] = 4;
    RecordingHost host;
    ResetRows(m, host);

    EXPECT_EQ(m.RowCount, 0);
    EXPECT_EQ(m.ReducedRowCount, 0);
    EXPECT_EQ(m.CouponCount, 0);
    EXPECT_EQ(m.RowsReduced + m.RowsComputed + m.CouponsBuilt + m.HandedIn + m.OddsRowsListed, 0);
    EXPECT_EQ(m.PartFileCount, 0);
    EXPECT_EQ(m.KeptListCount + m.RemovedListCount, 0);
    EXPECT_EQ(m.SystemSaved, 0);
    EXPECT_EQ(m.FullSystemSize, 121);
    EXPECT_EQ(m.Rows[3][2], 7);
    EXPECT_EQ(m.GoalFrequency[2][7], 4);
    EXPECT_EQ(host.DerivedClears, 1);
    ASSERT_EQ(host.CountTexts.size(), 1u);
    EXPECT_EQ(host.CountTexts[0], (std::array<std::string, 3>{"0 rader", "0 rader", "121 rader"}));
}

// With three matches only teams 1 to 6 count: 2 x 3 x 1 x 1 x 4 x 2 = 48, and teams 7 and 8 with
// five marks each are ignored.
TEST(RowState, FullSystemSizeIsTheProductOverTheLiveTeams) {
    auto model = CreateModel();
    SystemModel& m = *model;
    SetMatches(m, 3);
    const int marked[8] = {2, 3, 1, 1, 4, 2, 5, 5};  // teams 7 and 8 are out of play
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g < marked[t - 1]; ++g) m.GoalMarks[t][g] = LetterB;
    RecordingHost host;
    ComputeFullSystemSize(m, host);
    EXPECT_EQ(m.FullSystemSize, 48);
    EXPECT_EQ(host.CountTexts.back()[2], "48 rader");
    // One live team without marks makes the product 0.
    m.GoalMarks[3].Fill(0);
    ComputeFullSystemSize(m, host);
    EXPECT_EQ(m.FullSystemSize, 0);
    SetMatches(m, 4);
    MarkAllGoals(m);
    ComputeFullSystemSize(m, host);
    // All 11 goals marked for eight teams gives 11^8 = 214,358,881.
    EXPECT_EQ(m.FullSystemSize, 214358881);
    EXPECT_EQ(host.CountTexts.back()[2], "214358881 r");
}

// Random small systems with random conditions of every kind: the pruned
// computation must find exactly what the plain walk finds.
class FixtureMaker {
public:
    // Each seed gives one reproducible fixture, so a failing fixture number can be rerun on its
    // own.
    explicit FixtureMaker(unsigned seed) : rng_(seed) {}

    // Resets the model, then sets random goal marks, filter switches, conditions in random slots,
    // limits, public shares and payout bounds; a slot picked twice is overwritten, not merged.
    void Make(SystemModel& m, int matches) {
        InitializeVariables(m);
        SetMatches(m, matches);
        const int teams = 2 * matches;

        // More matches get fewer marks per team, so that the plain walk over all candidates stays
        // short.
        const double density = matches == 2 ? Real(0.25, 1.0) : (matches == 3 ? Real(0.2, 0.5) : Real(0.1, 0.35));
        // Marks also go on teams out of play, and the letter stored is 1 to 4.
        for (int t = 1; t <= TeamCount; ++t)
            for (int g = 0; g <= GoalF; ++g)
                if (Chance(density)) m.GoalMarks[t][g] = static_cast<Byte>(Int(1, 4));
        for (int t = 1; t <= teams; ++t)  // every live team gets a goal, mostly
            if (Chance(0.97) && AllZero(m.GoalMarks[t])) m.GoalMarks[t][Int(0, 10)] = static_cast<Byte>(Int(1, 4));

        FilterSwitches& sw = m.Switches;
        // Each group switch is drawn on its own; the payout switch comes on slightly more often.
        sw.Letter = Chance(0.4), sw.Goal = Chance(0.4), sw.Team = Chance(0.4), sw.Match = Chance(0.4);
        sw.Group = Chance(0.4), sw.Result = Chance(0.4), sw.Digit = Chance(0.4), sw.Payout = Chance(0.5);

        // Up to two conditions of each kind go into random slots of 20, and 15% of them stay
        // inactive so that switched-off slots are covered too.
        for (int k = Int(0, 2); k > 0; --k) {
            const int c = Int(1, 20);
            m.LetterConditionActive[c] = Chance(0.85) ? 1 : 0;
            for (int t = 1; t <= TeamCount; ++t)
                for (int l = 1; l <= 4; ++l) m.LetterConditionMarks[c][t][l] = Chance(0.4);
            for (int n = 0; n <= 9; ++n) m.LetterConditionCounts[c][n] = Chance(0.2);
        }
        for (int k = Int(0, 2); k > 0; --k) {
            const int c = Int(1, 20);
            m.GoalConditionActive[c] = Chance(0.85) ? 1 : 0;
            for (int t = 1; t <= TeamCount; ++t)
                for (int g = 0; g <= GoalF; ++g) m.GoalConditionMarks[c][t][g] = Chance(0.3);
            for (int n = 0; n <= 8; ++n) m.GoalConditionCounts[c][n] = Chance(0.2);
        }
        for (int k = Int(0, 2); k > 0; --k) {
            const int c = Int(1, 20);
            m.TeamConditionActive[c] = Chance(0.85) ? 1 : 0;
            for (int t = 1; t <= TeamCount; ++t) m.TeamConditionTeams[c][t] = Chance(0.5);
            m.TeamConditionGoalsMin[c] = Int(0, 6);
            m.TeamConditionGoalsMax[c] = Int(2, 10);
            for (int n = 0; n <= 8; ++n) m.TeamConditionCounts[c][n] = Chance(0.2);
            // Total and spread bounds are set only half the time and otherwise keep their
            // defaults.
            if (Chance(0.5)) m.TeamConditionTotalMin[c] = Int(0, 12), m.TeamConditionTotalMax[c] = Int(5, 40);
            if (Chance(0.5)) m.TeamConditionSpreadMin[c] = Int(-10, 4), m.TeamConditionSpreadMax[c] = Int(0, 10);
        }
        for (int k = Int(0, 2); k > 0; --k) {
            const int c = Int(1, 20);
            m.MatchConditionActive[c] = Chance(0.85) ? 1 : 0;
            for (int mm = 1; mm <= MaxMatches; ++mm) m.MatchConditionMatches[c][mm] = Chance(0.6);
            m.MatchConditionGoalsMin[c] = Int(0, 8);
            m.MatchConditionGoalsMax[c] = Int(2, 20);
            for (int n = 0; n <= 4; ++n) m.MatchConditionGoalsCounts[c][n] = Chance(0.25);
            if (Chance(0.5)) m.MatchConditionTotalMin[c] = Int(0, 15), m.MatchConditionTotalMax[c] = Int(5, 50);
            m.MatchConditionDiffMin[c] = Int(0, 4);
            m.MatchConditionDiffMax[c] = Int(0, 10);
            for (int n = 0; n <= 4; ++n) m.MatchConditionDiffCounts[c][n] = Chance(0.25);
        }
        // Group marks are set 70% of the time, and each count from 0 to 4 is forbidden with chance
        // 0.2.
        if (Chance(0.7)) {
            for (int mm = 1; mm <= MaxMatches; ++mm) {
                for (int s = 1; s <= 3; ++s) m.GroupSignMarks[mm][s] = Chance(0.3);
                for (int g = 0; g <= 20; ++g) m.GroupGoalSumMarks[mm][g] = Chance(0.2);
                for (int d = 0; d <= 10; ++d) m.GroupGoalDiffMarks[mm][d] = Chance(0.2);
            }
            for (int n = 0; n <= 4; ++n) {
                m.GroupSignCountAllowed[n] = !Chance(0.2);
                m.GroupGoalSumCountAllowed[n] = !Chance(0.2);
                m.GroupGoalDiffCountAllowed[n] = !Chance(0.2);
            }
        }

        // Each quick table is redrawn 30% of the time, forbidding a few entries per match, letter
        // or sign kind.
        if (Chance(0.3))
            for (int mm = 1; mm <= MaxMatches; ++mm)
                for (int s = 1; s <= 3; ++s) m.MatchSignAllowed[mm][s] = !Chance(0.2);
        if (Chance(0.3))
            for (int mm = 1; mm <= MaxMatches; ++mm)
                for (int g = 0; g <= 20; ++g) m.MatchGoalsAllowed[mm][g] = !Chance(0.15);
        if (Chance(0.3))
            for (int mm = 1; mm <= MaxMatches; ++mm)
                for (int d = 0; d <= 10; ++d) m.MatchDiffAllowed[mm][d] = !Chance(0.15);
        if (Chance(0.3))
            for (int l = 1; l <= 4; ++l)
                for (int n = 0; n <= 8; ++n) m.LetterCountAllowed[l][n] = !Chance(0.15);
        if (Chance(0.3))
            for (int kind = 1; kind <= 3; ++kind)
                for (int n = 0; n <= 4; ++n) m.SignCountAllowed[kind][n] = !Chance(0.2);

        // Limit texts range past both ends, from -2 to 10 x teams + 3, and are sometimes not a
        // number, so both clamping and keeping are exercised; otherwise the limits may be set
        // directly.
        if (Chance(0.3)) {
            GoalLimitTexts texts;
            for (std::string& text : texts) text = Chance(0.15) ? "x" : std::to_string(Int(-2, 10 * teams + 3));
            m.LimitTexts = texts;
        } else if (Chance(0.3)) {
            m.TotalGoalsMin = static_cast<Byte>(Int(0, 3 * teams));
            // The maximum is drawn from the minimum upward, so the total limits never cross.
            m.TotalGoalsMax = static_cast<Byte>(Int(m.TotalGoalsMin, 10 * teams));
            m.HomeGoalsMin = static_cast<Byte>(Int(0, 2 * matches));
            m.AwayGoalsMax = static_cast<Byte>(Int(2, 10 * matches));
        }

        // Result conditions use slots 1 to 100 and result codes 1 to 121.
        for (int k = Int(0, 3); k > 0; --k) {
            const int c = Int(1, 100);
            for (int r = 1; r <= 121; ++r) m.AnyMatchResultMarks[c][r] = Chance(0.15);
            for (int n = 0; n <= 4; ++n) m.AnyMatchResultCounts[c][n] = Chance(0.3);
        }
        for (int k = Int(0, 3); k > 0; --k) {
            const int c = Int(1, 100);
            for (int mm = 1; mm <= MaxMatches; ++mm)
                for (int r = 1; r <= 121; ++r) m.PerMatchResultMarks[mm][c][r] = Chance(0.15);
            for (int n = 0; n <= 4; ++n) m.PerMatchResultCounts[c][n] = Chance(0.3);
        }

        // Up to three goal-digit patterns get a state of 1 to 3, in any of 22 slots.
        for (int k = Int(0, 3); k > 0; --k) m.DigitPatterns[Int(0, 21)] = Int(1, 3);

        // About 15% zero shares and 5% shares above 100 make the payout filter meet both edge
        // cases alongside ordinary shares.
        for (int t = 1; t <= TeamCount; ++t)
            for (int g = 0; g <= GoalF; ++g)
                m.PublicDistribution[t][g] =
                    static_cast<Byte>(Chance(0.15) ? 0 : (Chance(0.05) ? Int(101, 255) : Int(1, 60)));
        PickPayoutBounds(m);
    }

private:
    // Bounds near the estimate of some candidate, so that rows fall on
    // both sides of them and sometimes exactly on them.
    void PickPayoutBounds(SystemModel& m) {
        // Picks one goal per live team at random and divides PayoutNumerator by the product of
        // their effective shares, giving one candidate's estimate.
        const int teams = 2 * m.MatchCount;
        std::uint64_t product = 1;
        for (int t = 1; t <= teams; ++t)
            product *= static_cast<std::uint64_t>(EffectiveShare(m.PublicDistribution[t][Int(0, 10)]));
        const std::int64_t estimate = PayoutNumerator(m.MatchCount) / static_cast<std::int64_t>(product);
        const auto near = [&](std::int64_t e) {
            // Moves the estimate by -1, 0 or +1 steps, each step either 1 or a quarter of it (at
            // least 1), then clamps to 0 to 2,000,000,000; e = 400 can give 399, 400, 401, 300 or
            // 500.
            const std::int64_t v = e + Int(-1, 1) * (Chance(0.5) ? 1 : std::max<std::int64_t>(1, e / 4));
            return static_cast<Integer>(std::clamp<std::int64_t>(v, 0, 2000000000));
        };
        // Five equally likely outcomes: minimum only, maximum only, both bounds around half and
        // double, a maximum of 100,000,000, or no bound.
        switch (Int(0, 4)) {
        case 0: m.PayoutMin = near(estimate); break;
        case 1: m.PayoutMax = near(estimate); break;
        case 2: m.PayoutMin = near(estimate / 2), m.PayoutMax = near(estimate * 2); break;
        case 3: m.PayoutMax = 100000000; break;  // with minimum 0: treated as off
        default: break;
        }
    }
    template <typename T>
    static bool AllZero(const T& t) {
        for (auto v : t)
            if (v != 0) return false;
        return true;
    }
    // Both ends are inclusive: Int(1, 4) gives 1, 2, 3 or 4.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // The range is half-open, so hi itself is never drawn.
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::mt19937 rng_;
};

// 900 fixtures, every third with three matches and the rest with two; rows, frequencies, shares
// after zero raising and messages must match exactly.
TEST(RowComputation, PrunedSearchFindsWhatThePlainWalkFinds) {
    auto model = CreateModel();
    int withRows = 0, withoutRows = 0, raisedWithoutRows = 0;
    for (unsigned fixture = 0; fixture < 900; ++fixture) {
        SystemModel& m = *model;
        RecordingHost host;
        FixtureMaker(fixture).Make(m, fixture % 3 == 0 ? 3 : 2);
        // Any zero share counts, in play or not, since raising reaches teams out of play as well.
        bool hadZero = false;
        for (const auto& team : m.PublicDistribution)
            for (Byte share : team) hadZero = hadZero || share == 0;

        const auto [walk, fast] = RunBoth(m, host);
        ASSERT_EQ(walk.Rows.size(), fast.Rows.size()) << "fixture " << fixture;
        ASSERT_TRUE(walk.Rows == fast.Rows) << "fixture " << fixture;
        ASSERT_TRUE(walk.Frequency == fast.Frequency) << "fixture " << fixture;
        ASSERT_TRUE(walk.Shares == fast.Shares) << "fixture " << fixture;
        ASSERT_TRUE(walk.Messages == fast.Messages) << "fixture " << fixture;

        if (!fast.Rows.empty())
            ++withRows;
        else
            ++withoutRows;
        bool zeroLeft = false;
        for (const auto& team : fast.Shares)
            for (Byte share : team) zeroLeft = zeroLeft || share == 0;
        // A fixture with no rows whose zeros were still raised had rows that passed the goal-digit
        // group but failed the payout.
        if (fast.Rows.empty() && hadZero && !zeroLeft) ++raisedWithoutRows;
    }
    // The fixtures must exercise both outcomes, and the case where rows pass
    // the goal-digit group but not the payout.
    EXPECT_GT(withRows, 200);
    EXPECT_GT(withoutRows, 100);
    EXPECT_GT(raisedWithoutRows, 5);
}

// Four matches bring eight teams: letter and goal counts up to 8, the
// digit patterns of seven and eight equal goals, and payout products of
// eight shares. Fewer marks per team keep the plain walk short.
TEST(RowComputation, PrunedSearchFindsWhatThePlainWalkFindsWithFourMatches) {
    auto model = CreateModel();
    int withRows = 0;
    // Seeds 5000 to 6499 keep these fixtures apart from the two- and three-match ones.
    for (unsigned fixture = 5000; fixture < 6500; ++fixture) {
        SystemModel& m = *model;
        RecordingHost host;
        FixtureMaker(fixture).Make(m, 4);
        const auto [walk, fast] = RunBoth(m, host);
        ASSERT_TRUE(walk.Rows == fast.Rows) << "fixture " << fixture;
        ASSERT_TRUE(walk.Frequency == fast.Frequency) << "fixture " << fixture;
        ASSERT_TRUE(walk.Shares == fast.Shares) << "fixture " << fixture;
        ASSERT_TRUE(walk.Messages == fast.Messages) << "fixture " << fixture;
        if (!fast.Rows.empty()) ++withRows;
    }
    EXPECT_GT(withRows, 300);  // the fixtures must not all come out empty
}

}  // namespace
}  // namespace vindra
