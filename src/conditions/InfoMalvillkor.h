#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfoMalvillkorF : public Form {
    Q_OBJECT
public:
    explicit TInfoMalvillkorF(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
