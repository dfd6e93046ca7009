// What the row engine and the main window have the other windows show:
// row lists, reduced distribution, check results, row counts, coupon and
// printout ranges, the part-system list and the group window per match count.
#include <gtest/gtest.h>

#include "app/AllWindows.h"
#include "mainwindow/RowDisplays.h"
#include "conditions/Gvillkor.h"
#include "conditions/Lagvillkor.h"
#include "conditions/Malvillkor.h"
#include "conditions/Matchvlk.h"
#include "operator/Delsyst.h"
#include "operator/Retta.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"

using namespace vindra;

namespace {

// ctx and model refer to the one set of windows and the model held by the suite's all member.
struct WindowServices : test::SharedWindowsSuite<WindowServices> {
    AppContext& ctx = all->Ctx;
    SystemModel& model = *all->Model;

    // Rows 0 through rows are filled, inclusive, so the heading row 0 is filled too.
    static void FillRows(StringGrid& grid, int rows, const QString& text) {
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c < 5; ++c) grid.SetCell(c, r, text);
    }
    // The range is inclusive at both ends, and only the five columns 0 to 4 are checked.
    static bool RowsBlank(const StringGrid& grid, int from, int to) {
        for (int r = from; r <= to; ++r)
            for (int c = 0; c < 5; ++c)
                if (!grid.Cell(c, r).isEmpty()) return false;
        return true;
    }
    std::vector<Label*> EditorRowCounts() const {
        return {ctx.LagvillkorF->LRadredov, ctx.MatchvillkorF->LRadredov, ctx.MalvillkorF->LRadredov};
    }
};

}  // namespace

// The kept list goes to SG2 and SG4 and the removed list to SG3; each clear blanks rows 1 up to
// its own count and zeroes that count and its caption.
TEST_F(WindowServices, RowListsAreBlankedUpToTheirCountsAndTheCountsZeroed) {
    TPoengf& odds = *ctx.Poengf;
    for (StringGrid* g : {odds.SG2, odds.SG3, odds.SG4}) FillRows(*g, 4, "1-0");
    odds.Nrader->SetCaption("Antal rader: 4");
    odds.NRadersg3->SetCaption("Antal rader: 4");
    model.KeptListCount = 3;
    model.RemovedListCount = 4;

    ClearKeptRowsGrid(ctx);
    EXPECT_TRUE(RowsBlank(*odds.SG2, 1, 3));
    EXPECT_TRUE(RowsBlank(*odds.SG4, 1, 3));
    // Row 0 stays filled and row 4 lies past the count of 3, so both keep "1-0".
    EXPECT_EQ(odds.SG2->Cell(0, 0), "1-0");  // the heading row stays
    EXPECT_EQ(odds.SG2->Cell(4, 4), "1-0");  // past the count
    EXPECT_FALSE(RowsBlank(*odds.SG3, 1, 4));
    EXPECT_EQ(model.KeptListCount, 0);
    EXPECT_EQ(odds.Nrader->Caption(), "Antal rader: 0");
    EXPECT_EQ(odds.NRadersg3->Caption(), "Antal rader: 4");

    ClearRemovedRowsGrid(ctx);
    EXPECT_TRUE(RowsBlank(*odds.SG3, 1, 4));
    EXPECT_EQ(model.RemovedListCount, 0);
    EXPECT_EQ(odds.NRadersg3->Caption(), "Antal rader: 0");

    // A count beyond the rows a grid holds does not grow the grid.
    const int rowsHeld = odds.SG2->rowCount();
    // A count as large as MaxRows must not make the grid grow.
    model.KeptListCount = MaxRows;
    ClearKeptRowsGrid(ctx);
    EXPECT_EQ(odds.SG2->rowCount(), rowsHeld);
}

