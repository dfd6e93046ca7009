#pragma once
// The team-condition editor "Lagvillkor".

#include "context/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TLagvillkorF : public Form {
public:
    explicit TLagvillkorF(AppContext& ctx);

    // "<n> rader" of the last computation, "0 rader" after a reset.
    void ShowRowCount(int rowCount);

    // The first block's team labels L11..L18; their captions name the teams.
    Table<Label*, 1, 8> L1{};
    Label* LRadredov;
};

}  // namespace vindra
