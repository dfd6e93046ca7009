#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSkriva : public Form {
    Q_OBJECT
public:
    explicit TSkriva(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