TEST_F(WindowServices, ReductionWindowReturnsToUnreduced) {
    TReducera& r = *ctx.Reducera;
    for (int t = 1; t <= 8; ++t)
        for (int g = 0; g <= 10; ++g) {
            r.X[t][g]->SetCaption("57");
            r.X[t][g]->SetBold(true);
        }
    r.LKRader->SetCaption("120");
    r.Button1->setEnabled(true);

    // Every cell is reset to "0" and unbolded, the row count returns to "0", and Button1 is
    // disabled.
    ResetReductionWindow(ctx);
    for (int t = 1; t <= 8; ++t)
        for (int g = 0; g <= 10; ++g) {
            EXPECT_EQ(r.X[t][g]->Caption(), "0");
            EXPECT_FALSE(r.X[t][g]->Bold());
        }
    EXPECT_EQ(r.LKRader->Caption(), "0");
    EXPECT_FALSE(r.Button1->isEnabled());
    // The name "X810" must reach the widget stored as X[8][10].
    EXPECT_EQ(ctx.Reducera->findChild<Label*>("X810"), r.X[8][10]);
}

TEST_F(WindowServices, CheckResultsAreHiddenAndTheirRowsBlanked) {
    TRett& w = *ctx.Rett;
    const std::vector<QWidget*> outputs = {w.Lsvarsalternativ, w.Aktuelltodds, w.LSpelstopp,
                                           w.LVinst, w.Knrknapp, w.LVinstkupnr, w.LOdds, w.Oddsv};
    for (QWidget* c : outputs) c->show();
    for (int k = 1; k <= 10; ++k) {
        w.Odds[k]->show();
        for (int t = 1; t <= 8; ++t) {
            w.LR[k][t]->show();
            w.LR[k][t]->SetCaption("3");
        }
    }

    // ClearCheckRows blanks the captions but leaves the rows visible; "LR108" is LR[10][8].
    ClearCheckRows(ctx);  // blanks only
    EXPECT_EQ(w.findChild<Label*>("LR108")->Caption(), "");
    EXPECT_FALSE(w.LR[1][1]->isHidden());

    // HideCheckResults hides the outputs and the rows and blanks them as well.
    HideCheckResults(ctx);
    for (QWidget* c : outputs) EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(w.Odds[k]->isHidden());
        for (int t = 1; t <= 8; ++t) {
            EXPECT_TRUE(w.LR[k][t]->isHidden());
            EXPECT_EQ(w.LR[k][t]->Caption(), "");
        }
    }
}

TEST_F(WindowServices, ComputedCountGoesToTheEditorsAndBecomesTheReductionTarget) {
    ShowComputedRowCountInWindows(ctx, 1);
    // The editors always write " rader", even when the count is 1.
    for (Label* l : EditorRowCounts()) EXPECT_EQ(l->Caption(), "1 rader");
    EXPECT_EQ(ctx.Reducera->LAntalRader->Caption(), "1");
    EXPECT_EQ(ctx.Reducera->Edit1->Text(), "1");
    EXPECT_EQ(model.ReductionTarget, 1);

    ShowComputedRowCountInWindows(ctx, 14641);
    EXPECT_EQ(ctx.LagvillkorF->LRadredov->Caption(), "14641 rader");
    EXPECT_EQ(model.ReductionTarget, 14641);

    // A target that is no number gives way to the target as it stands.
    ctx.Reducera->Edit1->SetText("12a");
    EXPECT_EQ(ctx.Reducera->Edit1->Text(), "14641");
    EXPECT_EQ(model.ReductionTarget, 14641);
}

