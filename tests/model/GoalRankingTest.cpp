/*
 * Tests how the row engine marks a team's goals with the letters A to D: single clicks, ranges
 * set, cleared or toggled, teams outside the current match count, and the routines that clear or
 * show every mark. Each test builds a model with CreateModel, calls InitializeVariables again
 * before each table case, and drives the engine through RecordingHost's wrappers. Those wrappers
 * turn each returned change into recorded paints, reset counts and count texts. The assertions
 * then compare GoalMarks, RowCount, SystemSaved and FullSystemSize in the model with what the host
 * recorded.
 */
#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "model/RowEngine.h"

namespace vindra {
namespace {

using testing::RecordingHost;
using LetterPaint = RecordingHost::LetterPaint;
using GoalPaint = RecordingHost::GoalPaint;

// Encodes a click as letter times 100 plus goal before toggling. For example, LetterB on goal 4
// gives a ClickCode of 204 if LetterB is 2, as Letters' mapping of '.ABCD' implies.
void Click(SystemModel& m, RecordingHost& host, int team, int letter, int goal) {
    m.ClickCode = letter * 100 + goal;
    ToggleRankTeam(m, host, team);
}

// Each case clicks one goal of team 1 and checks the mark, the paint calls in their order, and the
// side effects on rows, saving and system size.
TEST(GoalRanking, ToggleOfOneGoal) {
    struct ToggleCase {
        const char* Name;
        int Before, Clicked, After;
        std::vector<LetterPaint> Paints;
    };
    // In "A + B gives B" the old letter is unpainted before the new one is painted, so the order
    // in Paints matters. Goal 10 is the F column.
    const ToggleCase cases[] = {
        {"none + A gives A", NoLetter, LetterA, LetterA, {{1, 3, LetterA, true}}},
        {"A + A gives none", LetterA, LetterA, NoLetter, {{1, 3, LetterA, false}}},
        {"A + B gives B", LetterA, LetterB, LetterB, {{1, 3, LetterA, false}, {1, 3, LetterB, true}}},
        {"none + D on F gives D", NoLetter, LetterD, LetterD, {{1, 10, LetterD, true}}},
    };
    auto model = CreateModel();
    for (const ToggleCase& c : cases) {
        InitializeVariables(*model);
        SystemModel& m = *model;
        // Every other team gets one marked goal, so only team 1's marks change between cases.
        for (int t = 2; t <= 8; ++t) m.GoalMarks[t][0] = LetterA;
        // The clicked goal comes from the first expected paint, which is goal 3 or 10.
        const int goal = c.Paints[0].Goal;
        m.GoalMarks[1][goal] = static_cast<Byte>(c.Before);
        // Goal 7 keeps a C that the click must not touch. This is why the expected size is 1 or 2,
        // not 0 or 1.
        m.GoalMarks[1][7] = LetterC;
        // Non-zero RowCount and SystemSaved values let the test see that the click resets both.
        m.RowCount = 99;
        m.SystemSaved = 1;
        RecordingHost host;
        Click(m, host, 1, c.Clicked, goal);

        EXPECT_EQ(m.GoalMarks[1][goal], c.After) << c.Name;
        EXPECT_EQ(host.LetterPaints, c.Paints) << c.Name;
        // Only the clicked goal's cell is repainted, with the letter it holds afterwards,
        // including NoLetter.
        EXPECT_EQ(host.GoalPaints, (std::vector<GoalPaint>{{1, goal, c.After}})) << c.Name;
        EXPECT_EQ(m.RowCount, 0) << c.Name;  // the rows were reset
        EXPECT_EQ(host.DerivedClears, 1) << c.Name;
        EXPECT_EQ(m.SystemSaved, 0) << c.Name;         // a changed system is unsaved
        const int size = c.After == NoLetter ? 1 : 2;  // goal 7 and maybe this goal
        EXPECT_EQ(m.FullSystemSize, size) << c.Name;
        // Index 2 of a recorded count text is its Ram text, because Record stores Oreduc, System
        // and Ram in that order.
        EXPECT_EQ(host.CountTexts.back()[2], RowCountText(size, true)) << c.Name;
    }
}

// Clicking the same goal cell five times, each time with the code GoalCellClickCode proposes,
// walks A, B, C, D and back to none.
TEST(GoalRanking, FiveGoalCellClicksCycleThroughTheLetters) {
    auto model = CreateModel();
    SystemModel& m = *model;
    RecordingHost host;
    const int expected[5] = {LetterA, LetterB, LetterC, LetterD, NoLetter};
    for (int letter : expected) {
        // The code is asked for again before each click, because it depends on the letter the cell
        // holds now.
        m.ClickCode = GoalCellClickCode(m, 2, 0);
        ToggleRankTeam(m, host, 2);
        EXPECT_EQ(m.GoalMarks[2][0], letter);
    }
    // The letter cells move column by column, the last click only clears D.
    EXPECT_EQ(host.LetterPaints.back(), (LetterPaint{2, 0, LetterD, false}));
    // With D the proposed code is 405, which clears D. With C it is also 405, which moves on to D.
    // An empty cell gives 105, which proposes A.
    m.GoalMarks[2][5] = LetterD;
    EXPECT_EQ(GoalCellClickCode(m, 2, 5), 405);
    m.GoalMarks[2][5] = LetterC;
    EXPECT_EQ(GoalCellClickCode(m, 2, 5), 405);
    m.GoalMarks[2][5] = NoLetter;
    EXPECT_EQ(GoalCellClickCode(m, 2, 5), 105);
}

// The cases show which teams are in play: 2 matches cover teams 1 to 4, 3 matches cover teams 1 to
// 6, and 4 matches cover all 8.
TEST(GoalRanking, TeamsOutOfPlayIgnoreClicks) {
    struct PlayCase {
        int Matches, Team;
        bool Acts;
    };
    const PlayCase cases[] = {
        {2, 4, true}, {2, 5, false}, {2, 6, false}, {2, 8, false}, {3, 5, true},
        {3, 6, true}, {3, 7, false}, {3, 8, false}, {4, 7, true},  {4, 8, true},
    };
    auto model = CreateModel();
    for (const PlayCase& c : cases) {
        InitializeVariables(*model);
        SystemModel& m = *model;
        m.MatchCount = static_cast<Byte>(c.Matches);
        m.RowCount = 5;
        RecordingHost host;
        // All three kinds of change are tried in turn. In play, the later range calls leave goal
        // 4's B alone, because ranges skip goals holding another letter.
        Click(m, host, c.Team, LetterB, 4);
        SetRankTeam(m, host, c.Team, LetterC, 10);
        ToggleRankTeamRange(m, host, c.Team, LetterA, 5);
        if (c.Acts) {
            EXPECT_EQ(m.GoalMarks[c.Team][4], LetterB) << c.Matches << "/" << c.Team;
            EXPECT_EQ(m.GoalMarks[c.Team][10], LetterC) << c.Matches << "/" << c.Team;
            EXPECT_EQ(m.RowCount, 0) << c.Matches << "/" << c.Team;
        } else {
            // An ignored team keeps an all-empty row of marks, the rows are not reset, and nothing
            // is painted.
            EXPECT_EQ(m.GoalMarks[c.Team], (Table<Byte, 0, 10>{})) << c.Matches << "/" << c.Team;
            EXPECT_EQ(m.RowCount, 5) << c.Matches << "/" << c.Team;
            EXPECT_EQ(host.DerivedClears, 0) << c.Matches << "/" << c.Team;
            EXPECT_TRUE(host.LetterPaints.empty() && host.GoalPaints.empty()) << c.Matches << "/" << c.Team;
        }
    }
}

// Letters of one team, goals 0..F, as a string: '.' none, A..D.
std::string Letters(const SystemModel& m, int team) {
    std::string s;
    // The mark's value indexes the string directly, so 0 prints '.' and 1 to 4 print A to D.
    for (int g = 0; g <= GoalF; ++g) s += ".ABCD"[m.GoalMarks[team][g]];
    return s;
}

// Does the reverse of Letters. Each character becomes its index in ".ABCD", and the string needs
// at least GoalF+1 characters.
void SetLetters(SystemModel& m, int team, const std::string& letters) {
    for (int g = 0; g <= GoalF; ++g)
        m.GoalMarks[team][g] = static_cast<Byte>(std::string(".ABCD").find(letters[static_cast<std::size_t>(g)]));
}

// Each case toggles the same range twice. When the letter already appears in goals 0..UpTo, that
// toggle clears it there. Otherwise it fills that range's empty goals. Goals with another letter,
// and goals past UpTo, keep their marks.
TEST(GoalRanking, RangeTogglesTouchOnlyTheirLetterAndRange) {
    struct RangeCase {
        const char* Start;
        int Letter, UpTo;
        const char* AfterFirst;
        const char* AfterSecond;
    };
    const RangeCase cases[] = {
        {"AAB.....A..", LetterA, 5, "..B.....A..", "AABAAA..A.."},
        {".D..C......", LetterC, 5, ".D.........", "CDCCCC....."},
        {"..B........", LetterA, 10, "AABAAAAAAAA", "..B........"},
        {"DDDDDDDDDDD", LetterB, 10, "DDDDDDDDDDD", "DDDDDDDDDDD"},
    };
    auto model = CreateModel();
    for (const RangeCase& c : cases) {
        InitializeVariables(*model);
        SystemModel& m = *model;
        SetLetters(m, 1, c.Start);
        RecordingHost host;
        ToggleRankTeamRange(m, host, 1, c.Letter, c.UpTo);
        EXPECT_EQ(Letters(m, 1), c.AfterFirst) << c.Start;
        ToggleRankTeamRange(m, host, 1, c.Letter, c.UpTo);
        EXPECT_EQ(Letters(m, 1), c.AfterSecond) << c.Start;
    }
}

// Setting A on goals 0..10 fills the nine empty goals and skips goals 1 and 9, which hold B and C.
TEST(GoalRanking, RangeSetVisitsGoalsInOrderAndResetsOncePerChangedGoal) {
    auto model = CreateModel();
    SystemModel& m = *model;
    SetLetters(m, 3, ".B.......C.");
    RecordingHost host;
    SetRankTeam(m, host, 3, LetterA, 10);
    EXPECT_EQ(Letters(m, 3), "ABAAAAAAACA");
    // Nine discarded-row records mean one reset for each changed goal, not one for the whole
    // range.
    EXPECT_EQ(host.DerivedClears, 9);
    std::vector<int> goals;
    for (const GoalPaint& p : host.GoalPaints) goals.push_back(p.Goal);
    EXPECT_EQ(goals, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 10}));
    // The click code is left at letter A on the last goal visited: 1 × 100 + 10 = 110.
    EXPECT_EQ(m.ClickCode, 110);

