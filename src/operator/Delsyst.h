#pragma once
// The part-system window "Delsystem": saves a range of the rows as an
// own-rows file and lists the files saved since the rows last changed.

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TDelsystem : public Form {
public:
    explicit TDelsystem(AppContext& ctx);

    // The range 1 to the current row count, also the limits of both edits.
    void FormActivate();
    // Writes rows SE1..SE2 of the current rows to an own-rows file the
    // player chooses and lists it while fewer than eleven were saved.
    void Button3Click();

    // Hides every line of the saved-files list.
    void ClearSavedFiles();

    SpinEdit* SE1 = nullptr;    // first row
    SpinEdit* SE2 = nullptr;    // last row
    Button* Button3 = nullptr;  // "Egna rader"
    Button* Button1 = nullptr;  // "Tillbaka"

    // The saved-files list, line n = 1..10; hidden until the line is filled.
    Table<Label*, 1, 10> LFR{};  // first row
    Table<Label*, 1, 10> L{};    // "_"
    Table<Label*, 1, 10> LT{};   // last row
    Table<Label*, 1, 10> LN{};   // file name

private:
    AppContext& ctx_;
};

}  // namespace vindra
