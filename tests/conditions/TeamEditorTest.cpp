// The team-condition editor driven through its own controls: the rows that
// "Beräkna rader" keeps, the spin edits' typing rules, the team names taken
// from the main window's match labels and the teams out of play.
#include <functional>

#include "conditions/EditorFixture.h"
#include "conditions/Lagvillkor.h"
#include "coordination/EngineResults.h"
#include "support/Patience.h"

using namespace vindra;

namespace {

struct TeamEditor : test::EditorTest {
    TLagvillkorF& E() { return *Ctx.LagvillkorF; }
};

struct TeamRowCase {
    const char* What;
    std::function<void(Form&)> SetUp;
    int Rows;  // counted by hand over 11^4 rows
};
void PrintTo(const TeamRowCase& c, std::ostream* os) { *os << c.What; }

using namespace vindra::test;

const TeamRowCase TeamRowCases[] = {
    {"team 1 scores 0 to 2 (count 0 forbidden)",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "L11");
         Enter(e, "SE1max", "2");
         Click(e, "L1n0");
     },
     3 * 11 * 11 * 11},
    {"teams 1 and 2 score at most 3 together",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "L11");
         Click(e, "L12");
         Enter(e, "T1max", "3");
     },
     10 * 121},  // 10 pairs with a sum of 0..3
    {"teams 1 and 3 score alike (spread at most 0)",
     [](Form& e) {
         Click(e, "CBAktiv1");
         Click(e, "L11");
         Click(e, "L13");
         Enter(e, "SEmsmax1", "0");
     },
     11 * 121},
    {"some team of four without a goal",
     [](Form& e) {
         Click(e, "CBAktiv1");
         for (const char* n : {"L11", "L12", "L13", "L14"}) Click(e, n);
         Enter(e, "SE1max", "0");
         Click(e, "L1n0");
     },
     14641 - 10 * 10 * 10 * 10},
    {"slot 7 in block 2 at position 6: team 1 not at 9 or F",
     [](Form& e) {
         Find<ScrollBar>(e, "ScrollBar1")->SetPosition(6);
         Click(e, "CBAktiv2");
         Click(e, "L21");
         Enter(e, "SE2min", "9");
         Click(e, "L2n1");
     },
     9 * 11 * 11 * 11},
    {"a slot whose box is not ticked rejects nothing",
     [](Form& e) {
         Click(e, "L11");
         Click(e, "L1n0");
     },
     14641},
};

struct TeamRows : TeamEditor, ::testing::WithParamInterface<TeamRowCase> {};

TEST_P(TeamRows, BeraknaRaderKeepsTheRowsTheSlotsAllow) {
    const TeamRowCase& c = GetParam();
    SCOPED_TRACE(c.What);
    MarkTwoFullMatches();
    Open(E());
    c.SetUp(E());
    Click(E().Button13);
    EXPECT_EQ(Model->RowCount, c.Rows);
    EXPECT_EQ(E().LRadredov->Caption(), QString::number(c.Rows) + " rader");
    EXPECT_TRUE(E().isVisible()) << "the editor stays open";
}
INSTANTIATE_TEST_SUITE_P(Cases, TeamRows, ::testing::ValuesIn(TeamRowCases));

TEST_F(TeamEditor, TypedValuesStandUntilTheFieldIsLeftThenTheBound) {
    Open(E());
    const struct {
        const char* Spin;
        const char* Typed;
        int WhileTyping, AfterLeaving;
        Integer& (*Entry)(SystemModel&);  // slot 1 or 2 as the block shows
    } cases[] = {
        // The typed number stands in the field; the slot holds the bound at once.
        {"SE2max", "25", 10, 10, [](SystemModel& m) -> Integer& { return m.TeamConditionGoalsMax[2]; }},
        {"T1min", "75", 60, 60, [](SystemModel& m) -> Integer& { return m.TeamConditionTotalMin[1]; }},
        {"T1max", "95", 80, 80, [](SystemModel& m) -> Integer& { return m.TeamConditionTotalMax[1]; }},
        {"SEmsmin1", "61", 60, 60, [](SystemModel& m) -> Integer& { return m.TeamConditionSpreadMin[1]; }},
        {"SEmsmax1", "11", 10, 10, [](SystemModel& m) -> Integer& { return m.TeamConditionSpreadMax[1]; }},
        {"T1max", "", 0, 0, [](SystemModel& m) -> Integer& { return m.TeamConditionTotalMax[1]; }},
        {"SE1max", "x", 0, 0, [](SystemModel& m) -> Integer& { return m.TeamConditionGoalsMax[1]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Spin + std::string(" <- '") + c.Typed + "'");
        SpinEdit* s = Find<SpinEdit>(E(), c.Spin);
        PretendRows();
        Type(s, c.Typed);
        EXPECT_EQ(c.Entry(*Model), c.WhileTyping);
        EXPECT_EQ(Model->RowCount, 0) << "an edit discards the rows";
        Leave(s);
        EXPECT_EQ(c.Entry(*Model), c.AfterLeaving);
        EXPECT_EQ(s->Text(),
                  c.Typed[0] == '\0' || c.Typed[0] == 'x' ? QString(c.Typed) : QString::number(c.AfterLeaving));
    }
}

TEST_F(TeamEditor, AClickOnTheScrollBarLeavesATypedCountFirst) {
    Open(E());
    ASSERT_TRUE(vindra::test::WaitUntilActive(E()));
    SpinEdit* goalsMin = Find<SpinEdit>(E(), "SE1min");  // "Antal mål" of slot 1, 0..10
    QTest::mouseClick(goalsMin->LineEdit(), Qt::LeftButton);
    goalsMin->LineEdit()->selectAll();
    QTest::keyClicks(goalsMin->LineEdit(), "12");
    EXPECT_EQ(Model->TeamConditionGoalsMin[1], 10) << "the slot never holds a number out of range";
    // The right arrow of the scroll bar, clicked as the player does.
    ScrollBar* bar = Find<ScrollBar>(E(), "ScrollBar1");
    const QPoint arrow = bar->mapTo(&E(), QPoint(bar->width() - 4, bar->height() / 2));
    QTest::mouseClick(E().windowHandle(), Qt::LeftButton, {}, arrow);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->Position(), 2);
    EXPECT_EQ(Model->TeamConditionGoalsMin[1], 10);
    bar->SetPosition(1);
    EXPECT_EQ(goalsMin->Text(), "10");
}

