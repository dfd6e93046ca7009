/*
 * Tests WriteOwnRowsFile, which writes a header with the game number and stake, then one line per
 * row between First and Last. Each line starts with E and lists home-away goals for each match,
 * with 10 shown as F. The second test checks that CurrentRowSet picks the plain rows, or the
 * reduced ones once a reduction exists, and that the model overload writes whichever set it is
 * given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/OwnRowsFile.h"

namespace vindra {
namespace {

TEST(OwnRowsFile, LinesOfTheFormat) {
    struct Case {
        const char* Name;
        int MatchCount;
        std::vector<Row> Rows;
        int First, Last;
        Integer Game, Stake;
        std::string File;
    };
    const Case cases[] = {
        {"two matches",
         2,
         {{{1, 0, 10, 2, 7, 7, 7, 7}}},
         1,
         1,
         3,
         2,
         "Vindra,Vindranummer=3,Insats=2\r\nE,1-0,F-2\r\n"},
        {"three matches",
         3,
         {{{0, 0, 2, 1, 3, 3, 9, 9}}},
         1,
         1,
         1,
         1,
         "Vindra,Vindranummer=1,Insats=1\r\nE,0-0,2-1,3-3\r\n"},
        {"four matches",
         4,
         {{{1, 1, 0, 10, 2, 0, 4, 3}}, {{1, 1, 0, 10, 2, 0, 10, 10}}},
         1,
         2,
         10,
         921,
         "Vindra,Vindranummer=10,Insats=921\r\nE,1-1,0-F,2-0,4-3\r\nE,1-1,0-F,2-0,F-F\r\n"},
        {"F-F in match 1",
         3,
         {{{10, 10, 0, 1, 9, 8, 0, 0}}},
         1,
         1,
         2,
         4,
         "Vindra,Vindranummer=2,Insats=4\r\nE,F-F,0-1,9-8\r\n"},
        {"a range of one row",
         2,
         {{{1, 1, 0, 0}}, {{2, 2, 0, 0}}, {{3, 3, 0, 0}}},
         2,
         2,
         1,
         1,
         "Vindra,Vindranummer=1,Insats=1\r\nE,2-2,0-0\r\n"},
        {"a range ending before its start",
         2,
         {{{1, 1, 0, 0}}, {{2, 2, 0, 0}}, {{3, 3, 0, 0}}},
         3,
         1,
         1,
         1,
         "Vindra,Vindranummer=1,Insats=1\r\n"},
    };
    // Case rows overwrite slots 1.. in the same store. Every case that reads slots 2 and 3 sets
    // them itself.
    auto rows = std::make_unique<RowStore>();
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.Rows.size(); ++i) (*rows)[static_cast<int>(i) + 1] = c.Rows[i];
        // First and Last are 1-based and inclusive. A Last below First gives only the header.
        EXPECT_EQ(WriteOwnRowsFile(*rows, c.First, c.Last, c.MatchCount, c.Game, c.Stake), c.File) << c.Name;
    }
}

TEST(OwnRowsFile, WritesTheCurrentRowSet) {
    auto m = CreateModel();
    m->MatchCount = 2;
    m->GameNumber = 4;
    m->Stake = 3;
    m->RowCount = 3;
    for (int i = 1; i <= 3; ++i) m->Rows[i] = Row{{static_cast<Byte>(i), 0, 0, 0}};
    m->ReducedRows[1] = Row{{9, 9, 10, 10}};
    const auto file = [&] {
        const RowSet set = CurrentRowSet(*m);
        return WriteOwnRowsFile(*m, set.Rows, 1, set.Count);
    };
    // Without a reduction the set is Rows with RowCount rows.
    EXPECT_EQ(file(), "Vindra,Vindranummer=4,Insats=3\r\nE,1-0,0-0\r\nE,2-0,0-0\r\nE,3-0,0-0\r\n");
    m->RowsReduced = 1;
    m->ReducedRowCount = 1;
    // Once RowsReduced is set, ReducedRows with ReducedRowCount rows is used, even though it is
    // smaller than the plain set.
    EXPECT_EQ(file(), "Vindra,Vindranummer=4,Insats=3\r\nE,9-9,F-F\r\n") << "a smaller reduction";
    m->ReducedRowCount = 0;
    EXPECT_EQ(file(), "Vindra,Vindranummer=4,Insats=3\r\n") << "a reduction of no row";
}

}  // namespace
}  // namespace vindra
