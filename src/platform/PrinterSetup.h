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

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

#include "platform/PrintSystem.h"

class QWidget;

namespace vindra {

struct PrinterChoice {
    QString PrinterName;  // empty: a PDF file
    QPageSize Paper;
    bool PaperChosen = false;  // the player chose the paper, rather than taking the printer's own
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    int Copies = 1;
    PrintSides Sides = PrintSides::OneSided;
    bool operator==(const PrinterChoice&) const = default;
};

// The paper a printer is taken with: the paper had, when the player chose
// it and the printer has it; else the printer's own default paper; else the
// paper had when the printer has it, else the printer's first. A printer
// that names no papers (a file, a printer the print system did not
// describe) keeps the paper had.
QPageSize PaperForPrinter(const QueueDetails* printer, const QPageSize& had, bool chosen);

// A paper's name as the set-up shows it: the toolkit's name of a known size
// ("A4", "Letter / ANSI A", "Executive (7,25 x 10,5 tum)"), and of any
// other its size in millimetres in the same form ("Anpassad (100 x 150 mm)").
QString PaperName(const QPageSize& paper);

// The set-up opened on current, offering the printers of printSystem;
// nullopt when cancelled.
std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, const PrintSystemView& printSystem,
                                             QWidget* parent);

}  // namespace vindra
