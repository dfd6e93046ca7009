#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TRett : public Form {
    Q_OBJECT
public:
    explicit TRett(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
