/*
 * Builds the small help windows behind the main window's "i" buttons and the odds help. Each
 * constructor hands HelpForm an object name, a caption, a width and a height, and then either a
 * list of fixed text lines or a text box filled from one of the HelpTexts functions. The window's
 * own members are then taken from the built form: CloseButton() gives the "Stäng" button, and
 * TextBox() gives the text box where there is one. The AppContext parameter is never used in any
 * of these constructors.
 */
#include "mainwindow/HelpWindows.h"

#include "mainwindow/HelpTexts.h"

namespace vindra {

// One line per list item; the empty strings are blank lines between paragraphs. This is the only
// window that passes a second HelpLines argument, {24, 24}.
TInfomarkeramalF::TInfomarkeramalF(AppContext&)
    : HelpForm("InfomarkeramalF", "Markera mål", 408, 209,
               HelpLines{{
                             "Ett mål kan markeras som antingen A-, B-, C- eller D-mål.",
                             "",
                             "Upprepade klick i en ruta där växlar A / B / C / D / -",
                             "",
                             "Musklick i de färgade rutorna nedtill fyller i eller avmarkerar",
                             "flera mål på en gång. Prova funktionen.",
                         },
                         {24, 24}}),
      Button1(CloseButton()) {}

// The red/green rule described here is the one the main window's sign cells follow: a click flips
// the table entry between forbidden and allowed.
TInfoTipsteckenF::TInfoTipsteckenF(AppContext&)
    : HelpForm("InfoTipsteckenF", "Tipstecken", 316, 174,
               HelpLines{{
                   "Klick i rutan för ett tipstecken växlar rött / grönt,",
                   "Rött = förbjudet tecken.",
                   "Grönt = tillåtet tecken.",
                   "",
                   "Exempel: Ettan under match 2 markeras röd.",
                   "Det tar bort alla rader i systemet som har en",
                   "hemmaseger i andra matchen.",
               }}),
      Button1(CloseButton()) {}

// The "smaller squares" in the last line are the range squares, which set a whole block of
// goal-sum cells at once.
TInfoAntalmalimatchenF::TInfoAntalmalimatchenF(AppContext&)
    : HelpForm("InfoAntalmalimatchenF", "Antal mål i matchen", 311, 206,
               HelpLines{{
                   "Klick i en ruta växlar rött / grönt,",
                   "Rött = förbjudet antal mål.",
                   "Grönt = tillåtet antal mål.",
                   "",
                   "Exempel: Ettan under match 2 markeras röd.",
                   "Det tar bort alla rader i systemet som har ett",
                   "mål i matchen.",
                   "",
                   "Klick i de mindre rutorna växlar flera mål.",
               }}),
      Button1(CloseButton()) {}

TInfoMalskillnadF::TInfoMalskillnadF(AppContext&)
    : HelpForm("InfoMalskillnadF", "Målskillnad", 317, 199,
               HelpLines{{
                   "Klick i en ruta växlar rött / grönt,",
                   "Röd = förbjuden målskillnad.",
                   "Grön = tillåten målskillnad.",
                   "",
                   "Exempel: Ettan under match 2 markeras röd.",
                   "Det tar bort alla rader där hemma- eller borta-",
                   "laget vinner med uddamålet.",
                   "",
                   "Klick i de mindre rutorna växlar alla.",
               }}),
      Button1(CloseButton()) {}

// This text is the longest of the line lists. Its height of 352 is chosen so that all seventeen
// lines fit above the close button.
TAntalABCDF::TAntalABCDF(AppContext&)
    : HelpForm("AntalABCDF", "Antal A, B, C och D", 305, 352,
               HelpLines{{
                   "Här tar du bort rader efter hur många mål av",
                   "varje bokstav, A, B, C och D, som raden har.",
                   "",
                   "Exempel: Markera de troligaste målen som A-mål",
                   "och resten som B-mål. Tror du att den rätta",
                   "raden har minst två A-mål?",
                   "Klicka i rutorna 0 och 1 under A",
                   "så att de blir röda. Då tas alla rader med",
                   "färre än två A-mål bort ur systemet.",
                   "",
                   "På samma sätt kan du ställa krav på antalet",
                   "B-, C- och D-mål.",
                   "",
                   "Med fyra bokstavsgrupper och många villkor",
                   "kan det bli många kuponger. Det gör inget om",
                   "systemet lämnas in som enkelrader, till",
                   "exempel direkt till Spelbolaget.",
               }}),
      Button1(CloseButton()) {}

// This is the one window whose close button member is Button2 rather than Button1. The extra
// {"Button2"} argument goes together with that member.
TInfoAntaltipsteckenF::TInfoAntaltipsteckenF(AppContext&)
    : HelpForm("InfoAntaltipsteckenF", "Antal tipstecken", 309, 172,
               HelpLines{{
                   "Hur många hemmasegrar, oavgjorda och",
                   "bortasegrar blir det?",
                   "",
                   "Klicka och rödmarkera valfria rutor.",
                   "",
                   "Exempel: Nollan är rödmarkerad för ettorna.",
                   "Det tar bort alla rader som inte innehåller en",
                   "hemmaseger.",
               }},
               {"Button2"}),
      Button2(CloseButton()) {}

// The three limit pairs described here are the six min/max edits of the main window. Their upper
// bounds grow with the number of matches.
TInfoTotaltantalmalF::TInfoTotaltantalmalF(AppContext&)
    : HelpForm("InfoTotaltantalmalF", "Totalt antal mål", 325, 149,
               HelpLines{{
                   "Hur många mål gör hemmalagen tillsammans?",
                   "",
                   "Här sätter du gränser, min och max, för det",
                   "totala antalet mål för hemmalagen (hemma), för",
                   "bortalagen (borta) och för kupongens alla lag",
                   "tillsammans (h o. b).",
               }}),
      Button1(CloseButton()) {}

// The "A-B-C-D" cycling described here is done through the goal cells K<t><g>. Those cells also
// show the public's percentages.
TInfoHemtaFolkeF::TInfoHemtaFolkeF(AppContext&)
    : HelpForm("InfoHemtaFolkeF", "Folkets tips, kryssfördelningen", 318, 177,
               HelpLines{{
                   "Folkets tips visar hur kryssen är fördelade på",
                   "alla inlämnade rader, i procent för varje mål.",
                   "",
                   "Spelprogrammet och kryssfördelningen kommer i",
                   "en och samma fil från Spelbolaget.",
                   "",
                   "Upprepade klick i en ruta växlar A-B-C-D.",
               }}),
      Button1(CloseButton()) {}

// Memo1 is declared before Button1, so TextBox() runs before CloseButton(), whatever the order of
// the initialiser list. The box leaves 16 on each side of the width: 16 + 525 + 16 = 557.
TInfoKnapparF::TInfoKnapparF(AppContext&)
    : HelpForm("InfoKnapparF", "Knappar mm", 557, 456, HelpBox{.Text = ButtonsHelpText(), .At = {16, 16, 525, 385}}),
      Memo1(TextBox()), Button1(CloseButton()) {}

// This is the only window that names a scroll-bar policy for its text box. The box again fits the
// width with a margin of 16 on each side: 16 + 458 + 16 = 490.
TInfoUtdelning::TInfoUtdelning(AppContext&)
    : HelpForm("InfoUtdelning", "Beräknat odds", 490, 233,
               HelpBox{.Text = OddsHelpText(), .At = {16, 16, 458, 166}, .Scroll = Qt::ScrollBarAsNeeded}),
      Memo1(TextBox()), Button1(CloseButton()) {}

}  // namespace vindra
