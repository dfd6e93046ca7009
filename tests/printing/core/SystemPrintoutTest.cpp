// The system printout on a recording canvas: the checks before a job, the
// header, the two goal grids, the coupons and the notes, with their exact
// positions on a 10 px/mm page (8 points: a line of 37 px, 32 px a
// character, margins of 150 px).
#include <gtest/gtest.h>

#include <memory>

#include "PrintFixtures.h"
#include "printing/core/SystemPrintout.h"

namespace vindra {
namespace {

using RecordingCanvasText = test::RecordingCanvas::Text;

class SystemPrintoutTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    SystemModel& M = *Model;
    test::RecordingCanvas Canvas;
    PageValues Page = ComputePageValues(test::A4At10PxPerMm(), 8, 15, 15);
    PrintJob Job{Canvas, Page, PrintFont{}};
    PrintoutTexts Texts;

    SystemPrintoutTest() {
        M.MatchCount = 2;
        for (int mt = 1; mt <= MaxMatches; ++mt) Texts.MatchNames[mt] = "Match " + std::to_string(mt);
        Canvas.SetFont(PrintFont{});
    }
    void Coupon(int n, std::initializer_list<int> masks, int rows) {
        int t = 1;
        for (int mask : masks) M.Coupons[n].TeamMask[t++] = mask;
        M.Coupons[n].RowsCovered = rows;
        M.Coupons[n].Active = 1;
    }
};

TEST_F(SystemPrintoutTest, ChecksTheCouponsAndTheRangeBeforeAnyJob) {
    PrintoutChoice c;
    c.Coupons = true;
    EXPECT_EQ(CheckPrintout(c, M).Message, "Det finns inga kuponger. Klicka på \"Minska antalet kuponger\".");
    M.CouponsBuilt = 1;
    M.CouponCount = 12;
    auto s = CheckPrintout(c, M);
    EXPECT_EQ(s.Message, "");
    EXPECT_EQ(s.Range.From, 1);
    EXPECT_EQ(s.Range.To, 12);
    // The part range is checked even without coupons ticked.
    PrintoutChoice part;
    part.PartRange = true;
    part.From = 5;
    part.To = 3;
    EXPECT_EQ(CheckPrintout(part, M).Message, "Från 5 till 3??   Ändra!");
    part.To = 7;
    s = CheckPrintout(part, M);
    EXPECT_EQ(s.Range.From, 5);
    EXPECT_EQ(s.Range.To, 7);
    EXPECT_EQ(CheckPrintout(PrintoutChoice{}, M).Range.To, 0);
}

TEST_F(SystemPrintoutTest, HeaderCentresATitleThreePointsLargerAndNamesRenamedMatches) {
    M.GameNumber = 3;
    M.Stake = 2;
    M.RowCount = 40;
    M.FullSystemSize = 100;
    M.SelectedDraw = 0;
    Texts.MatchNames[2] = "AIK - Hammarby";
    Texts.MatchNames[3] = "Udda";  // not live with two matches
    PrintHeader(Job, M, Texts);
    // Three blanks only, at 11 points (44 px a character): (1800 - 132) / 2 = 834.
    const auto& title = Canvas.Texts[0];
    EXPECT_EQ(title.Value, "   ");
    EXPECT_EQ(title.X, 150 + 834);
    EXPECT_EQ(title.Y, 150);
    EXPECT_EQ(title.Font.Size, 11);
    const auto* game = Canvas.Find("Vindra nr 3   Insats:2");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Y, 150 + 2 * 37);
    const auto* size = Canvas.Find("Systemets storlek: 40 rader     Inom ramen: 100 rader");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->Y, 150 + 3 * 37);
    // One blank line, then the renamed match 2 two points larger.
    const auto* name = Canvas.Find("2. AIK - Hammarby");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Y, 150 + 5 * 37);
    EXPECT_EQ(name->Font.Size, 10);
    EXPECT_EQ(Canvas.Find("3. Udda"), nullptr);
    EXPECT_EQ(Canvas.Texts.back().Font.Size, 10);
    // round(1.2 x 37) = 44 for the name, then two blank lines.
    EXPECT_EQ(Job.Cursor.Y, 150 + 5 * 37 + 44 + 2 * 37);
    EXPECT_EQ(Job.Cursor.LineNo, 1 + 2 + 2 + 1 + 1 + 2);
}

