#pragma once
// The printer set-up ("Utskriftsformat") that the windows' "Skrivare" and
// "Skrivarval" open: it chooses the printer and only what the program
// applies. A queue of the print system, or a PDF file whose name each job
// asks for (the set-up names no file and asks nothing about one); the paper
// and the orientation; for a queue, the copies and the two-sided printing
// that its driver applies. There is no page range: every printout prints
// all its pages. Nothing changes before "OK".

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <optional>

class QWidget;

namespace vindra {

struct PrinterChoice {
    QString PrinterName;  // empty: a PDF file
    QPageSize Paper;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    int Copies = 1;
    QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
    bool operator==(const PrinterChoice&) const = default;
};

// The set-up opened on current; nullopt when cancelled.
std::optional<PrinterChoice> RunPrinterSetup(const PrinterChoice& current, QWidget* parent);

}  // namespace vindra
