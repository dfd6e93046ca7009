#pragma once
// The reduction's help window "Reducering".

#include "app/AppContext.h"
#include "mainwindow/HelpForm.h"

namespace vindra {

class TInfoReduc : public HelpForm {
public:
    explicit TInfoReduc(AppContext& ctx);

    Memo* Memo1;
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
