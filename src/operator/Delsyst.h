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

    // Hides every line of the saved-files list.
    void ClearSavedFiles();

    // The saved-files list, line n = 1..10; hidden until the line is filled.
    Table<Label*, 1, 10> LFR{};  // first row
    Table<Label*, 1, 10> L{};    // "_"
    Table<Label*, 1, 10> LT{};   // last row
    Table<Label*, 1, 10> LN{};   // file name
};

}  // namespace vindra
