#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSpelprogram : public Form {
public:
    explicit TSpelprogram(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
