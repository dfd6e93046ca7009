#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TAboutBox : public Form {
    Q_OBJECT
public:
    explicit TAboutBox(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
