// The result-condition editor "Matchresultat" driven through its own
// controls: the lists of possible results, the rows that "Beräkna rader"
// keeps, the ends of the scroll ranges, the rows that opening, scrolling and
// clicking discard or keep, the main window's CBSperr, and the redraws of a
// reset or a load while the window is hidden.
#include <functional>
#include <set>

#include "conditions/EditorFixture.h"
#include "conditions/Matchres.h"
#include "coordination/EngineResults.h"
#include "support/Pictures.h"

using namespace vindra;
using namespace vindra::test;

namespace {

struct ResultEditor : EditorTest {
    TMatchresultat& E() { return *Ctx.Matchresultat; }

    void Mark(int team, int goal, int letter = LetterA) {
        W->findChild<Shape*>(QString("S%1%2%3").arg(team).arg(goal).arg(letter))->Press();
    }
    // As the player opens it: the main window's "Matchresultat", modal.
    void OpenFromMain() { Click(W->Button1); }
    void Close() { Click(E().Button1); }
    void PageDown(QScrollBar* bar) { QTest::keyClick(bar, Qt::Key_PageDown); }
};

// ---------------------------------------------------------------- Lists

struct ListCase {
    const char* What;
    std::function<void(ResultEditor&)> SetUp;  // marks, opens, clicks
    std::vector<QString> Captions;             // cells 1.. of match 1; the rest empty
    std::set<int> Aqua;                        // cells shown marked
    bool BarShown;
    int BarMax;
    int Marked;  // LM1mark and the table's marks of match 1 in condition 1
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.What; }

const ListCase ListCases[] = {
    {"home 0, 1, 2 and away 0, 1 marked",
     [](ResultEditor& t) {
         for (int g : {0, 1, 2}) t.Mark(1, g);
         for (int g : {0, 1}) t.Mark(2, g, LetterB);
         t.OpenFromMain();
     },
     {"0 - 0", "0 - 1", "1 - 0", "1 - 1", "2 - 0", "2 - 1"},
     {},
     false,
     0,
     0},
    {"four goals each: 16 entries, the bar at its last position",
     [](ResultEditor& t) {
         for (int g : {0, 1, 2, 3}) {
             t.Mark(1, g);
             t.Mark(2, g);
         }
         t.OpenFromMain();
         t.E().ScrollBar[1]->SetPosition(3);
     },
     {"0 - 3", "1 - 0", "1 - 1", "1 - 2", "1 - 3", "2 - 0", "2 - 1", "2 - 2", "2 - 3", "3 - 0", "3 - 1", "3 - 2",
      "3 - 3"},
     {},
     true,
     3,
     0},
    {"a result marked in condition 1 stays after its goals are unmarked",
     [](ResultEditor& t) {
         t.Mark(1, 0);
         t.Mark(1, 2);
         t.Mark(2, 0);
         t.OpenFromMain();
         Click(t.E().LM[1][2]);  // "2 - 0"
         t.Close();
         t.Mark(1, 2);  // unmarked again
         t.Mark(1, 1);
         t.OpenFromMain();
     },
     {"0 - 0", "1 - 0", "2 - 0"},
     {3},
     false,
     0,
     1},
    {"a team without a marked goal: an empty list whose cells change nothing",
     [](ResultEditor& t) {
         for (int g : {0, 1, 2}) t.Mark(1, g);
         t.OpenFromMain();
         for (int k : {1, 13}) Click(t.E().LM[1][k]);
     },
     {},
     {},
     false,
     0,
     0},
};

struct ResultLists : ResultEditor, ::testing::WithParamInterface<ListCase> {};

TEST_P(ResultLists, TheListOffersTheMarkedResults) {
    const ListCase& c = GetParam();
    c.SetUp(*this);
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        const QString expected = k <= static_cast<int>(c.Captions.size()) ? c.Captions[k - 1] : "";
        EXPECT_EQ(E().LM[1][k]->Caption(), expected);
        EXPECT_EQ(E().LM[1][k]->Color(), c.Aqua.count(k) ? colors::Aqua : colors::White);
    }
    EXPECT_EQ(E().ScrollBar[1]->isVisible(), c.BarShown);
    if (c.BarShown) {
        EXPECT_EQ(E().ScrollBar[1]->maximum(), c.BarMax);
    }
    EXPECT_EQ(E().LMmark[1]->Caption(), QString::number(c.Marked));
    int marked = 0;
    for (int r = 1; r <= 121; ++r) marked += Model->PerMatchResultMarks[1][1][r];
    EXPECT_EQ(marked, c.Marked);
}
INSTANTIATE_TEST_SUITE_P(Cases, ResultLists, ::testing::ValuesIn(ListCases));

// ---------------------------------------------------------------- Rows

