/*
 * Shows one built coupon at a time as a look-alike of the paper coupon: a goal grid of boxes and
 * digits per team, the game-number row, the stake column, the per-team alternative counts with
 * their product, and the price. The shown coupon's number lives in the model's CurrentCoupon,
 * which creation sets to 1, activation clamps to the built coupons and the three spin buttons step
 * by 1, 10 and 100. Every change goes through Redraw, which first hides all marks and then shows
 * the game number, the stake and the coupon's goals. For two or three matches, window-coloured
 * covers hide the unused match columns and their counts.
 */
#include "printing/Sekuponger.h"

#include <algorithm>

#include "model/SystemModel.h"
#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/Services.h"

namespace vindra {

namespace {

// The window, the frames' fill and both covers share this colour, so a shown cover cannot be told
// from the background.
const QColor WindowColor = FromBgr(0xFDF0FE);

FormStyle ViewStyle() {
    FormStyle s;
    s.Color = WindowColor;
    s.Placement = FormPlacement::ScreenCenter;
    s.MinimizeBox = false;
    return s;
}

// The goal grid: the home column of match m (1..4) at 34 + 57(m-1), the away
// column 27 pixels to its right, goal row g at 145 + 24g; 15 x 15 boxes.
constexpr int BoxSide = 15;
// Teams pair up into matches, odd team home and even team away: team 3 is match 2's home column at
// 34 + 57 = 91, team 4 its away column at 118.
int GoalColumnX(int team) {
    const int match = (team + 1) / 2;
    return 34 + 57 * (match - 1) + (team % 2 == 0 ? 27 : 0);
}
// Goal 0 sits at y 145 and goal 2 at y 193.
int GoalRowY(int goal) { return 145 + 24 * goal; }

// S<letter><H|B><g> and L<letter><H|B><g> name team t's cells.
QString GoalCellName(const char* prefix, int team, int goal) {
    // Team 3 with goal 2 and prefix "S" gives letter 'A' + 2 - 1 = 'B' and "H" for an odd team:
    // "SBH2".
    const QChar letter = QChar('A' + (team + 1) / 2 - 1);
    return QString(prefix) + letter + (team % 2 == 1 ? 'H' : 'B') + QString::number(goal);
}
// The last goal row, GoalF, is captioned "F" instead of a number.
QString GoalDigit(int goal) { return goal == GoalF ? QStringLiteral("F") : QString::number(goal); }

// The counts row: LR1 x LR2 x ... x LR8 = LRTOT. The "x" before team 5 and
// the one before team 7 lie under the covers with the counts they lead.
constexpr int CountsY = 420;
// Team 1 at x 32, team 5 at x 148, 29 pixels apart.
int CountX(int team) { return 32 + 29 * (team - 1); }

// The stake column: box i (0..10) on goal row i.
constexpr int StakeBoxX = 300;
constexpr int StakeBoxWidth = 30;

// The game-number row: box n (1..10).
constexpr int DrawBoxY = 80;
// Box 1 at x 100, box 10 at x 334.
int DrawBoxX(int n) { return 100 + 26 * (n - 1); }

// Both covers, per number of matches: left and width of S2matcher1 (over
// the goal columns) and of S2matcher2 (over the counts).
struct CoverPlace {
    int GridLeft, GridWidth, CountsLeft, CountsWidth;
};
// With two matches the grid cover starts at x 144, over matches C and D (C's home column is at
// 148); with three it starts at x 198, over D only (D's home column is at 205).
constexpr CoverPlace TwoMatchCovers{144, 107, 134, 117};
constexpr CoverPlace ThreeMatchCovers{198, 54, 194, 57};
constexpr int GridCoverTop = 117, GridCoverHeight = 292;
constexpr int CountsCoverTop = 416, CountsCoverHeight = 20;

}  // namespace

TKupongruta::TKupongruta(AppContext& ctx) : Form("Kupongruta", "Se kuponger", 397, 480, ViewStyle()), ctx_(ctx) {
    // The bold font is set on the window before any control is built; Qt passes a widget's font on
    // to children that set none of their own.
    QFont bold = font();
    bold.setFamily("MS Sans Serif");
    bold.setPixelSize(11);
    bold.setBold(true);
    setFont(bold);

    // Handlers need the controls, and FormCreate clears the view just built, so this order is
    // kept.
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

// ---------------------------------------------------------------- Layout

void TKupongruta::CreateControls() {
    const ControlKind text = ControlKind::Label;
    const ControlKind rule = ControlKind::Shape;

    // The maroon frames lie under everything else.
    BuildControls(this, {
                            ControlSpec{rule, "RamVindranr", 8, 72, 381, 32}.Fill(WindowColor).Pen(colors::Maroon),
                            ControlSpec{rule, "RamMal", 24, 116, 232, 294}.Fill(WindowColor).Pen(colors::Maroon),
                            ControlSpec{rule, "RamInsats", 280, 116, 70, 294}.Fill(WindowColor).Pen(colors::Maroon),
                            ControlSpec{rule, "RamMatch1", 83, 117, 1, 292}.Rule(colors::Maroon),
                            ControlSpec{rule, "RamMatch2", 140, 117, 1, 292}.Rule(colors::Maroon),
                            ControlSpec{rule, "RamMatch3", 197, 117, 1, 292}.Rule(colors::Maroon),
                        });

    BuildControls(this, {
                            {text, "Label1", 16, 14, 30, 14, "Kup."},
                            {&LKupnr, "LKupnr", 48, 14, 60, 14, "1"},
                            {text, "Label2", 116, 4, 90, 14, " +1   +10 +100"},
                            {&Pris, "Pris", 256, 14, 120, 14, "0 kr"},
                            {text, "Label3", 16, 81, 80, 14, "VINDRA nr"},
                            ControlSpec{text, "Label4", 286, 119, 60, 13, "INSATS"}.Centre(),
                            ControlSpec{text, "Label5", 286, 131, 60, 13, "kr / rad"}.Centre(),
                            {text, "Label6", 254, CountsY, 10, 14, "="},
                            {&LRTOT, "LRTOT", 266, CountsY, 60, 14, "0"},
                            {&Button1, "Button1", 161, 444, 75, 25, "Stäng"},
                        });
    // Right-aligned so that the end of the price stays in place as its length changes.
    Pris->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The match headings and the "-" between the home and away digits.
    std::vector<ControlSpec> grid;
    for (int m = 1; m <= MaxMatches; ++m) {
        const QString letter(QChar('A' + m - 1));
        // Each heading is 42 pixels wide from the home column, spanning home box, dash and away
        // box (15 + 12 + 15).
        grid.push_back(ControlSpec{text, "LMatch" + letter, 34 + 57 * (m - 1), 121, 42, 14, letter}.Centre());
        // The dash fills the 12-pixel gap between the boxes: for match A the home box spans x
        // 34..49, the dash 49..61, and the away box starts at 61.
        for (int g = 0; g <= GoalF; ++g)
            grid.push_back(ControlSpec{text, "LStreck" + letter + QString::number(g), GoalColumnX(2 * m - 1) + BoxSide,
                                       GoalRowY(g), 12, BoxSide, "-"}
                               .Centre());
    }
    // Every box lies under its digit and frames it.
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            // Box and digit share one cell; the box is listed first so the digit lies above it.
            grid.push_back({&SGoal[t][g], GoalCellName("S", t, g), GoalColumnX(t), GoalRowY(g), BoxSide, BoxSide});
            grid.push_back(ControlSpec{&LGoal[t][g], GoalCellName("L", t, g), GoalColumnX(t), GoalRowY(g), BoxSide,
                                       BoxSide, GoalDigit(g)}
                               .Centre());
        }
    for (int n = 1; n <= 10; ++n) {
        const QString digit = QString::number(n);
        grid.push_back({&SBNR[n], "SBNR" + digit, DrawBoxX(n), DrawBoxY, BoxSide, BoxSide});
        // The digit label reaches two pixels past the box on each side, so "10" still fits centred
        // on its box.
        grid.push_back(
            ControlSpec{&LBNR[n], "LBNR" + digit, DrawBoxX(n) - 2, DrawBoxY, BoxSide + 4, BoxSide, digit}.Centre());
    }
    for (int i = 0; i <= 10; ++i) {
        const QString value = QString::number(StakeValues[i]);
        // Stake box i takes goal row i's y, so the stake column lines up with the goal rows.
        grid.push_back({&SI[i], "SI" + value, StakeBoxX, GoalRowY(i), StakeBoxWidth, BoxSide});
        grid.push_back(
            ControlSpec{&LINSATS[i], "LINSATS" + value, StakeBoxX, GoalRowY(i), StakeBoxWidth, BoxSide, value}
                .Centre());
    }
    for (int t = 1; t <= TeamCount; ++t) {
        grid.push_back(ControlSpec{&LR[t], "LR" + QString::number(t), CountX(t), CountsY, 14, 14, "0"}.Centre());
        // Each "x" stands 13 pixels left of its count; team 1 has none before it.
        if (t > 1)
            grid.push_back(
                ControlSpec{text, "LGanger" + QString::number(t), CountX(t) - 13, CountsY, 10, 14, "x"}.Centre());
    }
    BuildControls(this, grid);
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) SGoal[t][g]->SetNoBrush(true);
    for (int n = 1; n <= 10; ++n) SBNR[n]->SetNoBrush(true);
    for (int i = 0; i <= 10; ++i) SI[i]->SetNoBrush(true);

