#include "conditions/InfoMatchvillkor.h"

namespace vindra {

TInfoMatchvillkorF::TInfoMatchvillkorF(AppContext&) : HelpForm("InfoMatchvillkorF", "Matchvillkor", 445, 333) {
    Button1 = AddCloseButton("Button1");
}

}  // namespace vindra
