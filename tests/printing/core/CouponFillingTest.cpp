// Coupon filling: the positions of the boxes from margins and stretches on
// a 10 px/mm page, the marks of a sheet and of the test coupon, and the
// stake boxes.
#include <gtest/gtest.h>

#include "PrintFixtures.h"
#include "printing/core/CouponFilling.h"

namespace vindra {
namespace {

TEST(CouponFilling, PositionsFollowMarginsAndStretches) {
    const PageGeometry page = test::A4At10PxPerMm();
    // Defaults: column 1 at 25 mm, row 0 at 35 + 13.5 mm.
    CouponLayout c = ComputeCouponLayout(page, CouponSettings{});
    EXPECT_DOUBLE_EQ(c.TeamX[1], 250);
    EXPECT_DOUBLE_EQ(c.RowY[0], 485);
    EXPECT_DOUBLE_EQ(c.TeamX[8], 250 + 663);
    EXPECT_DOUBLE_EQ(c.RowY[10], 350 + 585);
    EXPECT_DOUBLE_EQ(c.GameX[1], 250 + 237.7);
    EXPECT_DOUBLE_EQ(c.DayX[7], 250 + 1283.9);
    EXPECT_DOUBLE_EQ(c.TopY, 350);
    EXPECT_DOUBLE_EQ(c.NumberX, 250 + 850);
    EXPECT_DOUBLE_EQ(c.NumberY, 350 + 230);

    CouponSettings s;
    s.WidthStretch = 110;
    s.HeightStretch = 110;
    const CouponLayout wide = ComputeCouponLayout(page, s);
    const double w = 1283.9;
    const struct {
        double Plain, Stretched;
    } xs[] = {{c.TeamX[1], wide.TeamX[1]},
              {c.TeamX[4], wide.TeamX[4]},
              {c.GameX[10], wide.GameX[10]},
              {c.DayX[7], wide.DayX[7]}};
    for (const auto& x : xs) EXPECT_NEAR(x.Stretched, x.Plain + x.Plain * 10 * (x.Plain - 250) / (1000 * w), 1e-9);
    EXPECT_DOUBLE_EQ(wide.TeamX[1], 250);  // column 1 stays
    // Rows grow with their own distance from the top edge; the top line and
    // the number do not move.
    for (int g : {0, 5, 10}) EXPECT_NEAR(wide.RowY[g], c.RowY[g] * (1 + 10 * c.RowY[g] / (1000 * 585.0)), 1e-9);
    EXPECT_DOUBLE_EQ(wide.TopY, 350);
    EXPECT_DOUBLE_EQ(wide.NumberY, c.NumberY);
}

TEST(CouponFilling, ASheetMarksNumberGameGoalsStakeAndDay) {
    const CouponLayout c = ComputeCouponLayout(test::A4At10PxPerMm(), CouponSettings{});
    CouponRecord coupon;
    coupon.TeamMask[1] = 0b101;  // goals 0 and 2
    coupon.TeamMask[2] = 1 << 10;
    coupon.TeamMask[5] = 1;  // beyond two matches
    SheetChoice choice;
    choice.GameNumber = 3;
    choice.PlayDay = 6;
    choice.Stake = StakeBoxesFor(7);
    const auto marks = CouponSheetMarks(c, choice, coupon, 2, 3, 12);
    // Game box 3 at 16 + 23.31 mm, day boxes 2, 4 (the stake 2 + 5) and 6.
    const std::vector<CouponMark> expected = {
        {1100, 580, "Kup 3 (12)"}, {643, 350, "X"},  {250, 485, "X"},  {250, 575, "X"},
        {328, 935, "X"},           {1145, 485, "X"}, {1301, 485, "X"}, {1456, 350, "X"},
    };
    EXPECT_EQ(marks, expected);

    choice.Numbering = false;
    choice.PlayDay = 0;
    EXPECT_EQ(CouponSheetMarks(c, choice, coupon, 2, 3, 12).size(), expected.size() - 2);
}

TEST(CouponFilling, TheTestCouponMarksEveryBoxButTheDays) {
    const CouponLayout c = ComputeCouponLayout(test::A4At10PxPerMm(), CouponSettings{});
    const auto marks = TestCouponMarks(c, true);
    ASSERT_EQ(marks.size(), 1u + 10 + 88 + 7);
    EXPECT_EQ(marks[0], (CouponMark{1100, 580, "Testkupong"}));
    EXPECT_EQ(marks[11], (CouponMark{250, 485, "X"}));
    EXPECT_EQ(marks[98], (CouponMark{913, 935, "X"}));  // column 8, row F
    EXPECT_EQ(TestCouponMarks(c, false).size(), 10u + 88 + 7);
}

TEST(CouponFilling, StakeBoxesReachWhatSevenBoxesCan) {
    const struct {
        int Stake;
        StakeBoxes Boxes;
        int Sum;
    } cases[] = {
        {7, {false, true, false, true, false, false, false}, 7},
        {45, {true, true, true, true, true, true, false}, 41},
        {100, {true, true, true, true, true, true, true}, 91},
        {50, {false, false, false, false, false, false, true}, 50},
        {0, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StakeBoxesFor(c.Stake), c.Boxes) << c.Stake;
        EXPECT_EQ(StakeOf(c.Boxes), c.Sum) << c.Stake;
    }
}

}  // namespace
}  // namespace vindra
