#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TAnteckningar : public Form {
public:
    explicit TAnteckningar(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
