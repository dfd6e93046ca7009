#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TLemnain : public Form {
public:
    explicit TLemnain(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
