// The match-condition editor driven through its own controls: the rows that
// "Beräkna rader" keeps, the spin edits' ranges, what an activation redraws,
// the matches out of play, and where its help window goes.
#include <functional>

#include "conditions/EditorFixture.h"
#include "conditions/InfoMatchvillkor.h"
#include "conditions/Matchvlk.h"
#include "coordination/EngineResults.h"

using namespace vindra;
using namespace vindra::test;

namespace {

// E() returns the match-condition editor held by the context that SetUp filled.
struct MatchEditor : EditorTest {
    TMatchvillkorF& E() { return *Ctx.MatchvillkorF; }
};

// One parameterised case: its name for traces and PrintTo, the clicks and entries made on the
// opened editor, and the row count expected from "Beräkna rader".
struct MatchRowCase {
    const char* What;
    std::function<void(Form&)> SetUp;
    int Rows;  // counted by hand over 11^4 rows
};
void PrintTo(const MatchRowCase& c, std::ostream* os) { *os << c.What; }

// Match 1 with at most 2 goals has the 6 listed results, times 121 for match 2. A total of at most
// 1 over both matches keeps 0-0 0-0 plus four rows with one goal, with no count cell clicked. A
// draw is 11 of 121 results. Exactly one draw, with counts 0 and 2 forbidden, is 2 x 11 x 110.
const MatchRowCase MatchRowCases[] = {
    {"match 1 has at most 2 goals (count 0 forbidden)",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "LV1M1");
         Enter(e, "SE1max", "2");
         Click(e, "L10");
     },
     6 * 121},  // 0-0, 1-0, 0-1, 2-0, 1-1, 0-2
    {"both matches together at most 1 goal",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "LV1M1");
         Click(e, "LV1M2");
         Enter(e, "SEN1max", "1");
     },
     1 + 4},
    {"match 1 a draw (difference 0..0, count 0 forbidden)",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "LV1M1");
         Enter(e, "SEMs1max", "0");
         Click(e, "Lms10");
     },
     11 * 121},
    {"exactly one of the two matches a draw",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "LV1M1");
         Click(e, "LV1M2");
         Enter(e, "SEMs1max", "0");
         Click(e, "Lms10");
         Click(e, "Lms12");
     },
     2 * 11 * 110},
    {"slot 3 in block 3: match 2 with at least 15 goals is forbidden",
     [](Form& e) {
         Click(e, "CBAktiv3");
         Click(e, "LV3M2");
         Enter(e, "SE3min", "15");
         // Results with 15 to 20 goals number 6 + 5 + 4 + 3 + 2 + 1 = 21, since each side scores
         // at most 10; forbidding count 1 drops them for match 2.
         Click(e, "L31");
     },
     121 * (121 - 21)},  // 21 results with 15 to 20 goals
};

struct MatchRows : MatchEditor, ::testing::WithParamInterface<MatchRowCase> {};

TEST_P(MatchRows, BeraknaRaderKeepsTheRowsTheSlotsAllow) {
    const MatchRowCase& c = GetParam();
    SCOPED_TRACE(c.What);
    MarkTwoFullMatches();
    Open(E());
    c.SetUp(E());
    Click(E().Button13);
    EXPECT_EQ(Model->RowCount, c.Rows);
    EXPECT_EQ(E().LRadredov->Caption(), QString::number(c.Rows) + " rader");
}
INSTANTIATE_TEST_SUITE_P(Cases, MatchRows, ::testing::ValuesIn(MatchRowCases));

