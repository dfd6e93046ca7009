#include "conditions/InfoMalvillkor.h"

namespace vindra {

TInfoMalvillkorF::TInfoMalvillkorF(AppContext&) : HelpForm("InfoMalvillkorF", "Målvillkor", 285, 137) {
    std::vector<ControlSpec> rows = TextLines({
        "1. Markera valfria mål med musklick.",
        "",
        "2. Välj hur många markerade mål som får",
        "och inte får finnas i varje spelad rad.",
    }, 16, 14);
    rows.push_back(CloseButton(&Button1, "Button1"));
    BuildControls(this, rows);
    ClosesWindow(Button1);
}

}  // namespace vindra
