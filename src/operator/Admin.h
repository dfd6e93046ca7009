#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TAdmin : public Form {
public:
    explicit TAdmin(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
