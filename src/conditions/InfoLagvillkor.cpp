#include "conditions/InfoLagvillkor.h"

namespace vindra {

TInfoLagvillkorF::TInfoLagvillkorF(AppContext&) : HelpForm("InfoLagvillkorF", "Lagvillkor", 400, 260) {
    Button1 = AddCloseButton("Button1");
}

}  // namespace vindra
