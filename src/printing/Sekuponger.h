#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TKupongruta : public Form {
    Q_OBJECT
public:
    explicit TKupongruta(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
