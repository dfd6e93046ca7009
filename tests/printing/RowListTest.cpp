// The row list "Raderna": the row line, the headings for computed, reduced
// and missing rows, and "Visa" over a range of the current set.
#include <QScrollBar>
#include <QTest>

#include "app/AllWindows.h"
#include "mainwindow/Huvf.h"
#include "printing/Serader.h"
#include "support/Pictures.h"

using namespace vindra;
using vindra::test::AllWindows;

namespace {

Row MakeRow(std::initializer_list<int> goals) {
    Row r;
    int t = 1;
    for (int g : goals) r[t++] = static_cast<Byte>(g);
    return r;
}

class RowList : public ::testing::Test {
protected:
    AllWindows All;
    SystemModel& M = *All.Model;
    TSerad& S = *All.Ctx.Serad;

    // n computed rows of two matches: row r has the goals r % 11, 0, 1, 2.
    void ComputedRows(int n) {
        M.MatchCount = 2;
        for (int r = 1; r <= n; ++r) M.Rows[r] = MakeRow({r % 11, 0, 1, 2});
        M.RowCount = n;
        M.RowsComputed = n > 0 ? 1 : 0;
    }
    // Opens the list through "Se raderna", as the player does.
    void Open() {
        S.hide();
        All.Ctx.Vindra->Knappraderna->Click();
        ASSERT_TRUE(S.isVisible());
        S.Activate();
    }
    QStringList Lines() const { return S.Memo1->Text().split('\n'); }
    void Show(int first, int last) {
        S.SE1->Type(QString::number(first));
        S.SE2->Type(QString::number(last));
        QTest::mouseClick(S.Button1, Qt::LeftButton);
    }
};

TEST(RowListLine, NumberRightAlignedThenTheMatches) {
    const struct {
        int Number;
        Row Goals;
        int Matches;
        const char* Line;
    } cases[] = {
        {7, MakeRow({1, 0, 10, 2}), 2, "    7.   1-0    F-2"},
        {12, MakeRow({2, 2, 0, 10, 9, 1}), 3, "   12.   2-2    0-F    9-1"},
        {345, MakeRow({0, 0, 0, 0, 0, 0, 10, 10}), 4, "  345.   0-0    0-0    0-0    F-F"},
        {10000, MakeRow({3, 1, 0, 4}), 2, "10000.   3-1    0-4"},
        {123456, MakeRow({3, 1, 0, 4}), 2, "123456.   3-1    0-4"},
    };
    for (const auto& c : cases) EXPECT_EQ(RowListLine(c.Number, c.Goals, c.Matches), c.Line) << c.Number;
}

// Activation lists the whole current set under its heading; the range edits
// go from 1 to the number of rows.
TEST_F(RowList, HeadingsForComputedReducedAndMissingRows) {
    ComputedRows(3);
    Open();
    EXPECT_EQ(Lines(),
              (QStringList{"Ej reducerat", "", "    1.   1-0    1-2", "    2.   2-0    1-2", "    3.   3-0    1-2"}));
    EXPECT_EQ(S.SE1->Value(), 1);
    EXPECT_EQ(S.SE2->Value(), 3);
    EXPECT_EQ(S.SE2->Maximum(), 3);

    // A reduced set: its own rows, numbered from 1, after one empty line.
    M.ReducedRows[1] = MakeRow({10, 9, 8, 7});
    M.ReducedRows[2] = MakeRow({0, 1, 2, 3});
    M.ReducedRowCount = 2;
    M.RowsReduced = 1;
    Open();
    EXPECT_EQ(Lines(), (QStringList{"", "    1.   F-9    8-7", "    2.   0-1    2-3"}));
    EXPECT_EQ(S.SE2->Value(), 2);

    // No rows at all (the window stayed open while the rows went).
    M.RowCount = M.ReducedRowCount = 0;
    M.RowsReduced = 0;
    S.Activate();
    EXPECT_EQ(Lines(), (QStringList{"Det finns inga rader.", "Ej reducerat", ""}));
}

TEST_F(RowList, VisaListsTheRangeWithinTheSet) {
    ComputedRows(12);
    Open();
    Show(5, 7);
    EXPECT_EQ(Lines(),
              (QStringList{"Ej reducerat", "", "    5.   5-0    1-2", "    6.   6-0    1-2", "    7.   7-0    1-2"}));
    Show(5, 3);
    EXPECT_EQ(Lines(), (QStringList{"Ej reducerat", ""}));
    // A typed number beyond the rows comes back to the last row on leaving the edit.
    S.SE2->Type("99");
    S.SE2->Exit();
    EXPECT_EQ(S.SE2->Value(), 12);
}

// A reduction that kept no row: the computed rows open the window, but the
// current set is empty, and "Visa" lists nothing (not row 1 of an empty store).
TEST_F(RowList, VisaWithNoCurrentRowsListsNone) {
    ComputedRows(4);
    M.RowsReduced = 1;
    M.ReducedRowCount = 0;
    Open();
    EXPECT_EQ(Lines(), QStringList{""});
    QTest::mouseClick(S.Button1, Qt::LeftButton);
    EXPECT_EQ(Lines(), QStringList{""});
}

// Every activation lists the set again. The same list comes back at its
// first line with nothing selected, as a new fill leaves it; other rows of
// the same number are listed anew.
TEST_F(RowList, ListingAgainStartsAtTheTop) {
    ComputedRows(300);
    Open();
    S.Memo1->setFocus();
    QTest::keyClick(S.Memo1, Qt::Key_A, Qt::ControlModifier);
    S.Memo1->verticalScrollBar()->setValue(S.Memo1->verticalScrollBar()->maximum());
    ASSERT_TRUE(S.Memo1->HasSelection());
    ASSERT_GT(S.Memo1->verticalScrollBar()->value(), 0);
    S.Activate();
    EXPECT_EQ(Lines().size(), 302);
    EXPECT_FALSE(S.Memo1->HasSelection());
    EXPECT_EQ(S.Memo1->CursorPosition(), 0u);
    EXPECT_EQ(S.Memo1->verticalScrollBar()->value(), 0);

    M.Rows[300] = MakeRow({10, 10, 10, 10});
    S.Activate();
    EXPECT_EQ(Lines().back(), "  300.   F-F    F-F");
}

// Pictures of the list: 40 rows of four matches, and the cap of 200,000
// rows at its top and at its end, where the numbers take six digits.
TEST_F(RowList, SavesAPicture) {
    M.MatchCount = 4;
    auto rows = [&](int n) {
        for (int r = 1; r <= n; ++r) M.Rows[r] = MakeRow({r % 3, r % 2, 10, r % 4, 1, 2, r % 11, 0});
        M.RowCount = n;
    };
    rows(40);
    Open();
    EXPECT_EQ(Lines().size(), 42);
    EXPECT_TRUE(S.grab().save(test::PicturePath("TSerad.png")));

    rows(MaxRows);
    Open();
    ASSERT_EQ(Lines().size(), MaxRows + 2);
    EXPECT_TRUE(S.grab().save(test::PicturePath("TSerad-200000.png")));
    S.Memo1->verticalScrollBar()->setValue(S.Memo1->verticalScrollBar()->maximum());
    EXPECT_EQ(Lines().back(), "200000.   2-0    F-0    1-2    9-0");
    EXPECT_TRUE(S.grab().save(test::PicturePath("TSerad-200000-end.png")));
}

}  // namespace
