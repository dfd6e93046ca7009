#pragma once
// The help window of the team-condition editor.

#include "app/AppContext.h"
#include "mainwindow/HelpForm.h"

namespace vindra {

class TInfoLagvillkorF : public HelpForm {
public:
    explicit TInfoLagvillkorF(AppContext& ctx);
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
