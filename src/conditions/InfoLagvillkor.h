#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfoLagvillkorF : public Form {
    Q_OBJECT
public:
    explicit TInfoLagvillkorF(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
