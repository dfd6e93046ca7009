#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TMalvillkorF : public Form {
    Q_OBJECT
public:
    explicit TMalvillkorF(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
