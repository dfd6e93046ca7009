#pragma once
// The reduction's help window "Reducering": how straight and varying
// reduction work, what the points do and what the two distribution tables
// show.

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

class TInfoReduc : public HelpForm {
    Q_OBJECT
public:
    explicit TInfoReduc(AppContext& ctx);

    Memo* Memo1 = nullptr;
    Button* Button1 = nullptr;  // "Stäng"
};

// The help text, one paragraph a line.
QString ReductionHelpText();

}  // namespace vindra
