#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfoEgnaR : public Form {
    Q_OBJECT
public:
    explicit TInfoEgnaR(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoInl : public Form {
    Q_OBJECT
public:
    explicit TInfoInl(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
