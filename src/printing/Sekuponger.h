#pragma once
// The coupon view "Se kuponger": one built coupon at a time, drawn like the
// operator's paper coupon (game-number boxes, the goal grid with a home and
// an away column per match, the stake boxes), with the alternatives per team,
// the rows and the price of the coupon. Three spin buttons step through the
// coupons by 1, 10 and 100.
//
// Families are indexed as their names read: SGoal[t][g] is the box of team t
// (1..8) and goal g (0..10) of the grid, named S<match letter><H|B><g>
// (team 1 is SAH, team 2 SAB, ..., team 8 SDB); LGoal[t][g] its digit.

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class SpinButton;

class TKupongruta : public Form {
public:
    explicit TKupongruta(AppContext& ctx);

    // The eleven stake values, in the order of SI1..SI500.
    static constexpr int StakeValues[11] = {1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 500};

    Label* LKupnr = nullptr;  // the coupon number
    Label* Pris = nullptr;    // rows x stake + " kr"
    SpinButton *SpinButton1 = nullptr, *SpinButton2 = nullptr, *SpinButton3 = nullptr;
    Table<Shape*, 1, 10> SBNR{};                         // game-number boxes SBNR1..SBNR10
    Table<Label*, 1, 10> LBNR{};                         // their digits LBNR1..LBNR10
    Table<Table<Shape*, 0, 10>, 1, 8> SGoal{};           // goal boxes SAH0..SDB10 by team and goal
    Table<Table<Label*, 0, 10>, 1, 8> LGoal{};           // goal digits LAH0..LDB10
    Table<Shape*, 0, 10> SI{};                           // stake boxes SI1..SI500, in StakeValues order
    Table<Label*, 0, 10> LINSATS{};                      // their values LINSATS1..LINSATS500
    Table<Label*, 1, 8> LR{};                            // alternatives per team LR1..LR8
    Label* LRTOT = nullptr;                              // the rows of the coupon
    Shape *S2matcher1 = nullptr, *S2matcher2 = nullptr;  // covers of the matches not in play
    Button* Button1 = nullptr;                           // "Stäng"

    // Marks the goal grid from coupon CurrentCoupon and writes the counts,
    // the rows and the price.
    void ShowCouponMarks();
    // The box and digit of GameNumber; the other nine hidden and greyed.
    void ShowCouponDrawNumber();
    // Stake as stake boxes: the values of the greedy split drawn enabled.
    void ShowCouponStake();
    // All 88 goal boxes hidden and their digits greyed.
    void ClearCouponGoalMarks();
    // The goal marks, the game-number marks and the stake marks cleared.
    void ClearCouponView();

    void FormCreate();
    void FormActivate();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void SpinButton2DownClick();
    void SpinButton2UpClick();
    void SpinButton3DownClick();
    void SpinButton3UpClick();
    void Button1Click();

private:
    void CreateControls();
    void ConnectHandlers();
    // The covers for the number of matches in play.
    void ShowCovers(int matchCount);
    // ClearCouponView, ShowCouponDrawNumber, ShowCouponStake, ShowCouponMarks.
    void Redraw();
    // A step of CurrentCoupon down or up by step, within 1..CouponCount.
    void StepDown(int step);
    void StepUp(int step);

    AppContext& ctx_;
    // The stake message is shown once per opening of the window: closing
    // the message activates the view again, which redraws it.
    bool stakeMessageShown_ = false;
};

}  // namespace vindra