struct FilterCase {
    const char* What;
    bool ThreeMatchExample;  // else two matches with every goal marked
    std::vector<const char*> Clicks;
    int Rows;  // counted by hand
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.What; }

// Over 121 x 121 rows, "1 - 0" (cell 12 of a column or of match 1's list)
// and "0 - 0" (cell 1) each hold in 1 of 121 results of a match.
const FilterCase FilterCases[] = {
    {"any-match 1 - 0, count 0 forbidden: some match 1 - 0", false, {"LV112", "L1n0"}, 241},
    {"any-match 1 - 0, count 1 forbidden", false, {"LV112", "L1n1"}, 14641 - 240},
    {"any-match 1 - 0, count 2 forbidden: both matches 1 - 0 count twice", false, {"LV112", "L1n2"}, 14640},
    {"any-match condition 2 in column 2", false, {"LV212", "L2n2"}, 14640},
    {"per-match 1 - 0 in match 1 and 0 - 0 in match 2, count 0 forbidden", false, {"LM112", "LM21", "Label100"}, 241},
    {"per-match, count 1 forbidden", false, {"LM112", "LM21", "Label101"}, 14641 - 240},
    {"per-match, count 2 forbidden", false, {"LM112", "LM21", "Label102"}, 14640},
    {"marked results without a forbidden count reject nothing", false, {"LV112", "LM112"}, 14641},
    {"1-0, 1-0, 2-2: any-match 1 - 0 with count 2 forbidden", true, {"LV112", "L1n2"}, 0},
    {"1-0, 1-0, 2-2: any-match 1 - 0 with count 1 forbidden", true, {"LV112", "L1n1"}, 1},
    {"1-0, 1-0, 2-2: per-match 1 - 0 in matches 1 and 2, count 2", true, {"LM11", "LM21", "Label102"}, 0},
    {"1-0, 1-0, 2-2: per-match 1 - 0 in matches 1 and 2, count 1", true, {"LM11", "LM21", "Label101"}, 1},
};

struct ResultRows : ResultEditor, ::testing::WithParamInterface<FilterCase> {};

TEST_P(ResultRows, BeraknaRaderKeepsTheRowsTheConditionsAllow) {
    const FilterCase& c = GetParam();
    if (c.ThreeMatchExample) {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 3));
        for (auto [t, g] : {std::pair{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 2}, {6, 2}}) Mark(t, g);
    } else {
        MarkTwoFullMatches();
    }
    OpenFromMain();
    for (const char* name : c.Clicks) Click(E(), name);
    Click(E().Button13);
    EXPECT_EQ(Model->RowCount, c.Rows);
    EXPECT_TRUE(E().isVisible()) << "the editor stays open";
}
INSTANTIATE_TEST_SUITE_P(Cases, ResultRows, ::testing::ValuesIn(FilterCases));

// ---------------------------------------------------------------- Ranges

TEST_F(ResultEditor, TheEndsOfTheRanges) {
    OpenFromMain();
    // The last three any-match conditions.
    E().ScrollBar[9]->SetPosition(98);
    EXPECT_EQ(E().ScrollBar[9]->Position(), 97);
    EXPECT_EQ(Find<Label>(E(), "LVlkA")->Caption(), "Villkor 98");
    EXPECT_EQ(Find<Label>(E(), "LVlkC")->Caption(), "Villkor 100");
    // The last twelve results of column 3.
    E().ScrollBar[7]->SetPosition(110);
    EXPECT_EQ(E().ScrollBar[7]->Position(), 109);
    EXPECT_EQ(E().LV[3][1]->Caption(), "9 - F");
    EXPECT_EQ(E().LV[3][2]->Caption(), "F - 0");
    EXPECT_EQ(E().LV[3][12]->Caption(), "F - F");
    Click(E().LV[3][12]);
    EXPECT_EQ(Model->AnyMatchResultMarks[100][121], 1);
    EXPECT_EQ(Model->AnyMatchMarkCount[100], 1);
    EXPECT_EQ(E().Lvmark[3]->Caption(), "1");
    EXPECT_EQ(E().LV[3][12]->Color(), colors::Aqua);
    // The last per-match condition.
    E().ScrollBar[8]->SetPosition(101);
    EXPECT_EQ(E().Label98->Caption(), "Villkor 100");
    Click(E(), "Label104");
    EXPECT_EQ(Model->PerMatchResultCounts[100][4], 1);
    EXPECT_EQ(E().Label16->Caption(), "1 villkor");
}

// ---------------------------------------------------------------- Rows discarded or kept