TEST_F(SystemPrintoutTest, HeaderOfAReducedSystemWithADrawClose) {
    M.RowsReduced = 1;
    M.RowCount = 500;
    M.ReducedRowCount = 60;
    M.FullSystemSize = 900;
    M.SelectedDraw = 2;
    Texts.SystemName = "Lördag";
    Texts.PlayDate = "2024-05-04";
    Texts.DrawClose = "2024-05-04   15:59";
    PrintHeader(Job, M, Texts);
    EXPECT_EQ(Canvas.Texts[0].Value, "Lördag   2024-05-04");
    EXPECT_NE(Canvas.Find("Vindra nr 1   Insats:1   Spelstopp: 2024-05-04   15:59"), nullptr);
    EXPECT_NE(Canvas.Find("Oreducerat: 500 rader     Inom ramen: 900 rader"), nullptr);
    EXPECT_NE(Canvas.Find("Reducerat till 60 rader"), nullptr);
}

TEST_F(SystemPrintoutTest, FrameAndPublicGridStandSideBySide) {
    M.GoalMarks[1][10] = LetterB;  // home team of match 1, goal F
    M.GoalMarks[4][0] = LetterA;   // away team of match 2
    M.PublicDistribution[1][10] = 7;
    M.PublicDistribution[2][3] = 0;
    M.DistributionFetchedAt = "2024-05-01 10:00";
    Job.Cursor.Y = 500;
    PrintSystemFrame(Job, M);
    // wM = 9 x 32 = 288, wF = 96: x1 = 246, c(1) = 390, c(2) = 678, J = 822,
    // xr = 918, Q = 72; rows from 500 + round(2.4 x 37) = 589.
    const auto* fb = Canvas.Find("FB");
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->X, 390 - 72 - 32);
    EXPECT_EQ(fb->Y, 589 + 10 * 37);
    const auto* a = Canvas.Find("0A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->X, 678 + 72 - 32);
    EXPECT_EQ(a->Y, 589);
    const auto* title = Canvas.Find("Systemramen");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 246 + (576 - 352) / 2);
    EXPECT_EQ(title->Y, 500 - 44);
    const auto* match2 = Canvas.Find("Match 2");
    ASSERT_NE(match2, nullptr);
    EXPECT_EQ(match2->X, 678 - 112);
    EXPECT_EQ(match2->Y, 500 + 7);
    EXPECT_EQ(Job.Pen, 3);
    EXPECT_EQ(*Job.GridRight, 918);
    EXPECT_EQ(Job.Cursor.Y, 500 + 14 * 37);

    const std::size_t frameTexts = Canvas.Texts.size();
    PrintPublicGrid(Job, M, true);
    // Beside the frame, at the same height: x0 = 918 + 64, x1 = 1078.
    const RecordingCanvasText* share = nullptr;
    for (const auto& t : Canvas.Texts)
        if (t.Value == "7" && t.Y == 589 + 10 * 37) share = &t;
    ASSERT_NE(share, nullptr);
    // Right edge x1 + 1 x 144 - round((144 - 64) / 2) = 1182, in row F.
    EXPECT_EQ(share->X + 32, 1078 + 144 - 40);
    EXPECT_EQ(share->Y, 589 + 10 * 37);
    const auto* folk = Canvas.Find("Folkets tips [%] 2024-05-01 10:00");
    ASSERT_NE(folk, nullptr);
    // Centred by the width of the fixed sample of 33 characters.
    EXPECT_EQ(folk->X, 1078 + (576 - 33 * 32) / 2);
    EXPECT_EQ(*Job.GridRight, 982 + 96 + 576 + 96);
    EXPECT_EQ(Job.Cursor.Y, 500 + 14 * 37);
    // Title, two match names, four H and B, 22 goal labels and the one
    // share that is not 0.
    EXPECT_EQ(Canvas.Texts.size() - frameTexts, 1u + 2 + 4 + 22 + 1);
}

