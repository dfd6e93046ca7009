#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TADVillkor : public Form {
    Q_OBJECT
public:
    explicit TADVillkor(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