TEST_F(ResultEditor, OpeningShowsConditionOneAndDiscardsTheRowsOnlyWhenAnotherWasShown) {
    OpenFromMain();
    EXPECT_TRUE(FrameLies(E(), [&](const QRect& frame) { return frame.top() == XFrameOf(*W).Geometry.top() + 100; }))
        << "100 pixels under the main window's top edge";
    E().ScrollBar[8]->SetPosition(7);
    Close();
    PretendRows();
    OpenFromMain();
    EXPECT_EQ(E().Label98->Caption(), "Villkor 1");
    EXPECT_EQ(Model->RowCount, 0);
    Close();
    PretendRows();
    OpenFromMain();
    EXPECT_EQ(Model->RowCount, 5);
}

TEST_F(ResultEditor, ScrollingAListOrAColumnKeepsTheRowsChangingTheConditionsShownDiscardsThem) {
    for (int g : {0, 1, 2, 3}) {
        Mark(1, g);
        Mark(2, g);
    }
    OpenFromMain();
    Click(E().LM[1][1]);  // "0 - 0" marked in condition 1
    PretendRows();
    PageDown(E().ScrollBar[1]);
    EXPECT_EQ(E().LM[1][1]->Caption(), "0 - 1");
    EXPECT_EQ(E().LM[1][1]->Color(), colors::White);
    PageDown(E().ScrollBar[5]);
    EXPECT_EQ(E().LV[1][1]->Caption(), "1 - 0");
    EXPECT_EQ(Model->RowCount, 5);

    PageDown(E().ScrollBar[9]);
    EXPECT_EQ(Find<Label>(E(), "LVlkA")->Caption(), "Villkor 11");
    EXPECT_EQ(Model->RowCount, 0);

    // Another per-match condition: the list keeps its entries, its colours
    // follow the condition, and the rows go.
    E().ScrollBar[1]->SetPosition(0);
    PretendRows();
    PageDown(E().ScrollBar[8]);
    EXPECT_EQ(E().Label98->Caption(), "Villkor 11");
    EXPECT_EQ(E().LM[1][1]->Caption(), "0 - 0");
    EXPECT_EQ(E().LM[1][1]->Color(), colors::White);
    EXPECT_EQ(E().LMmark[1]->Caption(), "0");
    EXPECT_EQ(Model->RowCount, 0);
    E().ScrollBar[8]->SetPosition(1);
    EXPECT_EQ(E().LM[1][1]->Color(), colors::Aqua);
    EXPECT_EQ(E().LMmark[1]->Caption(), "1");

    // A cell clicked twice: the tables as before, the rows gone.
    PretendRows();
    Click(E().LM[1][2]);
    Click(E().LM[1][2]);
    EXPECT_EQ(Model->PerMatchResultMarks[1][1][ResultCodeOf(0, 1)], 0);
    EXPECT_EQ(Model->RowCount, 0);
}

TEST_F(ResultEditor, ACountAboveTheLiveMatchesIsKeptAndIgnoredButTicksTheSwitch) {
    OpenFromMain();
    Click(E(), "Label103");
    EXPECT_EQ(E().Label16->Caption(), "1 villkor");
    Close();

    // Two matches in play (a fetched result sets the count without clearing).
    MarkTwoFullMatches();
    OpenFromMain();
    for (const char* name : {"Label103", "Label104", "L1n3", "L3n4", "LMatch3", "LM31", "LM413"})
        EXPECT_FALSE(Find<QWidget>(E(), name)->isEnabled()) << name;
    Click(E(), "Label103");
    EXPECT_EQ(Model->PerMatchResultCounts[1][3], 1) << "a disabled cell takes no click";
    EXPECT_EQ(E().PerMatchCount[3]->Color(), colors::Red);

    // The next recount ignores the count; the switch stays ticked.
    Click(E(), "Label100");
    Click(E(), "Label100");
    EXPECT_EQ(E().Label16->Caption(), "0 villkor");
    EXPECT_TRUE(W->CBSperr->isChecked());
    EXPECT_TRUE(W->CBSperr->isEnabled());
    Click(E().Button13);
    EXPECT_EQ(Model->RowCount, 14641);
}

TEST_F(ResultEditor, TheSwitchFollowsTheCountsAndClosingTicksItAgain) {
    OpenFromMain();
    EXPECT_FALSE(W->CBSperr->isChecked());
    Click(E(), "L2n0");
    EXPECT_TRUE(W->CBSperr->isChecked());
    EXPECT_TRUE(W->CBSperr->isEnabled());
    EXPECT_EQ(E().Antalvlkv->Caption(), "1 villkor");

    // The player unticks it on the main window; "Tillbaka" ticks it again,
    // and so does the close box.
    Click(W->CBSperr);
    ASSERT_FALSE(W->CBSperr->isChecked());
    Close();
    EXPECT_TRUE(W->CBSperr->isChecked());
    OpenFromMain();
    Click(W->CBSperr);
    E().close();
    EXPECT_TRUE(W->CBSperr->isChecked());

    // The last forbidden count gone: unticked and disabled.
    OpenFromMain();
    Click(E(), "L2n0");
    EXPECT_FALSE(W->CBSperr->isChecked());
    EXPECT_FALSE(W->CBSperr->isEnabled());
    EXPECT_EQ(E().Antalvlkv->Caption(), "0 villkor");
}

