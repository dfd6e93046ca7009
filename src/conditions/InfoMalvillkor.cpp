#include "conditions/InfoMalvillkor.h"

namespace vindra {

TInfoMalvillkorF::TInfoMalvillkorF(AppContext&) : HelpForm("InfoMalvillkorF", "Målvillkor", 285, 137) {
    BuildControls(this, {CloseButton(&Button1, "Button1")});
    ClosesWindow(Button1);
}

}  // namespace vindra