TEST_F(WindowServices, ResetClearsCountsRangesButtonsAndThePartFileList) {
    for (Label* l : EditorRowCounts()) l->SetCaption("25 rader");
    ctx.Reducera->LAntalRader->SetCaption("25");
    TFyllikup& coupons = *ctx.Fyllikup;
    coupons.Kompknapp->setEnabled(false);
    coupons.Sekupknapp->setEnabled(true);
    coupons.Skrivknapp->setEnabled(true);
    coupons.Skrivfromkup->SetValue(3);
    coupons.Skrivtomkup->SetValue(7);
    ctx.Skriva->SEfran->SetValue(4);
    ctx.Skriva->SEtill->SetValue(9);
    TDelsystem& parts = *ctx.Delsystem;
    for (int n = 1; n <= 10; ++n)
        for (Label* l : {parts.LFR[n], parts.L[n], parts.LT[n], parts.LN[n]}) l->show();

    // Reset returns the editor and reduction counts to zero, enables only the coupon build button,
    // sets every range back to 1 and hides the part-file rows.
    ResetRowDisplaysInWindows(ctx);
    // The coupons are built and viewed from the main window: the coupon-filling
    // window's own build and view buttons follow the state but are not shown.
    EXPECT_TRUE(coupons.Kompknapp->isHidden());
    EXPECT_TRUE(coupons.Sekupknapp->isHidden());
    for (Label* l : EditorRowCounts()) EXPECT_EQ(l->Caption(), "0 rader");
    EXPECT_EQ(ctx.Reducera->LAntalRader->Caption(), "0");
    EXPECT_TRUE(coupons.Kompknapp->isEnabled());
    EXPECT_FALSE(coupons.Sekupknapp->isEnabled());
    EXPECT_FALSE(coupons.Skrivknapp->isEnabled());
    EXPECT_EQ(coupons.Skrivfromkup->Value(), 1);
    EXPECT_EQ(coupons.Skrivtomkup->Value(), 1);
    EXPECT_EQ(ctx.Skriva->SEfran->Value(), 1);
    EXPECT_EQ(ctx.Skriva->SEtill->Value(), 1);
    for (const char* prefix : {"LFR", "L", "LT", "LN"})
        for (int n = 1; n <= 10; ++n) {
            const QString name = QString("%1%2").arg(prefix).arg(n);
            auto* l = parts.findChild<Label*>(name);
            ASSERT_NE(l, nullptr) << name.toStdString();
            EXPECT_TRUE(l->isHidden()) << name.toStdString();
        }
}

TEST_F(WindowServices, GroupWindowShowsTheMatchesInPlayAndEnablesTheirCounts) {
    TGruppvillkor& g = *ctx.Gruppvillkor;
    // 4, then 2, then 3 matches: match 3's cells come back.
    for (int matches : {4, 2, 3, 4}) {
        SCOPED_TRACE(matches);
        ShowGroupWindowMatchCount(ctx, matches);
        for (int m = 1; m <= 4; ++m) {
            const bool inPlay = m <= matches;
            const std::pair<const char*, const char*> named[] = {
                {"LMarkm", "1"}, {"LMarkm", "x"}, {"LM", "M0"}, {"LM", "M20"}, {"LMS", "0"},
                {"LMS", "10"}};
            for (const auto& [family, suffix] : named) {
                const QString name = family + QString::number(m) + suffix;
                auto* cell = g.findChild<Label*>(name);
                ASSERT_NE(cell, nullptr) << name.toStdString();
                EXPECT_EQ(!cell->isHidden(), inPlay) << name.toStdString();
            }
            // For match 3 the away cell's name is spelled "Lmarkm32", with a small m, and it is
            // looked up by that spelling.
            const QString away = m == 3 ? "Lmarkm32" : "LMarkm" + QString::number(m) + "2";
            EXPECT_EQ(!g.findChild<Label*>(away)->isHidden(), inPlay);
            for (int n = 0; n <= 20; ++n) EXPECT_EQ(!g.LMM[m][n]->isHidden(), inPlay);
            for (int n = 0; n <= 10; ++n) EXPECT_EQ(!g.LMS[m][n]->isHidden(), inPlay);
        }
        for (int n = 0; n <= 4; ++n) {
            // Counts 0 to 2 are always usable, higher counts only up to the number of matches;
            // with 3 matches, n 0 to 3 are enabled and 4 is not.
            const bool usable = n <= matches || n <= 2;
            for (const char* family : {"LAntalm", "LAntalmal", "LAntalmalsk"})
                EXPECT_EQ(g.findChild<Label*>(family + QString::number(n))->isEnabled(), usable)
                    << family << n;
        }
    }
}
