#include "conditions/InfoMalvillkor.h"

namespace vindra {

TInfoMalvillkorF::TInfoMalvillkorF(AppContext&) : HelpForm("InfoMalvillkorF", "Målvillkor", 285, 137) {
    Button1 = AddCloseButton("Button1");
}

}  // namespace vindra
