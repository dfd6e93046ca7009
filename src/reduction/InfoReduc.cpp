/*
 * Supplies the fixed Swedish help text on straight and varying reduction and shows it in a help
 * window built on HelpForm. The text is returned as one UTF-8 string with blank lines between
 * paragraphs. The window's constructor passes it, with the text box's position and font and the
 * close button's place, to the base class.
 */
#include "reduction/InfoReduc.h"

#include "platform/Layout.h"

namespace vindra {

QString ReductionHelpText() {
    // The literal is decoded as UTF-8 so that å, ä and ö come through intact.
    return QString::fromUtf8(
        "Reducering\n"
        "\n"
        "Ett reducerat system har färre rader och kostar därför mindre än det "
        "oreducerade. Priset är säkerheten: den vinnande raden kan ha tagits bort "
        "vid reduceringen.\n"
        "\n"
        "1. Rak reducering\n"
        "\n"
        "Programmet väljer helt slumpvis ut det antal rader du anger vid "
        "\"Reducera till:\" bland raderna i det oreducerade systemet. Vinstchansen "
        "minskar lika mycket som insatsen: behåller du hälften av raderna är "
        "chansen att vinna hälften så stor.\n"
        "\n"
        "2. Varierande reducering. \n"
        "\n"
        "Programmet bygger det reducerade systemet en rad i taget. För varje lag "
        "lottas ett mål fram, och målets poäng är dess chans att komma med: ett mål "
        "med dubbelt så många poäng används dubbelt så ofta. Varje ny rad "
        "kontrolleras mot det oreducerade systemet, så att bara rader som klarar "
        "alla dina krav och villkor kommer med, och en rad som redan finns med "
        "spärras. Reduceringen pågår tills antalet rader är nått eller tills du "
        "klickar med vänster musknapp.\n"
        "\n"
        "Poäng\n"
        "\n"
        "Poängen kan vara 0-100 för varje mål. Ett mål med 0 poäng kommer aldrig "
        "med. Ett enkelt sätt att börja är att föra över folkets procent från "
        "kryssfördelningen med \"Överför till poäng\" och sedan justera poängen "
        "efter egen bedömning.\n"
        "\n"
        "Oreducerat system\n"
        "\n"
        "Tabellen visar hur stor del av raderna i det oreducerade systemet som har "
        "varje mål, i procent. För du över dessa procent till poängen och låter dem "
        "stå oförändrade, blir den varierande reduceringen i stort sett likadan som "
        "den raka.\n"
        "\n"
        "Reducerat system\n"
        "\n"
        "Tabellen visar samma fördelning för det reducerade systemet. Ser den inte "
        "ut som du tänkt dig, ändrar du poängen och reducerar igen, tills "
        "fördelningen blir som du vill ha den.");
}

// The context is not used. The window is 555×459, with the text box at 24,24 sized 441×409 and the
// close button at 480,408. Memo1 and Button1 are taken from HelpForm's TextBox() and CloseButton()
// after the base has been built.
TInfoReduc::TInfoReduc(AppContext&)
    : HelpForm("InfoReduc", "Reducering", 555, 459,
               HelpBox{.Text = ReductionHelpText(),
                       .At = {24, 24, 441, 409},
                       .Font = FontDescription{.Name = "Microsoft Sans Serif", .PixelSize = 13}},
               {.At = QRect(480, 408, 53, 25)}, colors::White),
      Memo1(TextBox()), Button1(CloseButton()) {}

}  // namespace vindra
