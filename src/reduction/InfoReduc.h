#pragma once
// The reduction's help window "Reducering".

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoReduc : public HelpForm {
    Q_OBJECT
public:
    explicit TInfoReduc(AppContext& ctx);

    Memo* Memo1;
    Button* Button1;  // "Stäng"
};

}  // namespace vindra
