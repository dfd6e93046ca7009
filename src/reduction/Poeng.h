#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TPoengf : public Form {
    Q_OBJECT
public:
    explicit TPoengf(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
