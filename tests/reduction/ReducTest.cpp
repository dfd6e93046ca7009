// The reduction window driven as the player drives it: point cells and the
// target edit, the activation for 2, 3 and 4 matches, the fetch button, the
// two transfers into the points, straight and varying runs, the removal of
// a reduction, the help window and pictures of the window.
#include <gtest/gtest.h>

#include "ReductionWindowFixture.h"
#include "context/Palette.h"
#include "printing/Fyllkupong.h"
#include "reduction/InfoReduc.h"
#include "support/Patience.h"

namespace vindra::test {
namespace {

using ReducWindow = ReductionWindowTest;

QColor Base(const Edit* e) { return e->palette().color(QPalette::Base); }

// ---------------------------------------------------------------- edits

TEST_F(ReducWindow, PointCellsKeep0To100AndOtherwiseTheirValueOnLeaving) {
    ComputeTenRows();
    OpenReductionWindow();
    Edit* cell = Cell(1, 0);
    const struct {
        const char* Typed;
        int Points;
        const char* Shown;
    } cases[] = {
        {"37", 37, "37"},  {"150", 100, "100"}, {"-1", 100, "100"},  {"0", 0, "0"},       {"64", 64, "64"},
        {"abc", 64, "64"}, {"", 64, "64"},      {"101", 100, "100"}, {"100", 100, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        const int before = Model->ReductionPoints[1][0];
        TypeInto(cell, c.Typed);
        EXPECT_EQ(Model->ReductionPoints[1][0], before);  // read only when the cell is left
        Leave(cell, Cell(1, 1));
        EXPECT_EQ(Model->ReductionPoints[1][0], c.Points);
        EXPECT_EQ(cell->Text(), c.Shown);
    }
    // A change of points touches neither the rows nor a reduction.
    EXPECT_EQ(Model->RowCount, 10);
}

TEST_F(ReducWindow, CellE23ReadsEveryChangeAtOnce) {
    ComputeTenRows();
    OpenReductionWindow();
    Edit* e23 = R->findChild<Edit*>("E23");
    ASSERT_EQ(e23, Cell(2, 3));
    TypeInto(e23, "15");
    EXPECT_EQ(Model->ReductionPoints[2][3], 15);
    QTest::keyClick(e23, Qt::Key_0);  // 150: at once 100
    EXPECT_EQ(e23->Text(), "100");
    EXPECT_EQ(Model->ReductionPoints[2][3], 100);
    TypeInto(e23, "");  // emptied: the value comes back at once
    EXPECT_EQ(e23->Text(), "100");
    TypeInto(e23, "42");
    QTest::keyClick(e23, Qt::Key_X);
    EXPECT_EQ(e23->Text(), "42");
    EXPECT_EQ(Model->ReductionPoints[2][3], 42);
}

TEST_F(ReducWindow, TargetIsTheEditsNumberFromTheStart) {
    EXPECT_EQ(R->Edit1->Text(), "10000");
    EXPECT_EQ(Model->ReductionTarget, 10000);
    ComputeTenRows();  // the computation writes its count into the edit
    EXPECT_EQ(R->Edit1->Text(), "10");
    EXPECT_EQ(Model->ReductionTarget, 10);
    OpenReductionWindow();
    TypeInto(R->Edit1, "7x");  // the letter goes at once
    EXPECT_EQ(R->Edit1->Text(), "7");
    EXPECT_EQ(Model->ReductionTarget, 7);
    R->Edit1->SetText("0012");  // written back as a decimal
    EXPECT_EQ(R->Edit1->Text(), "12");
    EXPECT_EQ(Model->ReductionTarget, 12);
}

TEST_F(ReducWindow, AMinusSignTypedOverTheTargetStartsANegativeNumber) {
    ComputeTenRows();
    OpenReductionWindow();
    ASSERT_TRUE(vindra::test::WaitUntilActive(*R));
    TypeInto(R->Edit1, "-");
    EXPECT_EQ(R->Edit1->Text(), "-");
    EXPECT_EQ(Model->ReductionTarget, 10) << "no number yet";
    QTest::keyClicks(R->Edit1, "5");
    EXPECT_EQ(R->Edit1->Text(), "-5");
    EXPECT_EQ(Model->ReductionTarget, -5);
    Dialogs.Clear();
    QTest::mouseClick(R->findChild<Button*>("Button2"), Qt::LeftButton);  // "Reducera"
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{QString::fromUtf8("Antal rader? Ändra!.")});
    EXPECT_EQ(R->Edit1->Text(), "-5");

    // A minus sign left alone gives way to the target when the edit is left.
    TypeInto(R->Edit1, "7");
    TypeInto(R->Edit1, "-");
    Leave(R->Edit1, R->findChild<Button*>("Button2"));
    EXPECT_EQ(R->Edit1->Text(), "7");
    EXPECT_EQ(Model->ReductionTarget, 7);
}

// ---------------------------------------------------------------- activation

TEST_F(ReducWindow, ActivationCoversTheMatchesNotInPlayAndShowsTheComputedRows) {
    // Eight rows in every count: team 1 on goals 0..7, every other team on
    // goal 0; team 2's goal carries a B.
    for (int g = 0; g <= 7; ++g) Mark(1, g, 1);
    Mark(2, 0, 2);
    for (int t = 3; t <= 8; ++t) Mark(t, 0, 1);

    const struct {
        int Matches;
        int Lefts[4], Widths[4];
    } cases[] = {
        {4, {}, {}},
        {3, {446, 657, 869, 225}, {46, 47, 47, 57}},
        {2, {398, 608, 820, 165}, {94, 96, 96, 116}},
        {4, {}, {}},  // back to four: everything uncovered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Matches);
        UseMatches(c.Matches);
        Btn("Button13")->Click();
        ASSERT_EQ(Model->RowCount, 8);
        R->LAvbr->show();
        Cell(1, 9)->SetText("55");
        R->K[1][0]->SetCaption("31");
        OpenReductionWindow();

        for (int n = 1; n <= 4; ++n) {
            Shape* lock = R->findChild<Shape*>("Lock" + N(n));
            ASSERT_EQ(lock, R->Lock[n]);
            EXPECT_EQ(lock->isVisible(), c.Matches < 4);
            if (c.Matches < 4) {
                EXPECT_EQ(lock->geometry(), QRect(c.Lefts[n - 1], 228, c.Widths[n - 1], 176));
            }
        }
        for (int t = 1; t <= TeamCount; ++t) EXPECT_EQ(Cell(t, 0)->isVisible(), t <= 2 * c.Matches) << t;

        // One row in eight for each goal of team 1: 12 in bold; goal 8 "0" plain.
        EXPECT_EQ(R->L[1][0]->Caption(), "12");
        EXPECT_TRUE(R->L[1][0]->Bold());
        EXPECT_EQ(R->L[1][8]->Caption(), "0");
        EXPECT_FALSE(R->L[1][8]->Bold());
        EXPECT_EQ(R->L[3][0]->Caption(), "100");

        // Colours by the marks.
        EXPECT_EQ(Base(Cell(1, 0)), colors::Fuchsia);
        EXPECT_TRUE(Cell(1, 0)->font().bold());
        EXPECT_EQ(Base(Cell(2, 0)), colors::Yellow);
        EXPECT_EQ(Base(Cell(1, 8)), colors::White);
        EXPECT_FALSE(Cell(1, 8)->font().bold());
        for (Label* marked : {R->L[1][0], R->K[1][0]}) EXPECT_EQ(marked->Color(), colors::Lime);
        EXPECT_EQ(R->X[1][0]->Color(), colors::Aqua);
        for (Label* unmarked : {R->L[1][8], R->X[1][8], R->K[1][8]})
            EXPECT_EQ(unmarked->Color(), palette::MainBackground);

        // Counts and buttons without a reduction; no text written into the cells.
        EXPECT_EQ(R->LKRader->Caption(), "0");
        EXPECT_FALSE(R->Button1->isEnabled());
        EXPECT_FALSE(R->LAvbr->isVisible());
        EXPECT_EQ(Cell(1, 9)->Text(), "55");
        EXPECT_EQ(R->K[1][0]->Caption(), "31");
        EXPECT_EQ(R->Edit1->Text(), "8");
        if (c.Matches != 3) SavePicture(R, "Reducera-" + N(c.Matches));
        R->Button3->Click();
        EXPECT_FALSE(R->isVisible());
    }
}

TEST_F(ReducWindow, FetchButtonIsEnabledOnlyWhileADrawIsChosen) {
    ComputeTenRows();
    EXPECT_FALSE(R->Button6->isEnabled());
    for (int draw : {1, 10, 0}) {
        Model->SelectedDraw = draw;
        OpenReductionWindow();
        EXPECT_EQ(R->Button6->isEnabled(), draw >= 1) << draw;
    }
}

// ---------------------------------------------------------------- transfers

TEST_F(ReducWindow, UnreducedTransferGivesThePercentagesOfTheTeamsInPlay) {
    ComputeTenRows();
    Model->ReductionPoints[5][0] = 33;  // a team not in play keeps its points
    OpenReductionWindow();
    R->Button4->Click();
    const struct {
        int Team, Goal, Points;
    } cases[] = {{1, 0, 20}, {1, 4, 20}, {1, 5, 0}, {2, 1, 50}, {2, 3, 0}, {3, 0, 100}, {4, 0, 100}, {5, 0, 33}};
    for (const auto& c : cases) EXPECT_EQ(Model->ReductionPoints[c.Team][c.Goal], c.Points) << c.Team << "/" << c.Goal;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) ASSERT_EQ(Cell(t, g)->Text(), R->L[t][g]->Caption());
}

TEST_F(ReducWindow, PublicTransferGivesTheStoredSharesWhileTheCellsShowTheCaptions) {
    ComputeTenRows();
    OpenReductionWindow();
    Model->PublicDistribution[1][0] = 35;
    R->K[1][0]->SetCaption("35");
    // Raised to 1 by a computation while the caption still shows 0.
    Model->PublicDistribution[1][5] = 1;
    Model->PublicDistribution[2][3] = 1;
    TypeInto(Cell(2, 3), "55");
    R->Button5->Click();
    EXPECT_EQ(Model->ReductionPoints[1][0], 35);
    EXPECT_EQ(Cell(1, 0)->Text(), "35");
    EXPECT_EQ(Model->ReductionPoints[1][5], 1);  // until the player leaves the cell
    EXPECT_EQ(Cell(1, 5)->Text(), "0");
    EXPECT_EQ(Model->ReductionPoints[2][3], 0);  // E23 reads its new text at once
    Cell(1, 5)->setFocus();
    Leave(Cell(1, 5), Cell(1, 6));
    EXPECT_EQ(Model->ReductionPoints[1][5], 0);
}

// ---------------------------------------------------------------- runs

TEST_F(ReducWindow, StraightAndVaryingRunsThroughTheWindow) {
    ComputeTenRows();
    BuildCoupons();
    OpenReductionWindow();
    EXPECT_TRUE(R->RBVarreduc->Checked());
    QTest::mouseClick(R->RBRakreduc, Qt::LeftButton);
    ASSERT_TRUE(R->RBRakreduc->Checked());
    EXPECT_FALSE(R->RBVarreduc->Checked());

    // Straight, 4 of 10: the marked rows are kept; a repeated draw is drawn
    // again. The coupons built before are gone.
    TypeInto(R->Edit1, "4");
    Run->Draws = {0, 3, 3, 5, 9};
    R->Button2->Click();
    ASSERT_EQ(Model->ReducedRowCount, 4);
    const int kept[] = {1, 4, 6, 10};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Model->ReducedRows[i], Model->Rows[kept[i - 1]]) << i;
    EXPECT_EQ(R->LKRader->Caption(), "4");
    EXPECT_EQ(R->LAntalRader->Caption(), "10");
    EXPECT_EQ(R->X[1][0]->Caption(), "25");
    EXPECT_TRUE(R->X[1][0]->Bold());
    EXPECT_EQ(R->X[1][3]->Caption(), "0");
    EXPECT_FALSE(R->X[1][3]->Bold());
    EXPECT_EQ(R->X[2][1]->Caption(), "75");
    EXPECT_TRUE(R->Button1->isEnabled());
    EXPECT_EQ(W->LSystem->Caption(), "4 rader");
    EXPECT_EQ(W->LAntalkuponger->Caption(), "4");
    EXPECT_EQ(Model->CouponsBuilt, 0);
    EXPECT_FALSE(W->Knappkopior->isEnabled());
    EXPECT_FALSE(Ctx.Fyllikup->Skrivknapp->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone again

    // Varying with the unreduced percentages as points: team 1 by fifths,
    // team 2 by halves. A click at the run's third check (the checks count on
    // from the coupon build's) stops the run after that draw, which is still
    // kept.
    QTest::mouseClick(R->RBVarreduc, Qt::LeftButton);
    ASSERT_TRUE(R->RBVarreduc->Checked());
    R->Button4->Click();
    TypeInto(R->Edit1, "8");
    Run->Draws = {0, 0, 0, 0, /* again: */ 19, 49, 0, 0, /* */ 99, 99, 0, 0};
    Run->ClicksAt = {Run->ChecksMade + 3};
    R->Button2->Click();
    ASSERT_EQ(Model->ReducedRowCount, 2);
    EXPECT_EQ(Model->ReducedRows[1][1], 0);
    EXPECT_EQ(Model->ReducedRows[1][2], 0);
    EXPECT_EQ(Model->ReducedRows[2][1], 4);
    EXPECT_EQ(Model->ReducedRows[2][2], 1);
    EXPECT_TRUE(R->LAvbr->isVisible());
    EXPECT_EQ(R->LAvbr->Caption(), "Reduceringen är avbruten!");
    EXPECT_EQ(R->LKRader->Caption(), "2");
    EXPECT_EQ(R->X[1][0]->Caption(), "50");
    EXPECT_EQ(R->X[1][4]->Caption(), "50");
    EXPECT_EQ(R->X[1][1]->Caption(), "0");
    EXPECT_EQ(W->LSystem->Caption(), "2 rader");
    SavePicture(R, "Reducera-run");

    // Reopened: the reduction stands; the stop notice is gone.
    R->Button3->Click();
    OpenReductionWindow();
    EXPECT_EQ(R->LKRader->Caption(), "2");
    EXPECT_EQ(R->X[1][0]->Caption(), "50");
    EXPECT_TRUE(R->Button1->isEnabled());
    EXPECT_FALSE(R->LAvbr->isVisible());

    // Targets out of range are refused with their messages; nothing changes.
    const struct {
        const char* Target;
        const char* Message;
    } refusals[] = {{"10", "För många rader."}, {"0", "Antal rader? Ändra!."}};
    for (const auto& r : refusals) {
        Dialogs.Clear();
        TypeInto(R->Edit1, r.Target);
        R->Button2->Click();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{QString::fromUtf8(r.Message)});
        EXPECT_EQ(Model->ReducedRowCount, 2);
    }

