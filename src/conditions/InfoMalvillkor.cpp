/*
 * Builds the goal-condition help window, a 285 by 137 pixel HelpForm with four text lines (one
 * blank) and Button1 as its close button.
 */
#include "conditions/InfoMalvillkor.h"

namespace vindra {

TInfoMalvillkorF::TInfoMalvillkorF(AppContext&)
    : HelpForm("InfoMalvillkorF", "Målvillkor", 285, 137,
               HelpLines{{
                   "1. Markera valfria mål med musklick.",
                   "",
                   "2. Välj hur många markerade mål som får",
                   "och inte får finnas i varje spelad rad.",
               }}),
      Button1(CloseButton()) {}

}  // namespace vindra
