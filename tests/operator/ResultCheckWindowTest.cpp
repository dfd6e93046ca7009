// "Rätta" as the player uses it: scores typed into the spin edits, matches
// locked, the check run by its button, the list and its columns as they show
// for 2, 3 and 4 matches, and "Visa kupongnr" over coupons built from the
// rows.
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "mainwindow/MainWindowFixture.h"
#include "operator/Retta.h"
#include "operator/core/ResultCheck.h"
#include "printing/core/CouponBuilder.h"
#include "support/Patience.h"
#include "support/Pictures.h"

namespace vindra {
namespace {

class ResultCheckWindowTest : public test::MainWindowTest {
protected:
    TRett* R = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        R = Ctx.Rett;
    }

    // The computed rows of a system of n matches, as a computation leaves
    // them.
    void UseRows(int matches, const std::vector<std::vector<int>>& rows) {
        UseMatches(matches);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t t = 0; t < rows[i].size(); ++t)
                Model->Rows[static_cast<int>(i) + 1][static_cast<int>(t) + 1] = static_cast<Byte>(rows[i][t]);
        Model->RowCount = static_cast<Integer>(rows.size());
        Model->RowsComputed = 1;
    }
    // The score typed team by team, each spin edit left as the player
    // leaves it.
    void TypeScore(std::initializer_list<int> goals) {
        int t = 1;
        for (int g : goals) {
            R->SpinEdit[t]->Type(QString::number(g));
            R->SpinEdit[t++]->Exit();
        }
    }
    void Check() { R->Button1->Click(); }
    void Open() {
        R->Show();
        R->Activate();
    }
    void Reopen() {
        R->Button2->Click();
        ASSERT_TRUE(R->isHidden());
        Open();
    }

    bool Shown(const QWidget* w) const { return !w->isHidden(); }
    // The texts of list line k, team 1..teams; empty while the line is hidden.
    std::vector<QString> Line(int k, int teams) const {
        std::vector<QString> out;
        if (!Shown(R->LR[k][1])) return out;
        for (int t = 1; t <= teams; ++t) out.push_back(R->LR[k][t]->Caption());
        return out;
    }
    // Which of the 80 cells show, as a count per line.
    int ShownCells(int k) const {
        int n = 0;
        for (int t = 1; t <= TeamCount; ++t) n += Shown(R->LR[k][t]) ? 1 : 0;
        return n;
    }
    void Picture(const QString& name) { R->grab().save(test::PicturePath(name)); }
};

std::vector<QString> Texts(std::initializer_list<const char*> texts) {
    std::vector<QString> out;
    for (const char* t : texts) out.push_back(QString::fromUtf8(t));
    return out;
}

TEST_F(ResultCheckWindowTest, NoRowsToCheckShowsTheMessageAndChangesNothing) {
    Open();
    TypeScore({1, 0});
    Check();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], QString::fromUtf8("Det finns inga rader att rätta."));
    EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål"));
    EXPECT_FALSE(Shown(R->LVinst));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ShownCells(k), 0);
}

TEST_F(ResultCheckWindowTest, FourMatchesTheWinnerAndTheTenNearestRows) {
    // Row 4 is the score 1-0, 2-2, 0-0, F-1. Rows 1..3 can no longer win;
    // rows 5..17 need 1..13 more goals, in row order.
    std::vector<std::vector<int>> rows = {
        {0, 0, 2, 2, 0, 0, 10, 1}, {1, 0, 1, 2, 0, 0, 10, 1}, {1, 0, 2, 2, 0, 0, 9, 1}, {1, 0, 2, 2, 0, 0, 10, 1}};
    for (int extra = 1; extra <= 13; ++extra)
        rows.push_back({1, std::min(extra, 8), 2, 2 + std::max(0, extra - 8), 0, 0, 10, 1});
    UseRows(4, rows);
    Open();
    TypeScore({1, 0, 2, 2, 0, 0, 10, 1});
    Check();

    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(Shown(R->LVinst));
    EXPECT_EQ(R->LVinst->Caption(), "Raden finns");
    EXPECT_FALSE(Shown(R->Knrknapp)) << "no coupons built";
    EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål, 13 st"));
    EXPECT_EQ(Line(1, 8), Texts({"1", "1", "2", "2", "0", "0", "10", "1"}));
    EXPECT_EQ(Line(8, 8), Texts({"1", "8", "2", "2", "0", "0", "10", "1"}));
    EXPECT_EQ(Line(10, 8), Texts({"1", "8", "2", "4", "0", "0", "10", "1"}));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ShownCells(k), 8) << k;
    Picture("TRett-4.png");

    // A lock box hides nothing; a changed score hides every output.
    QTest::mouseClick(R->CBLas[2], Qt::LeftButton);
    ASSERT_TRUE(R->CBLas[2]->Checked());
    EXPECT_TRUE(Shown(R->LVinst));
    EXPECT_TRUE(Shown(R->LR[1][1]));
    R->SpinEdit[2]->StepUp();
    EXPECT_FALSE(Shown(R->LVinst));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ShownCells(k), 0) << k;

    // At 1-1 in match 1 row 5 wins; with match 2 locked at 2-2 only rows
    // 6..12 can still win (unlocked, 12 could).
    Check();
    EXPECT_TRUE(Shown(R->LVinst));
    EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål, 7 st"));
    EXPECT_EQ(Line(7, 4), Texts({"1", "8", "2", "2"}));
    EXPECT_EQ(ShownCells(8), 0);
    QTest::mouseClick(R->CBLas[2], Qt::LeftButton);
    Check();
    EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål, 12 st"));
}