    // The covers lie over everything; activation places and shows them.
    BuildControls(this, {
                            ControlSpec{&S2matcher1, "S2matcher1", TwoMatchCovers.GridLeft, GridCoverTop,
                                        TwoMatchCovers.GridWidth, GridCoverHeight}
                                .Fill(WindowColor)
                                .Pen(WindowColor)
                                .Hidden(),
                            ControlSpec{&S2matcher2, "S2matcher2", TwoMatchCovers.CountsLeft, CountsCoverTop,
                                        TwoMatchCovers.CountsWidth, CountsCoverHeight}
                                .Fill(WindowColor)
                                .Pen(WindowColor)
                                .Hidden(),
                        });

    // The arrows step through the coupons by one, ten and a hundred.
    BuildControls(this, {
                            {&SpinButton1, "SpinButton1", 121, 20, 17, 28},
                            {&SpinButton2, "SpinButton2", 146, 20, 17, 28},
                            {&SpinButton3, "SpinButton3", 175, 20, 17, 28},
                        });
}

void TKupongruta::ConnectHandlers() {
    OnActivate = [this] { FormActivate(); };
    // A new opening may show the stake message again.
    OnShow = [this] { stakeMessageShown_ = false; };
    SpinButton1->OnDownClick = [this] { SpinButton1DownClick(); };
    SpinButton1->OnUpClick = [this] { SpinButton1UpClick(); };
    SpinButton2->OnDownClick = [this] { SpinButton2DownClick(); };
    SpinButton2->OnUpClick = [this] { SpinButton2UpClick(); };
    SpinButton3->OnDownClick = [this] { SpinButton3DownClick(); };
    SpinButton3->OnUpClick = [this] { SpinButton3UpClick(); };
    Button1->OnClick = [this] { Button1Click(); };
}

