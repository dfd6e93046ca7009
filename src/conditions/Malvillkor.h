#pragma once
// The goal-condition editor "Målvillkor".

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TMalvillkorF : public Form {
public:
    explicit TMalvillkorF(AppContext& ctx);

    Label* LRadredov;
};

}  // namespace vindra
