#pragma once
// The row list "Raderna": the rows of the current set as text, one row a
// line, in a read-only memo, narrowed to a range of row numbers by "Visa".

#include <string>

#include "context/AppContext.h"
#include "model/SystemModel.h"
#include "platform/Controls.h"
#include "platform/LineMemo.h"

namespace vindra {

// One line of the list: the row number right-aligned in five characters
// (six-digit numbers take six), ".   ", then "home-away" per match, the
// matches joined by four blanks, ten goals written "F":
// "    7.   1-0    F-2".
std::string RowListLine(int number, const Row& row, int matchCount);

// The whole list of rows first..last of the current set, lines joined by
// "\n": the headings ("Det finns inga rader." when there are no rows at all;
// "Ej reducerat" and an empty line for the computed rows, an empty line for
// the reduced ones), then the rows of the range that lie within the set.
// The text is written into buffer, whose contents are dropped: a list built
// again in the buffer of the last one takes no new memory.
std::string RowListText(const SystemModel& m, int first, int last, std::string buffer = {});

class TSerad : public Form {
public:
    explicit TSerad(AppContext& ctx);

    SpinEdit* SE1 = nullptr;    // first row to list
    SpinEdit* SE2 = nullptr;    // last row to list
    Button* Button1 = nullptr;  // "Visa"
    LineMemo* Memo1 = nullptr;  // the list

    void FormActivate();
    void Button1Click();

private:
    // Fills the memo with rows first..last in one piece, in place of what
    // it listed; it then shows its first line, nothing selected.
    void FillList(int first, int last);

    AppContext& ctx_;
};

}  // namespace vindra
