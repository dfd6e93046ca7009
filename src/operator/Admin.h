#pragma once
// The help window "Ställa in admin.rättigheter", opened from the draw
// programme's "Om hämtningen inte fungerar" and from the hand-in help: how
// to start the program from a folder the player may write to.

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TAdmin : public Form {
public:
    explicit TAdmin(AppContext& ctx);

    Memo* Memo1 = nullptr;
};

}  // namespace vindra
