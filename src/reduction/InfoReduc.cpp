#include "reduction/InfoReduc.h"

namespace vindra {

TInfoReduc::TInfoReduc(AppContext&) : HelpForm("InfoReduc", "Reducering", 555, 459, colors::White) {
    BuildControls(this, {
        {&Memo1, "Memo1", 24, 24, 441, 409},
        CloseButton(&Button1, "Button1", 480, 408, 53, 25),
    });
    ClosesWindow(Button1);
}

}  // namespace vindra
