#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSpelprogram : public Form {
    Q_OBJECT
public:
    explicit TSpelprogram(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
