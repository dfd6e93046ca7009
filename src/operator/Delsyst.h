#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TDelsystem : public Form {
    Q_OBJECT
public:
    explicit TDelsystem(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
