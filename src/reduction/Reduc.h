#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TReducera : public Form {
    Q_OBJECT
public:
    explicit TReducera(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
