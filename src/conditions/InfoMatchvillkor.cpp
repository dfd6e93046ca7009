#include "conditions/InfoMatchvillkor.h"

namespace vindra {

TInfoMatchvillkorF::TInfoMatchvillkorF(AppContext&) : HelpForm("InfoMatchvillkorF", "Matchvillkor", 445, 333) {
    BuildControls(this, {CloseButton(&Button1, "Button1")});
    ClosesWindow(Button1);
}

}  // namespace vindra