// ---------------------------------------------------------------- Routines

void TKupongruta::ShowCouponMarks() {
    const SystemModel& m = ctx_.Model;
    // The count is clamped to 0..MaxRows before CurrentCoupon is checked against it, so the lookup
    // never goes past the table.
    const int count = std::clamp<int>(m.CouponCount, 0, MaxRows);
    // With no coupon built the grid stays empty; record 0 is scratch space.
    const CouponRecord* coupon =
        m.CurrentCoupon >= 1 && m.CurrentCoupon <= count ? &m.Coupons[m.CurrentCoupon] : nullptr;
    // Starts at zero for every team, so a team with no picked goal counts 0.
    Table<long long, 1, 8> alternatives{};
    for (int t = 1; t <= TeamCount; ++t) {
        // Without a coupon every mask is 0, so each team shows 0 and so do the rows and the price.
        const Integer mask = coupon ? coupon->TeamMask[t] : 0;
        // Bit g of a team's mask marks goal g as picked; each set bit shows its box, lights its
        // digit and adds one to the team's count.
        for (int g = GoalF; g >= 0; --g) {
            if ((mask & (Integer{1} << g)) == 0) continue;
            SGoal[t][g]->show();
            LGoal[t][g]->setEnabled(true);
            ++alternatives[t];
        }
        LR[t]->SetCaption(QString::number(alternatives[t]));
    }
    // Teams 1..4 always count, 5 and 6 join above two matches, 7 and 8 at four. Example: two
    // matches with counts 1, 2, 1, 3 give 6 rows, and a stake of 2 reads "12 kr".
    long long rows = alternatives[1] * alternatives[2] * alternatives[3] * alternatives[4];
    if (m.MatchCount > 2) rows *= alternatives[5] * alternatives[6];
    if (m.MatchCount == 4) rows *= alternatives[7] * alternatives[8];
    LRTOT->SetCaption(QString::number(rows));
    Pris->SetCaption(QString::number(rows * m.Stake) + " kr");
}

void TKupongruta::ShowCouponDrawNumber() {
    // All ten are hidden first, so only the model's game number shows; a number outside 1..10
    // shows none.
    for (int n = 1; n <= 10; ++n) {
        SBNR[n]->hide();
        LBNR[n]->setEnabled(false);
    }
    const Integer n = ctx_.Model.GameNumber;
    if (n >= 1 && n <= 10) {
        SBNR[n]->show();
        LBNR[n]->setEnabled(true);
    }
}

