/*
 * Declares the Tabell form, a Form built from the application context.
 */
#pragma once

#include "context/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TTabell : public Form {
public:
    explicit TTabell(AppContext& ctx);
};

}  // namespace vindra
