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
#include <optional>

#include "platform/PrintSystem.h"
#include "platform/PrinterChoice.h"

class QWidget;

namespace vindra {

// A paper's name as the set-up shows it: the toolkit's name of a known size
// ("A4", "Letter / ANSI A", "Executive (7,25 x 10,5 tum)"), and of any
// other its size in millimetres in the same form ("Anpassad (100 x 150 mm)").
QString PaperName(const QPageSize& paper);

// The set-up opened on current, offering the printers of printSystem;
// nullopt when cancelled.
std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, const PrintSystemView& printSystem,
                                             QWidget* parent);

}  // namespace vindra