    // Clearing up to goal 5 removes only A from goals 0..5. The second clear removes the rest and
    // leaves B and C.
    ClearRankTeam(m, host, 3, LetterA, 5);
    EXPECT_EQ(Letters(m, 3), ".B....AAACA");
    ClearRankTeam(m, host, 3, LetterA, 10);
    EXPECT_EQ(Letters(m, 3), ".B.......C.");
}

TEST(GoalRanking, ClearAllRanksAndShowAllRanks) {
    auto model = CreateModel();
    SystemModel& m = *model;
    m.MatchCount = 2;
    m.GoalMarks[1][0] = LetterA;
    // Team 7 is out of play with two matches, yet ShowAllRanks still paints its mark.
    m.GoalMarks[7][10] = LetterD;  // out of play, shown all the same
    m.GoalPoints[4][4] = 50;
    m.RowCount = 3;
    RecordingHost host;
    ShowAllRanks(m, host);
    EXPECT_EQ(host.LetterPaints, (std::vector<LetterPaint>{{1, 0, LetterA, true}, {7, 10, LetterD, true}}));

    host.LetterPaints.clear();
    ClearAllRanks(m, host);
    EXPECT_EQ(m.GoalMarks, TeamGoalGrid<Byte>{});
    EXPECT_EQ(m.GoalPoints, TeamGoalGrid<Byte>{});
    // 88 headings are 8 teams times 11 goals. 352 letter paints are those 88 cells times four
    // letters, all unmarked.
    EXPECT_EQ(host.GoalHeadings, 88);
    ASSERT_EQ(host.LetterPaints.size(), 352u);
    for (const LetterPaint& p : host.LetterPaints) EXPECT_FALSE(p.Marked);
    // ClearAllRanks leaves RowCount and the derived values alone, so the caller must reset the
    // rows itself.
    EXPECT_EQ(m.RowCount, 3);  // no reset: the caller does it
    EXPECT_EQ(host.DerivedClears, 0);
}

}  // namespace
}  // namespace vindra