// ---------------------------------------------------------------- Reset and load

TEST_F(ResultEditor, ALoadAndAResetRedrawTheWindowWhileItIsHidden) {
    // Moved away earlier; then a system file gives two per-match conditions
    // and one any-match condition in use.
    E().ScrollBar[8]->SetPosition(4);
    E().ScrollBar[9]->SetPosition(6);
    Model->PerMatchResultCounts[1][0] = 1;
    Model->PerMatchResultCounts[5][2] = 1;
    Model->PerMatchResultMarks[2][1][7] = 1;
    for (int r : {1, 2, 3}) Model->AnyMatchResultMarks[2][r] = 1;
    Model->AnyMatchResultCounts[2][1] = 1;
    E().ShowFromFirstConditions();
    EXPECT_EQ(E().Label98->Caption(), "Villkor 1");
    EXPECT_EQ(Find<Label>(E(), "LVlkA")->Caption(), "Villkor 1");
    EXPECT_EQ(Find<Label>(E(), "LVlkC")->Caption(), "Villkor 3");
    EXPECT_EQ(E().Label16->Caption(), "2 villkor");
    EXPECT_EQ(E().Antalvlkv->Caption(), "1 villkor");
    EXPECT_EQ(E().LMmark[2]->Caption(), "1");
    EXPECT_EQ(E().Lvmark[2]->Caption(), "3");
    EXPECT_EQ(Model->AnyMatchMarkCount[2], 3);
    EXPECT_EQ(E().PerMatchCount[0]->Color(), colors::Red);
    EXPECT_EQ(E().AnyMatchCount[2][1]->Color(), colors::Red);
    EXPECT_EQ(E().LV[2][1]->Color(), colors::Aqua);
    EXPECT_TRUE(W->CBSperr->isChecked());

    // The reset zeroes the tables behind the cells, then redraws: each
    // column is drawn again from its top although it stood there already.
    E().ScrollBar[1]->SetPosition(0);
    Model->PerMatchResultCounts.Fill(0);
    Model->AnyMatchResultMarks.Fill(0);
    Model->AnyMatchResultCounts.Fill(0);
    E().ResetResultLists();
    EXPECT_EQ(E().LV[2][1]->Color(), colors::White);
    EXPECT_EQ(E().LV[2][1]->Caption(), "0 - 0");
    for (int m = 1; m <= MaxMatches; ++m) {
        EXPECT_EQ(E().LMmark[m]->Caption(), "0");
        EXPECT_EQ(E().ScrollBar[m]->Position(), 0);
        for (int k = 1; k <= 13; ++k) {
            EXPECT_EQ(E().LM[m][k]->Caption(), "");
            EXPECT_EQ(E().LM[m][k]->Color(), colors::White);
        }
    }
    for (int n = 5; n <= 7; ++n) EXPECT_EQ(E().ScrollBar[n]->Position(), 0);
    E().UpdateResultConditionsBox();
    EXPECT_FALSE(W->CBSperr->isChecked());
    EXPECT_FALSE(W->CBSperr->isEnabled());
}

// The two legends show their whole captions, blanks included, side by side.
TEST_F(ResultEditor, TheLegendsShowTheirWholeCaptions) {
    Label* allowed = E().findChild<Label*>("Label175");
    Label* forbidden = E().findChild<Label*>("Label174");
    ASSERT_TRUE(allowed && forbidden);
    for (Label* l : {allowed, forbidden})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->Caption()), l->width()) << l->objectName().toStdString();
    EXPECT_EQ(allowed->x() + allowed->width(), forbidden->x());
    EXPECT_EQ(allowed->y(), forbidden->y());
}

TEST_F(ResultEditor, PicturesForFourAndTwoMatches) {
    for (int matches : {4, 2}) {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, matches));
        if (matches == 4) {
            for (int g : {0, 1, 2, 3}) {
                Mark(1, g, 1 + g % 4);
                Mark(2, g, 1 + (g + 1) % 4);
            }
            for (int g : {0, 1}) {
                Mark(3, g);
                Mark(4, g, LetterB);
            }
        }
        OpenFromMain();
        if (matches == 4) {
            for (const char* name : {"LM11", "LM15", "LM23", "Label101", "LV112", "L1n0", "L2n2"}) Click(E(), name);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(E().grab().save(PicturePath(QString("Matchresultat-%1.png").arg(matches))));
        Close();
    }
}

}  // namespace
