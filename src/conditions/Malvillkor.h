#pragma once
// The goal-condition editor "Målvillkor".

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TMalvillkorF : public Form {
public:
    explicit TMalvillkorF(AppContext& ctx);

    // "<n> rader" of the last computation, "0 rader" after a reset.
    void ShowRowCount(int rowCount);

    Label* LRadredov;
};

}  // namespace vindra
