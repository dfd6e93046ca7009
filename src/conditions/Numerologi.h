#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TNummer : public Form {
public:
    explicit TNummer(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
