#pragma once
// The help window of the match-condition editor.

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoMatchvillkorF : public HelpForm {
public:
    explicit TInfoMatchvillkorF(AppContext& ctx);
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
