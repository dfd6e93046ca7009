// The condition sections of the system printout: which lines each set-up
// prints, the result lists, and the letter-count table beside the grids.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PrintFixtures.h"
#include "printing/core/ConditionSections.h"
#include "printing/core/SystemPrintout.h"

namespace vindra {
namespace {

using Lines = std::vector<std::string>;

// One table case: the match count, how the model is changed, which condition gates are opened, and
// the exact lines printed, in order.
struct Section {
    const char* Name;
    int Matches;
    std::function<void(SystemModel&)> SetUp;
    std::function<void(ConditionGates&)> Open;
    Lines Printed;
};

// Leaves the model as CreateModel made it.
void Nothing(SystemModel&) {}

const Section Sections[] = {
    {"untouched quick conditions print nothing", 2, Nothing, [](ConditionGates& g) { g.Quick = true; }, {}},
    {"forbidden signs",
     4,
     [](SystemModel& m) { m.MatchSignAllowed[2][2] = m.MatchSignAllowed[2][3] = 0; },
     [](ConditionGates& g) { g.Quick = true; },
     {"Förbjudna tipstecken", "Match 2: X2"}},
    {"forbidden goal totals and differences",
     4,
     [](SystemModel& m) {
         // Forbidden goal counts are listed ascending, joined by commas with no spaces: "0,3,5".
         m.MatchGoalsAllowed[1][0] = m.MatchGoalsAllowed[1][3] = m.MatchGoalsAllowed[1][5] = 0;
         m.MatchGoalsAllowed[3][20] = 0;
         m.MatchDiffAllowed[2][1] = 0;
     },
     [](ConditionGates& g) { g.Quick = true; },
     {"Förbjudna antal mål i matcherna", "Match 1: 0,3,5", "Match 3: 20", "Förbjudna målskillnader", "Match 2: 1"}},
    {"forbidden home wins 0 and 4",
     4,
     [](SystemModel& m) { m.SignCountAllowed[1][0] = m.SignCountAllowed[1][4] = 0; },
     [](ConditionGates& g) { g.Quick = true; },
     {"Förbjudet antal hemmavinster: 0,4"}},
    {"a four-match home maximum of 35",
     4,
     [](SystemModel& m) { m.HomeGoalsMax = 35; },
     [](ConditionGates& g) { g.Quick = true; },
     {"Tillåtet antal mål", "Hemma: 0 - 35", "Borta: 0 - 40", "Totalt: 0 - 80"}},
    {"untouched two-match limits",
     2,
     [](SystemModel& m) { m.HomeGoalsMax = m.AwayGoalsMax = 20, m.TotalGoalsMax = 40; },
     [](ConditionGates& g) { g.Quick = true; },
     {}},
    {"a two-match total minimum",
     2,
     [](SystemModel& m) { m.HomeGoalsMax = m.AwayGoalsMax = 20, m.TotalGoalsMax = 40, m.TotalGoalsMin = 1; },
     [](ConditionGates& g) { g.Quick = true; },
     {"Tillåtet antal mål", "Hemma: 0 - 20", "Borta: 0 - 20", "Totalt: 1 - 40"}},
    {"group signs and goal sums",
     2,
     [](SystemModel& m) {
         // Sign indexes 1, 2 and 3 print as 1, X and 2, so match 1 shows "1X"; a match with no
         // marked goal sums prints "-".
         m.GroupSignCountAllowed[1] = 0;
         m.GroupSignMarks[1][1] = m.GroupSignMarks[1][2] = m.GroupSignMarks[2][3] = 1;
         m.GroupGoalSumCountAllowed[0] = 0;
         m.GroupGoalSumMarks[1][2] = m.GroupGoalSumMarks[1][3] = 1;
     },
     [](ConditionGates& g) { g.Group = true; },
     {"Markerade tipstecken", "Match 1: 1X   Match 2: 2", "Förbjudna antal markerade tecken: 1", "Markerade mål",
      "Match 1: 2, 3", "Match 2: -", "Förbjudet antal markerade: 0"}},
    {"match conditions: one covering nothing, one covering both",
     2,
     [](SystemModel& m) {
         // Condition 1 is active but covers no match and prints nothing; condition 3 covering
         // matches 1 and 2 gets a header ending in a space.
         m.MatchConditionActive[1] = 1;  // no match covered
         m.MatchConditionActive[3] = 1;
         m.MatchConditionMatches[3][1] = m.MatchConditionMatches[3][2] = 1;
         m.MatchConditionGoalsCounts[3][0] = 1;
         m.MatchConditionTotalMax[3] = 30;
         m.MatchConditionDiffCounts[3][2] = 1;
         m.MatchConditionDiffMax[3] = 4;
     },
     [](ConditionGates& g) { g.Match = true; },
     {"Matchvillkor 3. Match nr 1 2 ", "0 - 20 mål. Ej 0 av matcherna.", "Totalt antal mål: 0 - 30",
      "Målskillnad: 0 - 4. Ej 2 av matcherna."}},
    {"a team condition",
     2,
     [](SystemModel& m) {
         // The spread's untouched maximum prints as 10, so a minimum of 1 gives "1 - 10".
         m.TeamConditionActive[2] = 1;
         m.TeamConditionTeams[2][1] = m.TeamConditionTeams[2][4] = 1;
         m.TeamConditionTeams[2][6] = 1;  // not live
         m.TeamConditionGoalsMax[2] = 5;
         m.TeamConditionCounts[2][1] = 1;
         m.TeamConditionSpreadMin[2] = 1;
     },
     [](ConditionGates& g) { g.Team = true; },
     {"Lagvillkor 2", "Valda: Hemmalag 1 Bortalag 2 ", "0 - 5 mål. Ej 1 lag.",
      "Största skillnaden i antal gjorda mål: 1 - 10"}},
    {"a goal condition marking F",
     2,
     [](SystemModel& m) {
         // Side 1 is H and side 2 is B; a marked 10 prints as the number 10 here, while result
         // lists print it as F.
         m.GoalConditionActive[1] = 1;
         m.GoalConditionMarks[1][1][10] = 1;
         m.GoalConditionMarks[1][2][0] = m.GoalConditionMarks[1][2][1] = 1;
         m.GoalConditionCounts[1][0] = 1;
     },
     [](ConditionGates& g) { g.Goal = true; },
     {"Målvillkor 1", "Match 1: H 10  B 0 1 ", "Ej tillåtna antal markerade: 0 "}},
    {"a letter-group condition in match 3",
     3,
     [](SystemModel& m) {
         // Only the marked letters are listed: "A C" after Hemmalag and nothing after Bortalag.
         m.LetterConditionActive[4] = 1;
         m.LetterConditionMarks[4][5][1] = m.LetterConditionMarks[4][5][3] = 1;
         m.LetterConditionCounts[4][2] = 1;
     },
     [](ConditionGates& g) { g.Letter = true; },
     {"ABCD-villkor 4", "Match 3: Hemmalag A C  Bortalag ", "Förbjudna antal markerade: 2 "}},
    {"an any-match result condition without marks",
     2,
     [](SystemModel& m) { m.AnyMatchResultCounts[5][0] = m.AnyMatchResultCounts[5][2] = 1; },
     [](ConditionGates& g) { g.Result = true; },
     {"Resultat bland alla matcher, villkor nr 5", "Förbjudet antal valda resultat: 02"}},
    {"a per-match result condition",
     2,
     [](SystemModel& m) {
         // Results in a match are listed in code order, and 10 goals print as F, giving "1 - 0, F
         // - 2".
         m.PerMatchResultCounts[7][1] = 1;
         m.PerMatchResultMarks[2][7][ResultCodeOf(1, 0)] = 1;
         m.PerMatchResultMarks[2][7][ResultCodeOf(10, 2)] = 1;
         m.PerMatchResultMarks[3][7][ResultCodeOf(0, 0)] = 1;  // match 3 is not live
     },
     [](ConditionGates& g) { g.Result = true; },
     {"Resultat i valda matcher, villkor nr 7", "Match 2:  1 - 0, F - 2", "Förbjudet antal valda resultat: 1"}},
    {"the payout interval in full",
     2,
     Nothing,
     [](ConditionGates& g) { g.Payout = true; },
     {"Ungefärligt utdelningsintervall: 0 - 10000000 kr"}},
    {"goal digits all at may", 2, Nothing, [](ConditionGates& g) { g.Digit = true; }, {"Villkor på målsiffror"}},
    {"goal digits: singles are never printed",
     2,
     [](SystemModel& m) {
         // The printed lines follow the printout's own order, not the order the patterns are set
         // in, and "singlar" gets no line.
         m.DigitPatterns[singlar] = PatternMustOccur;
         m.DigitPatterns[attatal] = PatternMustNotOccur;
         m.DigitPatterns[sjutal] = PatternMustNotOccur;
         m.DigitPatterns[ettpar] = PatternMustOccur;
         m.DigitPatterns[fyrtalotriss] = PatternMustOccur;
     },
     [](ConditionGates& g) { g.Digit = true; },
     {"Villkor på målsiffror", "Ett par måste finnas", "Fyrtal och tretal måste finnas", "Sjutal får ej finnas"}},
    {"closed gates print nothing",
     2,
     [](SystemModel& m) {
         // Restrictions that would print under an open gate print nothing when every gate stays
         // closed.
         m.MatchSignAllowed[1][1] = 0;
         m.TeamConditionActive[1] = 1;
     },
     [](ConditionGates&) {},
     {}},
};

// Each case gets a fresh model and canvas; the page is A4 at 10 px per mm with 8 points and
// margins of 15, the 72-line page used below.
TEST(ConditionSections, EachSetUpPrintsItsLines) {
    for (const Section& s : Sections) {
        SCOPED_TRACE(s.Name);
        auto model = CreateModel();
        model->MatchCount = static_cast<Byte>(s.Matches);
        s.SetUp(*model);
        ConditionGates gates;
        s.Open(gates);
        test::RecordingCanvas canvas;
        const PageValues page = ComputePageValues(test::A4At10PxPerMm(), 8, 15, 15);
        PrintJob job(canvas, page, PrintFont{});
        PrintConditionSections(job, *model, gates, DefaultTeamNames());
        EXPECT_EQ(canvas.Values(), s.Printed);
    }
}

// Codes run home × 11 + away + 1: code 1 is 0 - 0, code 11 is 0 - F, code 12 is 1 - 0, and code 23
// = 2 × 11 + 0 + 1 is 2 - 0.
TEST(ConditionSections, ResultListsRunTenToALine) {
    std::vector<int> codes;
    for (int r = 1; r <= 23; ++r) codes.push_back(r);
    const auto texts = BuildResultTexts();
    const Lines lines = ResultListLines("Match 1: ", codes, texts);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Match 1:  0 - 0, 0 - 1, 0 - 2, 0 - 3, 0 - 4, 0 - 5, 0 - 6, 0 - 7, 0 - 8, 0 - 9");
    // Continuation lines begin with 12 spaces, followed by the same space-led pieces as the first
    // line.
    EXPECT_EQ(lines[1], std::string(12, ' ') +
                            " 0 - F, 1 - 0, 1 - 1, 1 - 2, 1 - 3, 1 - 4, 1 - 5, 1 - 6, "
                            "1 - 7, 1 - 8");
    EXPECT_EQ(lines[2], std::string(12, ' ') + " 1 - 9, 1 - F, 2 - 0");
    // Exactly ten give one line; none give none.
    codes.resize(10);
    EXPECT_EQ(ResultListLines("Resultat: ", codes, texts).size(), 1u);
    // An empty list gives no line at all, not the label alone.
    EXPECT_TRUE(ResultListLines("Resultat: ", {}, texts).empty());
}

TEST(ConditionSections, TwentyThreeResultsNeedFiveLines) {
    auto model = CreateModel();
    model->MatchCount = 2;
    model->PerMatchResultCounts[1][0] = 1;
    for (int r = 1; r <= 23; ++r) model->PerMatchResultMarks[1][1][r] = 1;
    test::RecordingCanvas canvas;
    const PageValues page = ComputePageValues(test::A4At10PxPerMm(), 8, 15, 15);  // 72 lines
    for (const int lineNo : {66, 67}) {
        PrintJob job(canvas, page, PrintFont{});
        // The canvas is shared across both passes, so its page is set back to 1 each time.
        canvas.Page = 1;
        job.Cursor.LineNo = lineNo;  // after the blank line 5 or 4 remain
        PrintResultConditions(job, *model);
        EXPECT_EQ(canvas.Page, lineNo == 66 ? 1 : 2) << lineNo;
    }
}

class LetterCountTable : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    test::RecordingCanvas Canvas;
    PageValues Page = ComputePageValues(test::A4At10PxPerMm(), 8, 15, 15);
    // Canvas and Page are declared before Job, and members are built in declaration order, so the
    // job gets both already built.
    PrintJob Job{Canvas, Page, PrintFont{}};

