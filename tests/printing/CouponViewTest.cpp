// The coupon view "Se kuponger": marks, counts and price of the coupon shown,
// the covers per number of matches, the game-number and stake boxes, stepping
// with the three spin buttons, and what it shows after a rebuild.
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <set>

#include "app/AllWindows.h"
#include "coordination/SystemReset.h"
#include "mainwindow/Huvf.h"
#include "printing/Sekuponger.h"

using namespace vindra;
using vindra::test::AllWindows;

namespace {

const QString StakeMessage = QString::fromUtf8("Något blev fel. Avbryt!");

class CouponView : public ::testing::Test {
protected:
    AllWindows All;
    SystemModel& M = *All.Model;
    TKupongruta& V = *All.Ctx.Kupongruta;

    void SetUp() override {
        // The modal view is opened as the toolkit does it: shown, then made active.
        Form::ModalHook() = [](Form& f) {
            f.show();
            f.Activate();
        };
    }
    void TearDown() override {
        Form::ModalHook() = [](Form&) {};
    }

    // Coupon k holds the goals of each live team given by sets[t-1].
    void SetCoupon(int k, const std::vector<std::set<int>>& sets) {
        CouponRecord& c = M.Coupons[k];
        c.TeamMask.Fill(0);
        for (int t = 1; t <= static_cast<int>(sets.size()); ++t)
            for (int g : sets[static_cast<std::size_t>(t - 1)]) c.TeamMask[t] |= 1 << g;
        c.Active = 1;
    }
    // count coupons, coupon k marking goal k % 11 of team 1 and goal 0 elsewhere.
    void NumberedCoupons(int count) {
        for (int k = 1; k <= count; ++k) SetCoupon(k, {{k % 11}, {0}, {0}, {0}, {0}, {0}, {0}, {0}});
        M.CouponCount = count;
        M.CouponsBuilt = 1;
    }
    // Opens the view as the player does, through "Se kupongerna".
    void Open() {
        V.hide();
        All.Ctx.Vindra->KnappSeKup->Click();
    }
    template <typename T>
    T* Find(const QString& name) {
        T* c = V.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString Caption(const QString& label) { return Find<Label>(label)->Caption(); }
    bool Shown(const QString& name) { return Find<QWidget>(name)->isVisibleTo(&V); }
    bool Enabled(const QString& name) { return Find<QWidget>(name)->isEnabled(); }
    void Click(const QString& spin, bool up) {
        auto* s = Find<SpinButton>(spin);
        QTest::mouseClick(up ? s->UpArrow() : s->DownArrow(), Qt::LeftButton);
    }
    void SavePicture(const QString& name) {
        QDir dir(QCoreApplication::applicationDirPath() + "/../pictures");
        dir.mkpath(".");
        EXPECT_TRUE(V.grab().save(dir.filePath(name)));
    }
};

// Two matches, team 1 on {1, 2}, teams 2 to 4 on {0}, stake 3: two rows,
// 6 kr, the marked boxes shown with their digits black, the rest hidden and
// grey, and the matches C and D under the covers.
TEST_F(CouponView, ShowsMarksCountsAndPriceOfTheCoupon) {
    M.MatchCount = 2;
    M.Stake = 3;
    SetCoupon(1, {{1, 2}, {0}, {0}, {0}});
    M.CouponCount = 1;
    M.CouponsBuilt = 1;
    Open();

    EXPECT_EQ(Caption("LKupnr"), "1");
    const char* counts[] = {"2", "1", "1", "1", "0", "0", "0", "0"};
    for (int t = 1; t <= TeamCount; ++t) EXPECT_EQ(Caption("LR" + QString::number(t)), counts[t - 1]) << t;
    EXPECT_EQ(Caption("LRTOT"), "2");
    EXPECT_EQ(Caption("Pris"), "6 kr");
    EXPECT_TRUE(Find<Label>("Pris")->alignment() & Qt::AlignRight);
    const std::set<QString> marked = {"AH1", "AH2", "AB0", "BH0", "BB0"};
    for (const char* col : {"AH", "AB", "BH", "BB", "CH", "CB", "DH", "DB"})
        for (int g = 0; g <= GoalF; ++g) {
            const QString cell = col + QString::number(g);
            EXPECT_EQ(Shown("S" + cell), marked.count(cell) == 1) << cell.toStdString();
            EXPECT_EQ(Enabled("L" + cell), marked.count(cell) == 1) << cell.toStdString();
        }
    EXPECT_EQ(Caption("LAH10"), "F");
    EXPECT_EQ(Find<Shape>("SAH3")->geometry(), QRect(34, 145 + 72, 15, 15));
    EXPECT_EQ(Find<Shape>("SDB10")->geometry(), QRect(61 + 171, 145 + 240, 15, 15));
    EXPECT_TRUE(All.Dialogs.Messages.empty());
    SavePicture("TKupongruta-2.png");
}

// The covers per number of matches: each lies over the goal columns and the
// counts of the matches not in play and leaves the others free.
TEST_F(CouponView, CoversHideTheMatchesNotInPlay) {
    const struct {
        int Matches;
        bool Shown;
        int GridLeft, GridWidth, CountsLeft, CountsWidth;
        const char* FirstHidden;  // the first column under the cover
    } cases[] = {
        {2, true, 144, 107, 134, 117, "C"},
        {3, true, 198, 54, 194, 57, "D"},
        {4, false, 0, 0, 0, 0, nullptr},
    };
    M.CouponCount = 1;
    M.CouponsBuilt = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Matches);
        M.MatchCount = static_cast<Byte>(c.Matches);
        Open();
        auto* grid = Find<Shape>("S2matcher1");
        auto* counts = Find<Shape>("S2matcher2");
        EXPECT_EQ(grid->isVisibleTo(&V), c.Shown);
        EXPECT_EQ(counts->isVisibleTo(&V), c.Shown);
        if (!c.Shown) continue;
        EXPECT_EQ(grid->x(), c.GridLeft);
        EXPECT_EQ(grid->width(), c.GridWidth);
        EXPECT_EQ(counts->x(), c.CountsLeft);
        EXPECT_EQ(counts->width(), c.CountsWidth);
        const int live = 2 * c.Matches;
        for (int t = 1; t <= TeamCount; ++t) {
            const QString col = QString(QChar('A' + (t - 1) / 2)) + (t % 2 ? "H" : "B");
            for (const QString& cell : {"S" + col + "0", "S" + col + "10"})
                EXPECT_EQ(grid->geometry().contains(Find<Shape>(cell)->geometry()), t > live) << cell.toStdString();
            EXPECT_EQ(counts->geometry().contains(Find<Label>("LR" + QString::number(t))->geometry()), t > live) << t;
        }
        // The cover lies on top of the columns it hides.
        EXPECT_EQ(V.childAt(grid->geometry().center()), grid);
    }
    M.MatchCount = 4;
    M.Stake = 35;
    M.GameNumber = 4;
    SetCoupon(1, {{0, 1, 2}, {1}, {0, 10}, {2}, {1}, {1}, {3, 4}, {0}});
    Open();
    EXPECT_EQ(Caption("LRTOT"), "12");
    EXPECT_EQ(Caption("Pris"), "420 kr");
    SavePicture("TKupongruta-4.png");
}

