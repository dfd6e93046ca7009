#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TLagvillkorF : public Form {
    Q_OBJECT
public:
    explicit TLagvillkorF(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