void TKupongruta::ShowCouponStake() {
    for (int i = 0; i <= 10; ++i) LINSATS[i]->setEnabled(false);
    // Greedy from the largest value down, each value taken at most once while it still fits, so
    // the lit values add up to the stake.
    long long s = ctx_.Model.Stake;
    for (int i = 10; i >= 0; --i)
        if (s >= StakeValues[i]) {
            LINSATS[i]->setEnabled(true);
            s -= StakeValues[i];
        }
    // A leftover means no set of the values adds up to the stake; the message comes once per
    // opening, since OnShow resets the flag.
    if (s > 0 && !stakeMessageShown_) {
        stakeMessageShown_ = true;
        ctx_.Dlg.Message(QString::fromUtf8("Något blev fel. Avbryt!"));
    }
    // The whole stake column is shown every time, lit or not.
    for (int i = 0; i <= 10; ++i) SI[i]->show();
}

void TKupongruta::ClearCouponGoalMarks() {
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            SGoal[t][g]->hide();
            LGoal[t][g]->setEnabled(false);
        }
}

// Hides every box and dims every digit, so no mark of an earlier coupon survives a redraw.
void TKupongruta::ClearCouponView() {
    ClearCouponGoalMarks();
    for (int n = 1; n <= 10; ++n) {
        SBNR[n]->hide();
        LBNR[n]->setEnabled(false);
    }
    for (int i = 0; i <= 10; ++i) {
        SI[i]->hide();
        LINSATS[i]->setEnabled(false);
    }
}

void TKupongruta::FormCreate() {
    ClearCouponView();
    // Starts on coupon 1; activation later clamps it to the coupons built.
    ctx_.Model.CurrentCoupon = 1;
}

void TKupongruta::FormActivate() {
    SystemModel& m = ctx_.Model;
    ShowCovers(m.MatchCount);
    // After a rebuild with fewer coupons the number may lie beyond the last
    // coupon; the view then opens on the last one.
    if (m.CouponCount >= 1) m.CurrentCoupon = std::clamp<Integer>(m.CurrentCoupon, 1, m.CouponCount);
    // With no coupons the number reads 0, and CurrentCoupon is left as it was.
    LKupnr->SetCaption(QString::number(m.CouponCount >= 1 ? m.CurrentCoupon : 0));
    Redraw();
}

void TKupongruta::SpinButton1DownClick() { StepDown(1); }
void TKupongruta::SpinButton1UpClick() { StepUp(1); }
void TKupongruta::SpinButton2DownClick() { StepDown(10); }
void TKupongruta::SpinButton2UpClick() { StepUp(10); }
void TKupongruta::SpinButton3DownClick() { StepDown(100); }
void TKupongruta::SpinButton3UpClick() { StepUp(100); }

void TKupongruta::Button1Click() { CloseForm(); }

// ---------------------------------------------------------------- Helpers

void TKupongruta::ShowCovers(int matchCount) {
    // Four matches need no cover; any count other than 2 or 4 gets the three-match covers.
    if (matchCount == 4) {
        S2matcher1->hide();
        S2matcher2->hide();
        return;
    }
    const CoverPlace& c = matchCount == 2 ? TwoMatchCovers : ThreeMatchCovers;
    S2matcher1->setGeometry(c.GridLeft, GridCoverTop, c.GridWidth, GridCoverHeight);
    S2matcher2->setGeometry(c.CountsLeft, CountsCoverTop, c.CountsWidth, CountsCoverHeight);
    S2matcher1->show();
    S2matcher2->show();
    // Raised after being shown so the covers stay above the grid.
    S2matcher1->raise();
    S2matcher2->raise();
}

void TKupongruta::Redraw() {
    // ShowCouponMarks only shows and lights, so this clear is what removes the previous coupon's
    // goals and stake.
    ClearCouponView();
    ShowCouponDrawNumber();
    ShowCouponStake();
    ShowCouponMarks();
}

void TKupongruta::StepDown(int step) {
    SystemModel& m = ctx_.Model;
    // With no coupon there is nothing to step to.
    if (m.CurrentCoupon <= 1 || m.CouponCount < 1) return;
    m.CurrentCoupon = std::max(m.CurrentCoupon - step, 1);
    Redraw();
    LKupnr->SetCaption(QString::number(m.CurrentCoupon));
}

void TKupongruta::StepUp(int step) {
    SystemModel& m = ctx_.Model;
    // With no coupons built, CurrentCoupon (at least 1) is not below the count of 0, so nothing
    // happens. Example: at 95 of 100, a step of 10 stops at 100.
    if (m.CurrentCoupon >= m.CouponCount) return;
    m.CurrentCoupon = std::min(m.CurrentCoupon + step, m.CouponCount);
    Redraw();
    LKupnr->SetCaption(QString::number(m.CurrentCoupon));
}

}  // namespace vindra
