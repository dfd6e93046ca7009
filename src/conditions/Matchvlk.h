#pragma once
// The match-condition editor "Matchvillkor".

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchvillkorF : public Form {
public:
    explicit TMatchvillkorF(AppContext& ctx);

    // "<n> rader" of the last computation, "0 rader" after a reset.
    void ShowRowCount(int rowCount);

    // LV<k>M<m>: the match labels of shown block k = 1..5, match m = 1..4.
    Table<Table<Label*, 1, 4>, 1, 5> LV{};
    Label* LRadredov;
};

}  // namespace vindra
