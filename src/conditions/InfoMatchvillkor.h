#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfoMatchvillkorF : public Form {
    Q_OBJECT
public:
    explicit TInfoMatchvillkorF(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
