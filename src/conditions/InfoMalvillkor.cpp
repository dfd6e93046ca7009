#include "conditions/InfoMalvillkor.h"

namespace vindra {

TInfoMalvillkorF::TInfoMalvillkorF(AppContext&) : HelpForm("InfoMalvillkorF", "Målvillkor", 285, 137) {
    AddTextLines({
        "1. Markera valfria mål med musklick.",
        "",
        "2. Välj hur många markerade mål som får",
        "och inte får finnas i varje spelad rad.",
    }, 16, 14);
    Button1 = AddCloseButton("Button1");
}

}  // namespace vindra
