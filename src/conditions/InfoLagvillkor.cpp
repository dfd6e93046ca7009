#include "conditions/InfoLagvillkor.h"

namespace vindra {

TInfoLagvillkorF::TInfoLagvillkorF(AppContext&) : HelpForm("InfoLagvillkorF", "Lagvillkor", 414, 304) {
    Button1 = AddCloseButton("Button1");
}

}  // namespace vindra
