#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSerad : public Form {
    Q_OBJECT
public:
    explicit TSerad(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
