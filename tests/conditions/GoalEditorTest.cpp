// The goal-condition editor driven through its own controls: the rows that
// "Beräkna rader" keeps, clicks that go by the colour shown and discard the
// rows, and the cells of matches out of play.
#include <functional>

#include "conditions/EditorFixture.h"
#include "conditions/Malvillkor.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"

using namespace vindra;
using namespace vindra::test;

namespace {

// Every test reaches the goal-condition editor through E(), which reads it from the context that
// SetUp filled by creating every window, so the editor exists before any test opens it.
struct GoalEditor : EditorTest {
    TMalvillkorF& E() { return *Ctx.MalvillkorF; }
};

// One row of the parameterised table: What names the case in traces and through PrintTo, SetUp
// clicks the slot's controls on the opened editor, and Rows is the count that "Beräkna rader" must
// leave.
struct GoalRowCase {
    const char* What;
    std::function<void(Form&)> SetUp;
    int Rows;  // counted by hand over 11^4 rows
};
void PrintTo(const GoalRowCase& c, std::ostream* os) { *os << c.What; }

// With four teams of 11 goal values each there are 11^4 = 14641 rows. Marking team 1's goal 0 and
// forbidding count 0 keeps only rows where team 1 scores 0, 1 x 11^3 = 1331. "Some team" drops the
// 10^4 rows where no team scores 0. Count 1 forbidden on teams 3 and 4 keeps both at goal 10 (1 x
// 1 x 121) or neither (10 x 10 x 121).
const GoalRowCase GoalRowCases[] = {
    {"team 1 scores 0 (count 0 forbidden)",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "M110");
         Click(e, "L10");
     },
     11 * 11 * 11},
    {"some team scores 0",
     [](Form& e) {
         Click(e, "CBAktiv1");
         for (const char* c : {"M110", "M120", "M130", "M140"}) Click(e, c);
         Click(e, "L10");
     },
     14641 - 10 * 10 * 10 * 10},
    {"both or neither of teams 3 and 4 score F (count 1 forbidden)",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "M1310");
         Click(e, "M1410");
         Click(e, "L11");
     },
     121 + 100 * 121},
    {"a cell clicked twice is unmarked again",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "M110");
         // The second click on the same cell cancels the first, so the result equals the first
         // case.
         Click(e, "M111");
         Click(e, "M111");
         Click(e, "L10");
     },
     11 * 11 * 11},
    {"slot 20 in block 5 at position 16: team 2 not 1",
     [](Form& e) {
         // At scroll position 16, block 5 shows slot 20 (16 + 4), as the case name says;
         // forbidding count 1 on team 2's goal 1 keeps 10 x 11^3 rows.
         Find<ScrollBar>(e, "ScrollBar1")->SetPosition(16);
         Click(e, "CBAktiv5");
         Click(e, "M521");
         Click(e, "L51");
     },
     10 * 11 * 11 * 11},
};

struct GoalRows : GoalEditor, ::testing::WithParamInterface<GoalRowCase> {};

TEST_P(GoalRows, BeraknaRaderKeepsTheRowsTheSlotsAllow) {
    const GoalRowCase& c = GetParam();
    SCOPED_TRACE(c.What);
    // Marking every goal of all four teams lets every one of the 14641 rows through, so only the
    // editor's slot filters the count.
    MarkTwoFullMatches();
    Open(E());
    c.SetUp(E());
    Click(E().Button13);
    EXPECT_EQ(Model->RowCount, c.Rows);
    EXPECT_EQ(E().LRadredov->Caption(), QString::number(c.Rows) + " rader");
}
INSTANTIATE_TEST_SUITE_P(Cases, GoalRows, ::testing::ValuesIn(GoalRowCases));

TEST_F(GoalEditor, ACellClickAfterAComputationDiscardsTheRows) {
    MarkTwoFullMatches();
    Open(E());
    Click(E(), "CBAktiv1");
    Click(E(), "M110");
    Click(E().Button13);
    // Only a mark is set and no count is forbidden yet, so every row passes.
    ASSERT_EQ(Model->RowCount, 14641);
    for (const char* cell : {"L10", "M120"}) {
        SCOPED_TRACE(cell);
        // Each pass computes again because the click in the previous pass emptied the rows.
        Click(E().Button13);
        ASSERT_GT(Model->RowCount, 0);
        Click(E(), cell);
        // The rows on screen would no longer meet the conditions shown.
        EXPECT_EQ(Model->RowCount, 0);
        EXPECT_EQ(Model->RowsComputed, 0);
        EXPECT_EQ(E().LRadredov->Caption(), "0 rader");
        EXPECT_EQ(W->LSystem->Caption(), "0 rader");
    }
}

TEST_F(GoalEditor, AClickGoesByTheColourTheCellShows) {
    Open(E());
    // Entries changed behind the cells' back: a click reads the colour.
    Model->GoalConditionMarks[1][1][0] = 1;
    Model->GoalConditionCounts[1][0] = 1;
    Click(E(), "M110");
    Click(E(), "L10");
    EXPECT_EQ(E().M[1][1][0]->Color(), colors::Aqua);
    EXPECT_EQ(Model->GoalConditionMarks[1][1][0], 1);
    EXPECT_EQ(E().L[1][0]->Color(), colors::Red);
    EXPECT_EQ(Model->GoalConditionCounts[1][0], 1);

    // A value a file may hold shows as marked and forbidden; a click clears it.
    Model->GoalConditionMarks[1][2][5] = 7;
    Model->GoalConditionCounts[1][3] = 7;
    E().ShowGoalConditions();
    EXPECT_EQ(E().M[1][2][5]->Color(), colors::Aqua);
    EXPECT_EQ(E().L[1][3]->Color(), colors::Red);
    Click(E(), "M125");
    Click(E(), "L13");
    EXPECT_EQ(Model->GoalConditionMarks[1][2][5], 0);
    EXPECT_EQ(Model->GoalConditionCounts[1][3], 0);
}

TEST_F(GoalEditor, CellsOfMatchesOutOfPlayTakeNoClicksButKeepTheirState) {
    Open(E());
    // This mark is set while all four matches are in play, so team 7's cell still takes the click.
    Click(E(), "M473");  // block 4, team 7, goal 3
    for (int matches : {2, 3, 4}) {
        SCOPED_TRACE(matches);
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, matches));
        E().Activate();
        for (int k = 1; k <= 5; ++k)
            for (int t = 1; t <= TeamCount; ++t) {
                // Each match has two teams, so with 3 matches teams 1 to 6 are in play.
                const bool inPlay = t <= 2 * matches;
                for (int g = 0; g <= GoalF; ++g) EXPECT_EQ(E().M[k][t][g]->isEnabled(), inPlay) << k << t << g;
                EXPECT_EQ(E().L[k][t]->isEnabled(), inPlay) << k << t;
            }
        EXPECT_EQ(E().M[4][7][3]->Color(), colors::Aqua);
    }
    ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 3));
    E().Activate();
    // With 3 matches team 7 is out of play, so the click is ignored and the mark stays 1 instead
    // of toggling to 0.
    Click(E(), "M473");
    EXPECT_EQ(Model->GoalConditionMarks[4][7][3], 1);
}

}  // namespace
