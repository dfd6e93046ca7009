#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfoPgm : public Form {
    Q_OBJECT
public:
    explicit TInfoPgm(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
