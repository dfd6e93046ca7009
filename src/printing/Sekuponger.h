#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TKupongruta : public Form {
public:
    explicit TKupongruta(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
