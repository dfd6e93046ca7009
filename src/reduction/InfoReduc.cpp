#include "reduction/InfoReduc.h"

namespace vindra {

TInfoReduc::TInfoReduc(AppContext&) : HelpForm("InfoReduc", "Reducering", 555, 459, colors::White) {
    Memo1 = new Memo(this, "Memo1", 24, 24, 441, 409);
    Button1 = AddCloseButton("Button1", 480, 408, 53, 25);
}

}  // namespace vindra
