#pragma once
// The printer set-up ("Utskriftsformat") that the windows' "Skrivare" and
// "Skrivarval" open: it chooses the printer and only what the program
// applies. A queue of the print system, or a PDF file whose name each job
// asks for (the set-up names no file and asks nothing about one); the paper
// and the orientation; for a queue, the copies and the two-sided printing
// that the print system applies. There is no page range: every printout
// prints all its pages. A queue offers its own papers only, a file the
// common ones, and a newly chosen printer shows the paper it is taken with
// (PaperForPrinter). Nothing changes before "OK". It shows what the print
// system said when it was asked just before (PrintSystem.h): when it did not
// answer, the set-up says so and offers the printer it had and the file, and
// keeps what it could not read of that printer.

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/PrintSystem.h"
#include "platform/PrinterChoice.h"

class QWidget;

namespace vindra {

// A paper's name as the set-up shows it: the toolkit's Swedish name of a
// known size ("A4", "Letter / ANSI A", "Executive (7,25 x 10,5 tum)"), each
// size's its own, and of any other its size in tenths of a millimetre in the
// same form ("Anpassad (101,6 x 152,4 mm)").
QString PaperName(const QPageSize& paper);

// The names of the papers of one list: each its PaperName, and in
// hundredths of a millimetre where the tenths would give two papers of the
// list the same name.
QStringList PaperNames(const QList<QPageSize>& papers);

// The set-up opened on current, offering the printers of printSystem;
// nullopt when cancelled.
std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, const PrintSystemView& printSystem,
                                             QWidget* parent);

}  // namespace vindra
