/*
 * Declares the SenasteM form, which is built from the application context.
 */
#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TSenasteM : public Form {
public:
    explicit TSenasteM(AppContext& ctx);
};

}  // namespace vindra
