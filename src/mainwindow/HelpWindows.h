#pragma once
// The small help windows behind the main window's "i" buttons, and the help
// on the odds estimate of the odds window. Each is created at start, shown
// modeless and closed by its "Stäng" button.

#include "context/AppContext.h"
#include "context/HelpForm.h"

namespace vindra {

// "Markera mål": marking goals with the rank letters.
class TInfomarkeramalF : public HelpForm {
public:
    explicit TInfomarkeramalF(AppContext& ctx);
    Button* Button1;
};

// "Tipstecken": the 1X2 sign per match.
class TInfoTipsteckenF : public HelpForm {
public:
    explicit TInfoTipsteckenF(AppContext& ctx);
    Button* Button1;
};

// "Antal mål i matchen": the goal sum per match.
class TInfoAntalmalimatchenF : public HelpForm {
public:
    explicit TInfoAntalmalimatchenF(AppContext& ctx);
    Button* Button1;
};

// "Målskillnad": the goal difference per match.
class TInfoMalskillnadF : public HelpForm {
public:
    explicit TInfoMalskillnadF(AppContext& ctx);
    Button* Button1;
};

// "Antal A, B, C och D": the numbers of goals per rank letter.
class TAntalABCDF : public HelpForm {
public:
    explicit TAntalABCDF(AppContext& ctx);
    Button* Button1;
};

// "Antal tipstecken": the numbers of home wins, draws and away wins.
class TInfoAntaltipsteckenF : public HelpForm {
public:
    explicit TInfoAntaltipsteckenF(AppContext& ctx);
    Button* Button2;
};

// "Totalt antal mål": the goal-total limits.
class TInfoTotaltantalmalF : public HelpForm {
public:
    explicit TInfoTotaltantalmalF(AppContext& ctx);
    Button* Button1;
};

// "Folkets tips, kryssfördelningen": the public's distribution.
class TInfoHemtaFolkeF : public HelpForm {
public:
    explicit TInfoHemtaFolkeF(AppContext& ctx);
    Button* Button1;
};

// "Knappar mm": the main window's buttons, in a scrolling text box.
class TInfoKnapparF : public HelpForm {
public:
    explicit TInfoKnapparF(AppContext& ctx);
    Memo* Memo1;
    Button* Button1;
};

// "Beräknat odds": how the odds window estimates the odds.
class TInfoUtdelning : public HelpForm {
public:
    explicit TInfoUtdelning(AppContext& ctx);
    Memo* Memo1;
    Button* Button1;
};

}  // namespace vindra
