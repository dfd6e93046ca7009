/*
 * Builds the match-condition help window and keeps it placed beside its editor. The constructor
 * fills a 445 by 333 HelpForm with numbered instruction lines and takes Button1 from CloseButton.
 * It also keeps the context, so that FormActivate, run on each activation, can ask the actions for
 * the MatchvillkorF window's position.
 */
#include "conditions/InfoMatchvillkor.h"

#include "conditions/Matchvlk.h"

namespace vindra {

TInfoMatchvillkorF::TInfoMatchvillkorF(AppContext& ctx)
    : HelpForm("InfoMatchvillkorF", "Matchvillkor", 445, 333,
               HelpLines{{
                             // A leading tab indents a line.
                             "1. Markera de matcher som ska ingå i villkoret med musklick.",
                             "",
                             "2. Välj max och min antal mål.",
                             "",
                             "3. Hur många av de markerade matcherna ska finnas i intervallet",
                             "\tmin-max och hur många matcher hamnar utanför?  ",
                             "\tRödmarkera de antal matcher som inte får vara i intervallet.",
                             "Exempel: Du markerar 3 matcher, sätter min 0 och max 2.",
                             "Om du tror att det blir fler än 2 mål i åtminstone någon av de 3",
                             "markerade matcherna rödmarkerar du 3:an. Det tar bort raderna",
                             "där alla 3 matcher har 0-2 mål.",
                             "Rödmarkerad nolla kräver minst 1 match med högst 2 mål.",
                             "",
                             "4. Totala antalet mål bland markerade matcher kan begränsas.",
                             "",
                             "5. Hur många av de markerde matcherna hamnar inom ett visst",
                             "\tintervall vad gäller målskilnaden? Du kan ange intervallet med",
                             "\tmin-max samt begränsa antalet matcher i intervallet.",
                         },
                         {12, 14}}),
      Button1(CloseButton()), ctx_(ctx) {
    // The handler is connected in the body, after the base and every member are initialised, so
    // ctx_ is already bound whenever the handler runs.
    OnActivate = [this] { FormActivate(); };
}

void TInfoMatchvillkorF::FormActivate() {
    // Beside the editor: 350 pixels right of and 150 below its corner.
    if (const auto editor = ctx_.Actions->WindowPosition(WindowId::MatchvillkorF))
        MoveFrameTo(*editor + QPoint(350, 150));
}

}  // namespace vindra
