/*
 * Builds the team-condition help window: a 414 by 304 pixel HelpForm named "InfoLagvillkorF" and
 * titled "Lagvillkor", filled with numbered Swedish instruction lines. Button1 is taken from the
 * form's CloseButton.
 */
#include "conditions/InfoLagvillkor.h"

namespace vindra {

// The context parameter is unnamed and unused, so this window has no placement handler. The text's
// example (six marked teams, min 0, max 2, count 6 forbidden) uses the same 0 to 8 count row that
// the team editor shows in each block.
TInfoLagvillkorF::TInfoLagvillkorF(AppContext&)
    : HelpForm("InfoLagvillkorF", "Lagvillkor", 414, 304,
               HelpLines{{
                             // A leading tab indents a line.
                             "1. Markera de lag som ska ingår i villkoret med musklick.",
                             "\tEtt villkor gäller bara för de lag som du har markerat i villkoret.",
                             "",
                             "2. Välj min och max antal mål.",
                             "\tHur många markerade lag ska finnas i intervallet",
                             "\tmin-max och hur många lag hamnar utanför?  ",
                             "",
                             "3. Rödmarkera de antal lag som inte får vara i intervallet.",
                             "Exempel: Du markerar 6 lag, sätter min 0 och max 2.",
                             "Om du tror att åtminstone någon av de 6 lagen gör mer än 2 mål",
                             "rödmarkerar du 6:an. Det tar bort raderna där alla 6 lagen har 0-2 mål.",
                             "",
                             "4. Det totala antalet mål för markerade lag kan begränsas.",
                             "",
                             "5. Hur många mål blir det som mest och minst bland de markerade lagen.",
                             "\tSkillnaden mellan mest och minst kan begränsas.",
                         },
                         {12, 14}}),
      Button1(CloseButton()) {}

}  // namespace vindra
