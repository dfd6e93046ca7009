#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TFyllikup : public Form {
    Q_OBJECT
public:
    explicit TFyllikup(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
