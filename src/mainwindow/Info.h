#pragma once
// The program guide "Hur programmet används": the guide text in a
// read-only box, and its printout on the printer with a font of the
// player's choice.

#include <QStringList>

#include "context/AppContext.h"
#include "context/HelpForm.h"
#include "platform/Services.h"

namespace vindra {

class TInfoPgm : public HelpForm {
public:
    explicit TInfoPgm(AppContext& ctx);

    Memo* Memo1;
    Button* Button1;  // "Stäng"
    Button* Button2;  // "Skrivare"
    Button* Button3;  // "Teckensnitt"
    Button* Button4;  // "Skriv"

    const FontDescription& PrintFont() const { return printFont_; }

    void Button2Click();
    void Button3Click();
    void Button4Click();

private:
    AppContext& ctx_;
    FontDescription printFont_{"Tahoma", 8};
};

// The last guide line that is printed; the lines are numbered from 0.
constexpr int LastPrintedGuideLine = 140;

// Prints lines 0 to LastPrintedGuideLine in the font, 1 cm from the top,
// bottom and left edges, as many lines a page as fit down to the bottom
// margin. A line past the end of the list prints as an empty line. False,
// said to the player, when the print job could not be started or ended.
bool PrintGuideLines(Printer& printer, Dialogs& dialogs, const FontDescription& font, const QStringList& lines);

}  // namespace vindra
