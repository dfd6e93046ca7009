#pragma once
// The printer set-up ("Utskriftsformat") that the windows' "Skrivare" and
// "Skrivarval" open: it chooses the printer and only what the program
// applies. A queue of the print system, or a PDF file whose name each job
// asks for (the set-up names no file and asks nothing about one); the paper
// and the orientation; for a queue, the copies and the two-sided printing
// that the print system applies. There is no page range: every printout
// prints all its pages. Nothing changes before "OK". It shows what the print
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
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    int Copies = 1;
    PrintSides Sides = PrintSides::OneSided;
    bool operator==(const PrinterChoice&) const = default;
};

// The set-up opened on current, offering the printers of printSystem;
// nullopt when cancelled.
std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, const PrintSystemView& printSystem,
                                             QWidget* parent);

}  // namespace vindra