// The stake as boxes: every box outlined, the greedy split's values drawn
// enabled, and a stake that the boxes cannot make up gives the message once
// per opening, however often the view is activated or redrawn.
TEST_F(CouponView, StakeBoxesShowTheSplitAndWarnOncePerOpening) {
    const struct {
        int Stake;
        std::set<int> Enabled;
        bool Warns;
    } cases[] = {
        {1, {1}, false},
        {35, {30, 5}, false},
        {421, {200, 100, 50, 30, 20, 10, 5, 3, 2, 1}, false},
        {450, {200, 100, 50, 30, 20, 10, 5, 3, 2, 1}, true},
        {921, {500, 200, 100, 50, 30, 20, 10, 5, 3, 2, 1}, false},
        {0, {}, false},
    };
    NumberedCoupons(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stake);
        M.Stake = c.Stake;
        All.Dialogs.Clear();
        Open();
        for (int value : TKupongruta::StakeValues) {
            const QString v = QString::number(value);
            EXPECT_TRUE(Shown("SI" + v)) << value;
            EXPECT_EQ(Enabled("LINSATS" + v), c.Enabled.count(value) == 1) << value;
        }
        // Closing the message makes the view active again; a step redraws it.
        V.Activate();
        Click("SpinButton1", true);
        V.Activate();
        EXPECT_EQ(All.Dialogs.Messages, c.Warns ? std::vector<QString>{StakeMessage} : std::vector<QString>{});
        // A new opening warns again.
        All.Dialogs.Clear();
        Find<Button>("Button1")->Click();
        EXPECT_FALSE(V.isVisible());
        Open();
        EXPECT_EQ(All.Dialogs.Messages.size(), c.Warns ? 1u : 0u);
        M.CurrentCoupon = 1;
    }
}