TEST_F(TeamEditor, TeamNamesComeFromTheMatchLabelsOnEveryActivation) {
    const struct {
        int Match;
        const char* Caption;
        const char* Home;
        const char* Away;
    } cases[] = {
        {1, "Match 1", "Hemmalag 1", "Bortalag 1"},
        {3, "Match 3", "Hemmalag 3", "Bortalag 3"},
        {2, "AIK - Hammarby", "AIK", " - Hammarby"},
        {4, "Malmö FF - IFK Göteborg", "Malmö FF", " - IFK Göteborg"},
        {1, "Match 2", "", "Match 2"},    // not its own number: no "-", so all goes away
        {2, "Hammarby", "", "Hammarby"},  // no "-"
        {3, "A-B", "", "A-B"},            // the "-" second: no home name
        {4, "AB-C", "A", "B-C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        W->ShowMatchName(c.Match, QString::fromUtf8(c.Caption));  // as the draw choice names it
        Open(E());
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(E().L[k][2 * c.Match - 1]->Caption(), QString::fromUtf8(c.Home)) << k;
            EXPECT_EQ(E().L[k][2 * c.Match]->Caption(), QString::fromUtf8(c.Away)) << k;
        }
        EXPECT_EQ(E().L1[2 * c.Match - 1], E().L[1][2 * c.Match - 1]);
    }
}

TEST_F(TeamEditor, TeamsOutOfPlayTakeNoClicksButKeepTheirState) {
    // Slot 1 marks team 7 and forbids count 7, then the matches go down.
    Open(E());
    Click(E(), "L17");
    Click(E(), "L1n7");
    for (int matches : {2, 3, 4}) {
        SCOPED_TRACE(matches);
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, matches));
        Open(E());
        for (int k = 1; k <= 5; ++k)
            for (int t = 1; t <= TeamCount; ++t) {
                const bool inPlay = t <= 2 * matches;
                EXPECT_EQ(E().L[k][t]->isEnabled(), inPlay) << k << t;
                EXPECT_EQ(E().Ln[k][t]->isEnabled(), inPlay) << k << t;
                EXPECT_TRUE(E().Ln[k][0]->isEnabled());
            }
        Click(E(), "L17");
        Click(E(), "L1n7");
        const bool clicked = matches == 4;
        EXPECT_EQ(Model->TeamConditionTeams[1][7], clicked ? 0 : 1);
        EXPECT_EQ(Model->TeamConditionCounts[1][7], clicked ? 0 : 1);
        EXPECT_EQ(E().L[1][7]->Color(), clicked ? colors::White : colors::Aqua);
        EXPECT_EQ(E().Ln[1][7]->Color(), clicked ? colors::Lime : colors::Red);
    }
}

}  // namespace

namespace {

TEST_F(TeamEditor, ARedrawShowsAValueOutOfRangeAsItsBoundAndStoresIt) {
    Open(E());
    Enter(E(), "SE2max", "4");
    Enter(E(), "T2min", "5");
    // Values only a file can give: shown as the bound, and where that
    // changes the text the spin edit's handler stores the bound.
    Model->TeamConditionGoalsMax[2] = 15;
    Model->TeamConditionTotalMin[2] = -3;
    Model->TeamConditionActive[2] = 2;  // not exactly 1: not active
    PretendRows();
    E().ShowTeamConditions();
    EXPECT_EQ(E().SEmax[2]->Text(), "10");
    EXPECT_EQ(Model->TeamConditionGoalsMax[2], 10);
    EXPECT_EQ(E().Tmin[2]->Text(), "0");
    EXPECT_EQ(Model->TeamConditionTotalMin[2], 0);
    EXPECT_EQ(Model->RowCount, 0);
    EXPECT_FALSE(E().CBAktiv[2]->isChecked());
    EXPECT_EQ(E().LAntallagvillkor->Caption(), "0 aktiva villkor");

    // A bound the spin edit shows already: nothing runs, the rows stay and
    // the slot keeps its value.
    Model->TeamConditionGoalsMax[2] = 15;
    PretendRows();
    E().ShowTeamConditions();
    EXPECT_EQ(Model->RowCount, 5);
    EXPECT_EQ(Model->TeamConditionGoalsMax[2], 15);
}

}  // namespace
