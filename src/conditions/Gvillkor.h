#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TGruppvillkor : public Form {
    Q_OBJECT
public:
    explicit TGruppvillkor(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
