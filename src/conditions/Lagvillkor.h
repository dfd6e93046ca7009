#pragma once
// The team-condition editor "Lagvillkor".

#include "app/AppContext.h"
#include "model/Table.h"
#include "platform/Controls.h"

namespace vindra {

class TLagvillkorF : public Form {
public:
    explicit TLagvillkorF(AppContext& ctx);

    // The first block's team labels L11..L18; their captions name the teams.
    Table<Label*, 1, 8> L1{};
    Label* LRadredov;
};

}  // namespace vindra
