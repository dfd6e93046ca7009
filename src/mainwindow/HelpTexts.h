#pragma once
// The longer help texts: the program guide, the main window's buttons and
// the odds estimate. The guide is written with a line break where the text
// box shows one, so the printout follows the box line by line.

#include <QString>

namespace vindra {

QString ProgramGuideText();
QString ButtonsHelpText();
QString OddsHelpText();

}  // namespace vindra
