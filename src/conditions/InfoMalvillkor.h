#pragma once
// The help window of the goal-condition editor.

#include "app/AppContext.h"
#include "mainwindow/HelpForm.h"

namespace vindra {

class TInfoMalvillkorF : public HelpForm {
public:
    explicit TInfoMalvillkorF(AppContext& ctx);
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