// Two matches, goals up to 2 marked: G = 2, the template " 0 0   0 0 " is
// 352 px wide, four coupons to a row (1800 / 422.4).
class CouponPrintoutTest : public SystemPrintoutTest {
protected:
    CouponPrintoutTest() {
        M.GoalMarks[1][2] = LetterA;
        M.GoalMarks[3][0] = LetterC;
        M.CouponsBuilt = 1;
        M.CouponCount = 5;
        for (int n = 1; n <= 6; ++n) Coupon(n, {1, 1, 1, 1}, 1);
        Coupon(1, {0b101, 0b10, 0b1, 0b100}, 2);
        // A stale record past the last coupon, from an earlier build.
        Coupon(6, {0b111, 0b111, 0b111, 0b111}, 81);
    }
};

TEST_F(CouponPrintoutTest, CouponsWrapByPerRowAndStopAtTheLastCoupon) {
    PrintCoupons(Job, M, {1, 6});
    const struct {
        const char* Title;
        int X, Y;
    } titles[] = {{"Kup. 1", 150 + 80, 187 - 3},
                  {"Kup. 2", 572 + 80, 184},
                  {"Kup. 4", 1417 + 80, 184},
                  {"Kup. 5", 150 + 80, 409 - 3}};
    for (const auto& t : titles) {
        const auto* text = Canvas.Find(t.Title);
        ASSERT_NE(text, nullptr) << t.Title;
        EXPECT_EQ(text->X, t.X) << t.Title;
        EXPECT_EQ(text->Y, t.Y) << t.Title;
    }
    // Coupon 6 is not in the system.
    EXPECT_EQ(Canvas.Find("Kup. 6"), nullptr);
    EXPECT_EQ(Canvas.Find("81 r"), nullptr);
    EXPECT_EQ(Job.Cursor.Y, 409 + 5 * 37);

    // Team columns X + 32, + 96, + 224, + 288; goal g one line below its row.
    auto at = [this](int x, int y) {
        for (const auto& t : Canvas.Texts)
            if (t.X == x && t.Y == y) return t.Value;
        return std::string();
    };
    EXPECT_EQ(at(182, 224), "0");
    EXPECT_EQ(at(182, 261), "");  // goal 1 not in team 1's mask
    EXPECT_EQ(at(182, 298), "2");
    EXPECT_EQ(at(246, 261), "1");
    EXPECT_EQ(at(374, 224), "0");
    EXPECT_EQ(at(438, 298), "2");
    // Rows covered right-aligned to the fourth team column.
    EXPECT_EQ(at(438 - 96, 187 + 4 * 37 + 7), "2 r");

    // The outline with the job's pen, the separator with the thin one.
    bool outline = false, separator = false;
    for (const auto& l : Canvas.Lines) {
        outline |= l.X1 == 150 && l.Y1 == 187 - 9 && l.X2 == 150 && l.Y2 == 335 && l.Pen == 4;
        separator |= l.X1 == 326 && l.Y1 == 220 && l.Y2 == 335 && l.Pen == 2;
    }
    EXPECT_TRUE(outline);
    EXPECT_TRUE(separator);
    EXPECT_EQ(Job.Pen, 4);
}

