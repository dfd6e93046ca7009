#pragma once
// The help window of the goal-condition editor.

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoMalvillkorF : public HelpForm {
public:
    explicit TInfoMalvillkorF(AppContext& ctx);
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
