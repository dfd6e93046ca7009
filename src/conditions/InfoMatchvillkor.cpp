#include "conditions/InfoMatchvillkor.h"

namespace vindra {

TInfoMatchvillkorF::TInfoMatchvillkorF(AppContext&) : HelpForm("InfoMatchvillkorF", "Matchvillkor", 400, 260) {
    Button1 = AddCloseButton("Button1");
}

}  // namespace vindra
