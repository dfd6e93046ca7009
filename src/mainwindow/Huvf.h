#pragma once
// The main window.

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TVindra : public Form {
    Q_OBJECT
public:
    explicit TVindra(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
