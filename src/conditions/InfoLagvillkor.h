#pragma once
// The help window of the team-condition editor.

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoLagvillkorF : public HelpForm {
public:
    explicit TInfoLagvillkorF(AppContext& ctx);
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