TEST_F(ResultCheckWindowTest, TypedScoresAreLimitedBeforeTheCheckReadsThem) {
    UseRows(2, {{10, 0, 0, 0}, {9, 0, 0, 0}});
    Open();
    R->activateWindow();
    ASSERT_TRUE(vindra::test::WaitUntilActive(*R));
    // Text that is no number reads as 0; a typed "12" stands until the edit
    // is left, and the click on "Rätta" leaves it before the check runs.
    R->SpinEdit[2]->Type("x");
    QLineEdit* home = R->SpinEdit[1]->LineEdit();
    home->setFocus();
    home->selectAll();
    QTest::keyClicks(home, "12");
    ASSERT_EQ(R->SpinEdit[1]->Text(), "12");
    Check();
    EXPECT_EQ(R->SpinEdit[1]->Value(), 10);
    EXPECT_EQ(R->SpinEdit[2]->Value(), 0);
    EXPECT_TRUE(Shown(R->LVinst));
    EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål, 0 st"));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ShownCells(k), 0) << k;
}

TEST_F(ResultCheckWindowTest, ColumnsAndFrameFollowTheMatchCountAndEmptyLinesStayHidden) {
    for (int n : {4, 3, 2}) {
        SCOPED_TRACE(n);
        // Three rows that can still win at 0-0 everywhere, none the winner.
        // The third row's goals stand with the last live team.
        std::vector<std::vector<int>> rows = {
            {1, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}};
        rows.back()[static_cast<std::size_t>(2 * n - 1)] = 3;
        UseRows(n, rows);
        Open();
        TypeScore({0, 0, 0, 0, 0, 0, 0, 0});
        Check();
        EXPECT_FALSE(Shown(R->LVinst));
        EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål, 3 st"));
        if (n == 2) Picture("TRett-2.png");

        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "after the check" : "after closing and reopening");
            for (int m = 1; m <= MaxMatches; ++m) {
                const bool live = m <= n;
                for (QWidget* w : std::initializer_list<QWidget*>{R->LMatch[m], R->SpinEdit[2 * m - 1],
                                                                  R->SpinEdit[2 * m], R->Dash[m], R->CBLas[m]})
                    EXPECT_EQ(Shown(w), live) << w->objectName().toStdString();
            }
            for (int k = 1; k <= 10; ++k) EXPECT_EQ(ShownCells(k), k <= 3 ? 2 * n : 0) << k;
            for (int set = 2; set <= 4; ++set)
                for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown(R->FrameLines[set][i]), set == n) << set << i;
            EXPECT_EQ(R->FrameLines[n][1]->width(), 132 * n + 1);
            for (int j = 0; j <= 4; ++j) {
                EXPECT_EQ(Shown(R->HeadingEdge[j]), j <= n) << j;
                EXPECT_EQ(Shown(R->ListEdge[j]), j <= n) << j;
            }
            EXPECT_EQ(R->HeadingEdge[n]->x(), 84 + 132 * n);  // 348, 480, 612
            Reopen();
        }
    }
}

TEST_F(ResultCheckWindowTest, TheReducedRowsAreCheckedWhileAReductionIsInForce) {
    UseRows(2, {{0, 0, 0, 0}, {1, 0, 0, 0}});
    Model->ReducedRows[1] = Model->Rows[2];
    Model->ReducedRowCount = 1;
    Model->RowsReduced = 1;
    Open();
    Check();
    EXPECT_FALSE(Shown(R->LVinst));
    EXPECT_EQ(R->Lflermal->Caption(), QString::fromUtf8("Rader med fler mål, 1 st"));
    EXPECT_EQ(Line(1, 4), Texts({"1", "0", "0", "0"}));
}

TEST_F(ResultCheckWindowTest, ShowCouponNumberOfTheWinningRow) {
    // Rows that share no goal anywhere: one coupon each, in the builder's
    // order.
    UseRows(2, {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}});
    Btn("KnappMinskaKup")->Click();
    ASSERT_EQ(Model->CouponCount, 4);
    Open();
    TypeScore({2, 2, 2, 2});
    Check();
    ASSERT_TRUE(Shown(R->Knrknapp));
    EXPECT_FALSE(Shown(R->LVinstkupnr));

    R->Knrknapp->Click();
    ASSERT_TRUE(Shown(R->LVinstkupnr));
    const int k = R->LVinstkupnr->Caption().toInt();
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 4);
    const Row winner = Model->Rows[3];
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(CouponCoversRow(Model->Coupons[c], winner, 2), c == k) << c;
    EXPECT_TRUE(Dialogs.Messages.empty());

    // A reduction since the check took the winning row away: the coupons are
    // built anew from the reduced rows and none holds it.
    for (int i = 1; i <= 3; ++i) Model->ReducedRows[i] = Model->Rows[i == 3 ? 4 : i];
    Model->ReducedRowCount = 3;
    Model->RowsReduced = 1;
    R->Knrknapp->Click();
    EXPECT_EQ(Model->CouponCount, 3);
    EXPECT_FALSE(Shown(R->LVinstkupnr));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], QString::fromUtf8(NoCouponHoldsScoreText));

    // Shown again, then a check whose nearest row is not the winner hides it.
    Model->RowsReduced = 0;
    R->Knrknapp->Click();
    ASSERT_TRUE(Shown(R->LVinstkupnr));
    TypeScore({1, 1, 1, 0});
    Check();
    EXPECT_FALSE(Shown(R->LVinst));
    EXPECT_FALSE(Shown(R->Knrknapp));
    EXPECT_FALSE(Shown(R->LVinstkupnr));
}

}  // namespace
}  // namespace vindra
