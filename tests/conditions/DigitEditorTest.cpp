// The goal-digit editor: its rows and their patterns, the marks it shows,
// the main window's CBNr, and the rows "Beräkna rader" keeps.
#include "conditions/EditorFixture.h"
#include "conditions/Numerologi.h"

using namespace vindra;
using namespace vindra::test;

namespace {

struct DigitEditor : EditorTest {
    TNummer& E() { return *Ctx.Nummer; }
    // "Par, tretal mm" on the main window: ticks CBNr, then opens the editor.
    void OpenFromMainWindow() { Click(W->Button23); }
    QString Marks(int pattern) {
        QString s;
        for (int st = 1; st <= 3; ++st) s += E().State[pattern][st]->Caption().isEmpty() ? "." : "X";
        return s;
    }
};

TEST_F(DigitEditor, EachShownRowSetsItsOwnPattern) {
    const struct {
        const char* Stem;
        const char* Caption;
        int Pattern;
    } rows[] = {
        {"ettpar", "1 par", 1},
        {"tvapar", "2 par", 2},
        {"trepar", "3 par", 3},
        {"fyrapar", "4 par", 4},
        {"entriss", "1 tretal", 5},
        {"tvatriss", "2 tretal", 6},
        {"trissopar", "1 tretal+1 par", 13},
        {"trissotvapar", "1 tretal+2 par", 14},
        {"tvatrissopar", "2 tretal+par", 15},
        {"ettfyrtal", "1 fyrtal", 7},
        {"tvafyrtal", "2 fyrtal", 8},
        {"fyrtalopar", "1 fyrtal+1 par", 16},
        {"fyrtalotvapar", "1 fyrtal+2 par", 17},
        {"fyrtalotriss", "1 fyrtal+1 tretal", 21},
        {"femtal", " femtal", 9},
        {"femtalopar", "femtal+par", 18},
        {"femtalotriss", "femtal+triss", 19},
        {"sextal", "sextal", 10},
        {"sextalopar", "sextal+par", 20},
        {"sjutal", "sjutal", 11},
    };
    OpenFromMainWindow();
    int top = -1;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Stem);
        Label* first = Find<Label>(E(), QString(r.Stem) + "1");
        ASSERT_NE(first, nullptr);
        EXPECT_GT(first->y(), top) << "rows top to bottom";
        top = first->y();
        EXPECT_EQ(E().Caption[r.Pattern]->Caption(), QString::fromUtf8(r.Caption));
        EXPECT_EQ(E().Caption[r.Pattern]->y(), top);
        for (int st : {3, 1, 2}) {
            PretendRows();
            Click(E(), QString(r.Stem) + QString::number(st));
            EXPECT_EQ(Model->DigitPatterns[r.Pattern], st);
            EXPECT_EQ(Model->RowCount, 0);
            EXPECT_EQ(Marks(r.Pattern), QString("...").replace(st - 1, 1, "X"));
        }
    }
    // Clicking the state already held still discards the rows.
    PretendRows();
    Click(E(), "ettpar2");
    EXPECT_EQ(Model->RowCount, 0);
    // Eight of a kind has a hidden row, singles one outside the window.
    EXPECT_TRUE(E().State[attatal][2]->isHidden());
    EXPECT_GE(E().State[singlar][1]->x(), E().width());
    for (int p = 0; p <= 21; ++p) EXPECT_EQ(Marks(p), ".X.") << p;
}

TEST_F(DigitEditor, CBNrFollowsThePatternsWheneverTheEditorIsShown) {
    const struct {
        int Pattern;
        int Value;
        bool InUse;
    } cases[] = {
        {ettpar, 2, false},  // everything may occur: the tick of "Par, tretal mm" is taken back
        {ettpar, 1, true},  {sjutal, 3, true}, {singlar, 1, true},  // no row shows these two, yet they count
        {attatal, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pattern);
        Model->DigitPatterns.Fill(2);
        Model->DigitPatterns[c.Pattern] = c.Value;
        OpenFromMainWindow();
        EXPECT_EQ(W->CBNr->isChecked(), c.InUse);
        EXPECT_EQ(W->CBNr->isEnabled(), c.InUse);
        EXPECT_EQ(Marks(c.Pattern), QString("...").replace(c.Value - 1, 1, "X"));
    }
    // Back to "may occur" by a click: the box follows at once.
    Model->DigitPatterns.Fill(2);
    OpenFromMainWindow();
    Click(E(), "tvapar3");
    EXPECT_TRUE(W->CBNr->isChecked());
    Click(E(), "tvapar2");
    EXPECT_FALSE(W->CBNr->isChecked());
    EXPECT_FALSE(W->CBNr->isEnabled());
}

TEST_F(DigitEditor, OpensBesideTheMainWindow) {
    MoveMainWindow(QPoint(40, 30));
    OpenFromMainWindow();
    EXPECT_TRUE(FrameLiesAt(E(), *W, QPoint(720, 16)));
}

TEST_F(DigitEditor, BeraknaRaderKeepsTheRowsThePatternsAllow) {
    // Four teams: goal values counted by hand over 11^4 rows.
    const struct {
        const char* Cell;
        int Rows;
    } cases[] = {
        {"ettpar3", 11 * 10 * 9 * 8 + 11 * 10 * 4 + 11},  // no value twice: all apart, a triple, four alike
        {"tvapar1", 55 * 6},                              // two pairs: 55 value pairs, 6 orders
        {"entriss1", 11 * 10 * 4},
        {"ettfyrtal1", 11},
    };
    MarkTwoFullMatches();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell);
        Model->DigitPatterns.Fill(2);
        OpenFromMainWindow();
        Click(E(), c.Cell);
        Click(E().Button13);
        EXPECT_EQ(Model->RowCount, c.Rows);
    }
}

}  // namespace