// Each spin edit caps at its own bound: goals and the difference minimum at 20, the total at 20 to
// 80, and the difference maximum at 10.
TEST_F(MatchEditor, SpinEditsHoldTheirOwnRanges) {
    Open(E());
    const struct {
        const char* Spin;
        const char* Typed;
        int Stored;
        Integer& (*Entry)(SystemModel&);
    } cases[] = {
        {"SE3max", "30", 20, [](SystemModel& m) -> Integer& { return m.MatchConditionGoalsMax[3]; }},
        {"SEN1min", "30", 20, [](SystemModel& m) -> Integer& { return m.MatchConditionTotalMin[1]; }},
        {"SEN1max", "90", 80, [](SystemModel& m) -> Integer& { return m.MatchConditionTotalMax[1]; }},
        {"SEMs1min", "25", 20, [](SystemModel& m) -> Integer& { return m.MatchConditionDiffMin[1]; }},
        {"SEMs1max", "25", 10, [](SystemModel& m) -> Integer& { return m.MatchConditionDiffMax[1]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Spin);
        SpinEdit* s = Find<SpinEdit>(E(), c.Spin);
        // While the field is still being edited, the typed text stays shown but the model already
        // holds the clamped value; leaving the field writes the bound back into the text.
        Type(s, c.Typed);
        EXPECT_EQ(s->Text(), c.Typed) << "the typed number stands";
        EXPECT_EQ(c.Entry(*Model), c.Stored) << "the slot holds the bound at once";
        Leave(s);
        EXPECT_EQ(c.Entry(*Model), c.Stored);
        EXPECT_EQ(s->Text(), QString::number(c.Stored));
    }
}

TEST_F(MatchEditor, ActivationRedrawsTheGoalIntervalsAndCountsThreeToZeroOnly) {
    Open(E());
    // At scroll position 6, block 1 shows slot 6, so SE1min writes the minimum of slot 6.
    E().ScrollBar1->SetPosition(6);
    Enter(E(), "SE1min", "3");
    EXPECT_EQ(Model->MatchConditionGoalsMin[6], 3);
    // Back from the help window: the intervals of slots 6 to 10 stand.
    Click(E(), "Button2");
    // Closing the help window and activating the editor again must not reset the intervals it
    // shows.
    Ctx.InfoMatchvillkorF->Button1->Click();
    E().Activate();
    EXPECT_EQ(E().SEmin[1]->Text(), "3");
    EXPECT_EQ(Model->MatchConditionGoalsMin[6], 3);

    // Tables changed behind the editor's back (as a load does): activation
    // shows the goal interval and the goal counts 0 to 3, nothing else.
    Model->MatchConditionGoalsMax[7] = 12;
    Model->MatchConditionTotalMax[7] = 40;
    for (int n = 0; n <= 4; ++n) Model->MatchConditionGoalsCounts[7][n] = 1;
    Model->MatchConditionDiffCounts[7][0] = 1;
    E().Activate();
    EXPECT_EQ(E().SEmax[2]->Text(), "12");
    // The total maximum of slot 7 was set to 40 but still shows 80, because activation does not
    // redraw totals; likewise count 4 and the difference count stay lime.
    EXPECT_EQ(E().SENmax[2]->Text(), "80");
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(E().L[2][n]->Color(), colors::Red) << n;
    EXPECT_EQ(E().L[2][4]->Color(), colors::Lime);
    EXPECT_EQ(E().Lms[2][0]->Color(), colors::Lime);
}

TEST_F(MatchEditor, MatchesOutOfPlayTakeNoClicksButKeepTheirState) {
    Open(E());
    // Marks match 4 in block 2 and forbids its difference count 4 while all four matches are in
    // play.
    Click(E(), "LV2M4");
    Click(E(), "Lms24");
    for (int matches : {2, 3, 4}) {
        SCOPED_TRACE(matches);
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, matches));
        E().Activate();
        for (int k = 1; k <= 5; ++k)
            for (int m = 1; m <= MaxMatches; ++m) {
                const bool inPlay = m <= matches;
                EXPECT_EQ(E().LV[k][m]->isEnabled(), inPlay) << k << m;
                EXPECT_EQ(E().L[k][m]->isEnabled(), inPlay) << k << m;
                EXPECT_EQ(E().Lms[k][m]->isEnabled(), inPlay) << k << m;
            }
        // Switching the match count disables the out-of-play labels but keeps both the colour and
        // the model entries.
        EXPECT_EQ(E().LV[2][4]->Color(), colors::Aqua);
        EXPECT_EQ(Model->MatchConditionMatches[2][4], 1);
        EXPECT_EQ(Model->MatchConditionDiffCounts[2][4], 1);
    }
    ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
    E().Activate();
    Click(E(), "LV2M4");
    EXPECT_EQ(Model->MatchConditionMatches[2][4], 1) << "a disabled label takes no click";
}

TEST_F(MatchEditor, TheHelpWindowMovesBesideTheEditorOnEveryActivation) {
    Open(E());
    TInfoMatchvillkorF& help = *Ctx.InfoMatchvillkorF;
    for (const QPoint at : {QPoint(120, 80), QPoint(200, 40)}) {
        SCOPED_TRACE(at.x());
        MoveWindow(E(), at);
        // The help window is opened only once; the second pass checks that a later activation
        // moves the already open window beside the moved editor.
        if (!help.isVisible()) Click(E(), "Button2");
        EXPECT_TRUE(help.isVisible());
        help.Activate();
        // The help frame must lie at the editor's frame corner plus 350, 150, for both editor
        // positions.
        EXPECT_TRUE(FrameLiesAt(help, E(), QPoint(350, 150)));
    }
}

}  // namespace