    // "Ta bort all reducering", after the player built coupons of the
    // reduced rows: the computed rows are current again and the coupons are
    // gone.
    R->Button3->Click();
    BuildCoupons();
    OpenReductionWindow();
    QTest::mouseClick(R->Button1, Qt::LeftButton);
    EXPECT_EQ(Model->RowsReduced, 0);
    EXPECT_EQ(Model->CouponsBuilt, 0);
    EXPECT_FALSE(W->Knappkopior->isEnabled());
    EXPECT_FALSE(Ctx.Fyllikup->Skrivknapp->isEnabled());
    EXPECT_EQ(R->LKRader->Caption(), "0");
    EXPECT_EQ(R->X[1][0]->Caption(), "0");
    EXPECT_FALSE(R->X[1][0]->Bold());
    EXPECT_FALSE(R->Button1->isEnabled());
    EXPECT_EQ(W->LSystem->Caption(), "10 rader");
    EXPECT_EQ(W->LAntalkuponger->Caption(), "10");
    EXPECT_EQ(Model->ReducedRowCount, 2);  // kept, no longer current

    // A new computation leaves the reduced grid at zeros.
    TypeInto(R->Edit1, "5");
    R->Button2->Click();
    ASSERT_EQ(Model->RowsReduced, 1);
    R->Button3->Click();
    Btn("Button13")->Click();
    OpenReductionWindow();
    EXPECT_EQ(R->X[1][0]->Caption(), "0");
    EXPECT_EQ(R->LKRader->Caption(), "0");
    EXPECT_FALSE(R->Button1->isEnabled());
}

TEST_F(ReducWindow, CancelButtonHasNoActionOfItsOwn) {
    ComputeTenRows();
    OpenReductionWindow();
    R->Kavbryt->Click();
    EXPECT_TRUE(R->isVisible());
    EXPECT_EQ(Model->RowsReduced, 0);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// ---------------------------------------------------------------- help

TEST_F(ReducWindow, InfoShowsTheHelpWindowBesideIt) {
    ComputeTenRows();
    OpenReductionWindow();
    ModalShown.clear();
    R->Button28->Click();
    TInfoReduc& help = *Ctx.InfoReduc;
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(ModalShown.empty());
    EXPECT_EQ(help.Caption(), "Reducering");
    const QStringList lines = help.Memo1->Text().split('\n');
    for (const char* heading : {"Reducering", "1. Rak reducering", "2. Varierande reducering. ", "Poäng",
                                "Oreducerat system", "Reducerat system"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_TRUE(help.Memo1->isReadOnly());
    SavePicture(&help, "InfoReduc");
    help.Button1->Click();
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace vindra::test
