#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TMatchvillkorF : public Form {
    Q_OBJECT
public:
    explicit TMatchvillkorF(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