    void PrintBelowTheFrame(int matches) {
        Model->MatchCount = static_cast<Byte>(matches);
        Job.Cursor.Y = 500;
        PrintSystemFrame(Job, *Model);
        // Clearing after the frame leaves only the text printed by the quick conditions, which
        // places the table against the frame just drawn.
        Canvas.Texts.clear();
        PrintQuickConditions(Job, *Model);
    }
};

TEST_F(LetterCountTable, StandsBesideTheFrameAndListsTheAllowedCounts) {
    // Counts 3 and 4 of letter A are forbidden, so its column lists 0 to 2, while D lists 0 to 4
    // with two matches.
    Model->LetterCountAllowed[1][3] = Model->LetterCountAllowed[1][4] = 0;  // A: 0 to 2 only
    Model->MatchSignAllowed[1][1] = 0;
    PrintBelowTheFrame(2);
    // The frame ends at 918; x0 = 918 + 64, columns 96 wide; its top 13 lines up.
    const int y = 500 + 14 * 37 - 13 * 37;
    const auto* title = Canvas.Find("Tillåtna antal");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 982);
    EXPECT_EQ(title->Y, y - 7);
    // D is the fourth column: 982 + 3 × 96 = 1270.
    EXPECT_EQ(Canvas.Find(" D")->X, 982 + 3 * 96);
    EXPECT_EQ(Canvas.Find(" A")->Y, y + 44);
    std::vector<std::string> columnA, columnD;
    for (const auto& t : Canvas.Texts) {
        if (t.X == 982 + 32) columnA.push_back(t.Value);
        if (t.X == 982 + 3 * 96 + 32) columnD.push_back(t.Value);
    }
    EXPECT_EQ(columnA, (Lines{"0", "1", "2"}));
    EXPECT_EQ(columnD, (Lines{"0", "1", "2", "3", "4"}));
    // The first "2" recorded is the third entry of column A: 537 + 89 + 74 = 700.
    EXPECT_EQ(Canvas.Find("2")->Y, y + 89 + 2 * 37);
    // The forbidden signs start below the frame again.
    EXPECT_EQ(Canvas.Find("Förbjudna tipstecken")->Y, 500 + 14 * 37 + 37);
}

TEST_F(LetterCountTable, GoesBelowWhenTooWideAndIsLeftOutWhenNothingIsRestricted) {
    PrintBelowTheFrame(4);
    EXPECT_TRUE(Canvas.Texts.empty());
    // With nothing restricted, no table and the cursor stays just below the 14-line frame at 1018.
    EXPECT_EQ(Job.Cursor.Y, 500 + 14 * 37);

    // Four matches: the frame ends at 1494, too far right for the table.
    Model->LetterCountAllowed[2][8] = 0;
    PrintBelowTheFrame(4);
    const auto* title = Canvas.Find("Tillåtna antal");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 150 + 64);
    // Below the frame, taking 2 x 4 + 4 lines of its own.
    EXPECT_EQ(title->Y, 500 + 14 * 37 - 7);
    // The cursor ends below the table: 1018 + 12 × 37 = 1462.
    EXPECT_EQ(Job.Cursor.Y, 500 + 14 * 37 + 12 * 37);
}

}  // namespace
}  // namespace vindra
