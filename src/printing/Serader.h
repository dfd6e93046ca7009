#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSerad : public Form {
public:
    explicit TSerad(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