TEST_F(CouponView, GameNumberBoxFollowsTheGameNumber) {
    NumberedCoupons(1);
    for (int game : {10, 1, 0}) {
        M.GameNumber = game;
        Open();
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(Shown("SBNR" + QString::number(n)), n == game) << game << " " << n;
            EXPECT_EQ(Enabled("LBNR" + QString::number(n)), n == game) << game << " " << n;
        }
    }
}

// 150 coupons: +100 from 1 goes to 101, then to the last; -100 from 150 to
// 50, then to 1; the buttons at the ends change nothing. Every step shows
// the coupon it reaches.
TEST_F(CouponView, SpinButtonsStepByOneTenAndHundredWithinTheCoupons) {
    NumberedCoupons(150);
    Open();
    const struct {
        const char* Spin;
        bool Up;
        int Expected;
    } steps[] = {
        {"SpinButton1", false, 1},   {"SpinButton2", false, 1},  {"SpinButton3", false, 1},  {"SpinButton3", true, 101},
        {"SpinButton3", true, 150},  {"SpinButton1", true, 150}, {"SpinButton2", true, 150}, {"SpinButton3", true, 150},
        {"SpinButton3", false, 50},  {"SpinButton3", false, 1},  {"SpinButton2", true, 11},  {"SpinButton1", true, 12},
        {"SpinButton1", false, 11},  {"SpinButton2", false, 1},  {"SpinButton2", true, 11},  {"SpinButton2", true, 21},
        {"SpinButton3", true, 121},  {"SpinButton2", true, 131}, {"SpinButton2", true, 141}, {"SpinButton2", true, 150},
        {"SpinButton2", false, 140},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.Spin) + (s.Up ? " up" : " down"));
        Click(s.Spin, s.Up);
        EXPECT_EQ(M.CurrentCoupon, s.Expected);
        EXPECT_EQ(Caption("LKupnr"), QString::number(s.Expected));
        for (int g = 0; g <= GoalF; ++g) EXPECT_EQ(Shown("SAH" + QString::number(g)), g == s.Expected % 11) << g;
    }
}

// After a rebuild with fewer coupons the view opens on the last coupon; with
// no coupon at all it shows an empty grid and the buttons do nothing.
TEST_F(CouponView, OpensOnTheLastCouponAfterARebuildWithFewerCoupons) {
    NumberedCoupons(40);
    Open();
    Click("SpinButton2", true);
    Click("SpinButton2", true);
    ASSERT_EQ(M.CurrentCoupon, 21);
    V.hide();

    NumberedCoupons(5);
    Open();
    EXPECT_EQ(M.CurrentCoupon, 5);
    EXPECT_EQ(Caption("LKupnr"), "5");
    EXPECT_TRUE(Shown("SAH5"));
    Click("SpinButton1", true);
    EXPECT_EQ(M.CurrentCoupon, 5);
    Click("SpinButton1", false);
    EXPECT_EQ(Caption("LKupnr"), "4");

    NumberedCoupons(0);
    M.CurrentCoupon = 3;
    Open();
    EXPECT_EQ(Caption("LKupnr"), "0");
    EXPECT_EQ(Caption("LRTOT"), "0");
    EXPECT_EQ(Caption("Pris"), "0 kr");
    for (int g = 0; g <= GoalF; ++g) EXPECT_FALSE(Shown("SAH" + QString::number(g))) << g;
    for (const char* spin : {"SpinButton1", "SpinButton2", "SpinButton3"})
        for (bool up : {true, false}) Click(spin, up);
    EXPECT_EQ(M.CurrentCoupon, 3);
}

// A reset of the whole system clears the view's marks and brings the coupon
// number back to 1.
TEST_F(CouponView, ResetSystemClearsTheViewAndTheCouponNumber) {
    NumberedCoupons(20);
    M.CurrentCoupon = 7;
    Open();
    ASSERT_TRUE(Shown("SAH7"));
    ASSERT_TRUE(Shown("SBNR1"));
    V.hide();
    ResetSystem(All.Ctx);
    EXPECT_EQ(M.CurrentCoupon, 1);
    EXPECT_FALSE(Shown("SAH7"));
    EXPECT_FALSE(Shown("SBNR1"));
    EXPECT_FALSE(Shown("SI1"));
    EXPECT_FALSE(Enabled("LINSATS1"));
}

}  // namespace
