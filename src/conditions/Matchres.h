#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchresultat : public Form {
    Q_OBJECT
public:
    explicit TMatchresultat(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
