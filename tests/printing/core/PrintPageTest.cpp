// The page model: rounding, the page values of a job, the cursor and the
// pens.
#include <gtest/gtest.h>

#include "PrintFixtures.h"
#include "printing/core/PrintPage.h"
#include "printing/core/Rounding.h"

namespace vindra {
namespace {

TEST(PrintRounding, HalvesGoToTheEvenNeighbourAndTruncationTowardZero) {
    const struct {
        double X;
        int Rounded, Truncated;
    } cases[] = {{12.5, 12, 12}, {37.5, 38, 37}, {13.49, 13, 13},  {0.5, 0, 0},
                 {-2.5, -2, -2}, {-3.5, -4, -3}, {36.745, 37, 36}, {2.51, 3, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.X), c.Rounded) << c.X;
        EXPECT_EQ(Truncate(c.X), c.Truncated) << c.X;
    }
}

TEST(PageModel, PageValuesFollowPageFontAndMargins) {
    const struct {
        PageGeometry Page;
        double Points;
        int Top, Side;
        int LineHeight, TopMargin, LeftMargin, LinesPerPage, Thick, Grid, Thin;
    } cases[] = {
        // 10 px/mm: FontPx 31.496, a line of 36.745 -> 37; 2670 / 37 = 72.2.
        {{2970, 2100, 297, 210}, 8, 15, 15, 37, 150, 150, 72, 4, 3, 2},
        // 600 dpi A4: 23.62 px/mm, FontPx 74.4 -> a line of 87, pens from 1.49 -> 1.
        {{7016, 4960, 297, 210}, 8, 15, 15, 87, 354, 354, 73, 4, 3, 2},
        // 12 points, margins 20 and 10 at 10 px/mm: FontPx 47.24 -> 55; 2570 / 55 = 46.7.
        {{2970, 2100, 297, 210}, 12, 20, 10, 55, 200, 100, 47, 4, 3, 2},
        // Landscape, 40 points: FontPx 157.5 -> round(3.15) = 3 for the pens.
        {{2100, 2970, 210, 297}, 40, 5, 5, 184, 50, 50, 11, 8, 5, 4},
        // 118 mm margins leave 610 px: 16.5 lines round to 16; 117 mm leave 630: 17.
        {{2970, 2100, 297, 210}, 8, 118, 15, 37, 1180, 150, 16, 4, 3, 2},
        {{2970, 2100, 297, 210}, 8, 117, 15, 37, 1170, 150, 17, 4, 3, 2},
    };
    for (const auto& c : cases) {
        const PageValues p = ComputePageValues(c.Page, c.Points, c.Top, c.Side);
        SCOPED_TRACE(testing::Message() << c.Page.HeightPx << " px, " << c.Points << " pt, " << c.Top);
        EXPECT_EQ(p.LineHeight, c.LineHeight);
        EXPECT_EQ(p.TopMargin, c.TopMargin);
        EXPECT_EQ(p.LeftMargin, c.LeftMargin);
        EXPECT_EQ(p.PrintableHeight, c.Page.HeightPx - 2 * c.TopMargin);
        EXPECT_EQ(p.PrintableWidth, c.Page.WidthPx - 2 * c.LeftMargin);
        EXPECT_EQ(p.LinesPerPage, c.LinesPerPage);
        EXPECT_EQ(p.ThickPen(), c.Thick);
        EXPECT_EQ(p.GridPen(), c.Grid);
        EXPECT_EQ(p.ThinPen(), c.Thin);
    }
}

TEST(PageModel, SixteenLinesOrAWideTestLineRefuseSeventeenPrint) {
    const PageValues sixteen = ComputePageValues(test::A4At10PxPerMm(), 8, 118, 15);
    const PageValues seventeen = ComputePageValues(test::A4At10PxPerMm(), 8, 117, 15);
    EXPECT_TRUE(PrintAreaTooSmall(sixteen, 100));
    EXPECT_FALSE(PrintAreaTooSmall(seventeen, 100));
    EXPECT_FALSE(PrintAreaTooSmall(seventeen, seventeen.PrintableWidth));
    EXPECT_TRUE(PrintAreaTooSmall(seventeen, seventeen.PrintableWidth + 1));
    // A device that reports no size has no room at all.
    EXPECT_TRUE(PrintAreaTooSmall(ComputePageValues({2970, 2100, 0, 0}, 8, 15, 15), 0));
}

TEST(PrintCursor, LinesAdvanceRoomAndNeedBeginPages) {
    test::RecordingCanvas canvas;
    const PageValues page = ComputePageValues(test::A4At10PxPerMm(), 8, 117, 15);  // 17 lines
    PrintCursor cur(canvas, page);
    EXPECT_EQ(cur.Y, 1170);
    EXPECT_EQ(cur.LineNo, 1);
    cur.PrintLine("a");
    ASSERT_EQ(canvas.Texts.size(), 1u);
    EXPECT_EQ(canvas.Texts[0].X, 150);
    EXPECT_EQ(canvas.Texts[0].Y, 1170);
    EXPECT_EQ(cur.Y, 1207);
    EXPECT_EQ(cur.Room(), 15);
    cur.Need(15);
    EXPECT_EQ(canvas.Page, 1);
    cur.Need(16);
    EXPECT_EQ(canvas.Page, 2);
    EXPECT_EQ(cur.Y, 1170);
    EXPECT_EQ(cur.LineNo, 0);  // later pages count from 0
    cur.MoveLines(-2);
    EXPECT_EQ(cur.Y, 1170 - 74);
}

}  // namespace
}  // namespace vindra