TEST_F(CouponPrintoutTest, ANeedOfGPlusFourBeginsAPage) {
    Job.Cursor.LineNo = 65;  // after the blank line 6 lines remain: room enough
    PrintCoupons(Job, M, {1, 1});
    EXPECT_EQ(Canvas.Find("Kup. 1")->Page, 1);
    Canvas.Texts.clear();
    Job.Cursor.LineNo = 67;  // 4 remain, G + 4 = 6 needed
    PrintCoupons(Job, M, {1, 1});
    EXPECT_EQ(Canvas.Find("Kup. 1")->Page, 2);
    EXPECT_EQ(Canvas.Find("Kup. 1")->Y, 150 - 3);
}

TEST_F(CouponPrintoutTest, FourMatchesAlignRowsCoveredToTheSeventhColumn) {
    M.MatchCount = 4;
    M.CouponCount = 1;
    Coupon(1, {1, 1, 1, 1, 1, 1, 1, 1}, 1);
    PrintCoupons(Job, M, {1, 1});
    // " 0 0   0 0   0 0   0 0 " is 23 characters; x(7) = X + 32 + 3 x (64 + 128).
    EXPECT_EQ(Canvas.Find("1 r")->X, 150 + 32 + 3 * 192 - 96);
    EXPECT_EQ(CouponTemplate(4), " 0 0   0 0   0 0   0 0 ");
}

class NotesPrintoutTest : public SystemPrintoutTest {
protected:
    NotesForPrint Notes{{}, PrintFont{"Arial", 10}, 5};  // a notes line of 46 px
    void Lines(int n) {
        for (int i = 1; i <= n; ++i) Notes.Lines.push_back("Rad " + std::to_string(i));
    }
};

TEST_F(NotesPrintoutTest, NotesFollowABlankLineInTheirOwnFontAndMargin) {
    Notes.Lines = {"Andelar: Åsa, Örjan", "", "Insats 2 kr"};
    PrintNotes(Job, Notes);
    ASSERT_EQ(Canvas.Texts.size(), 3u);
    EXPECT_EQ(Canvas.Texts[0].X, 200);
    EXPECT_EQ(Canvas.Texts[0].Y, 187);
    EXPECT_EQ(Canvas.Texts[2].Y, 187 + 2 * 46);
    EXPECT_EQ(Canvas.Texts[0].Font, (PrintFont{"Arial", 10}));
    EXPECT_EQ(Canvas.Font, PrintFont{});  // back to the printout's font
}

TEST_F(NotesPrintoutTest, NotesThatDoNotFitBeginAPageAndLongNotesBreakAtTheBottom) {
    Job.Cursor.LineNo = 60;  // 11 lines of 37 px remain: room for 9 notes lines
    Lines(9);
    PrintNotes(Job, Notes);
    EXPECT_EQ(Canvas.Texts.front().Page, 1);
    Canvas.Texts.clear();
    Canvas.Page = 1;
    Job.Cursor.LineNo = 60;
    Lines(1);  // ten
    PrintNotes(Job, Notes);
    EXPECT_EQ(Canvas.Texts.front().Page, 2);
    EXPECT_EQ(Canvas.Texts.front().Y, 150);

    // 80 lines: more than the first page's room, so they begin page 2, where
    // 58 fit above the bottom margin (150 + 57 x 46 + 46 <= 2820).
    Canvas.Texts.clear();
    Canvas.Page = 1;
    Notes.Lines.clear();
    Lines(80);
    Job.Cursor.Y = 150;
    Job.Cursor.LineNo = 1;
    PrintNotes(Job, Notes);
    EXPECT_EQ(Canvas.Texts[0].Page, 2);
    EXPECT_EQ(Canvas.Texts[57].Page, 2);
    EXPECT_EQ(Canvas.Texts[57].Y, 150 + 57 * 46);
    EXPECT_EQ(Canvas.Texts[58].Page, 3);
    EXPECT_EQ(Canvas.Texts[58].Y, 150);
    for (const auto& t : Canvas.Texts) EXPECT_LE(t.Y + 46, 2820);
}

}  // namespace
}  // namespace vindra
