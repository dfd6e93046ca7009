#include "conditions/InfoLagvillkor.h"

namespace vindra {

TInfoLagvillkorF::TInfoLagvillkorF(AppContext&) : HelpForm("InfoLagvillkorF", "Lagvillkor", 414, 304) {
    BuildControls(this, {CloseButton(&Button1, "Button1")});
    ClosesWindow(Button1);
}

}  // namespace vindra
