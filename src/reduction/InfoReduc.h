#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfoReduc : public Form {
    Q_OBJECT
public:
    explicit TInfoReduc(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
