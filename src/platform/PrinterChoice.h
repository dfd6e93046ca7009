#pragma once
// The printer the jobs go to: a queue of the print system or a PDF file, with
// the paper, orientation, copies and sides the jobs print with. Until the
// player chooses in the set-up, the jobs go to the print system's default
// printer, looked for once the print system has answered and taken with its
// own paper unless the player chose one it has; the orientation stays as the
// program set it. A finished job for a queue is made from the choice
// (JobFor).

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

#include "platform/PrintSystem.h"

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

// The printer choice of a printer canvas, and what it keeps of the print
// system between its questions. Nothing here asks the print system before a
// job, the set-up, or the question whether the pages would reach anything.
// fileNamed, here and below: the canvas has a file named for its jobs, so
// that no default printer is needed.
class ChosenPrinter {
public:
    // A new printer on A4; one with its file named from the start looks for
    // no default printer.
    explicit ChosenPrinter(bool fileNamed);

    const PrinterChoice& Choice() const { return choice_; }
    void SetOrientation(QPageLayout::Orientation orientation) { choice_.Orientation = orientation; }
    // The chosen printer takes the request to print the pages unscaled.
    bool TakesUnscaled() const { return takesUnscaled_; }

    // Until the set-up has chosen printing to a file (or a file is named)
    // and while the print system names no printer, the pages would go
    // nowhere. Asks the print system once, for its default printer; what it
    // said when it named none is kept for the set-up that follows.
    bool HasDestination(bool fileNamed);

    // What the set-up is to show: what the question whether the pages would
    // reach anything heard just before, or else what the print system says
    // now; its default printer is taken when none was looked for yet.
    PrintSystemView ForSetUp(bool fileNamed);

    // The set-up's "OK" on chosen, over what it showed. "OK" on the file
    // counts as choosing it, also when it was shown already (a machine
    // without printers offers nothing else).
    void Choose(const PrinterChoice& chosen, const PrintSystemView& shown);

    // A job starts: what the print system said before it is old.
    void JobStarts() { justAsked_.reset(); }

private:
    void FindDefaultPrinter(const PrintSystemView& printSystem, bool fileNamed);
    void TakePrinter(const PrintSystemView& printSystem);

    PrinterChoice choice_;
    // The set-up chose printing to a file, whose name each job asks for.
    bool fileChosen_ = false;
    // The print system's default printer has been looked for and found or
    // not (or the player has chosen): the printer is not looked for again.
    bool defaultLookedFor_ = false;
    bool takesUnscaled_ = false;
    // What the print system said when the question whether the pages would
    // reach anything asked it and found nothing: the set-up that follows
    // shows it rather than asking again.
    std::optional<PrintSystemView> justAsked_;
};

// The job for the chosen queue: its PDF document, titled, printed with the
// choice's paper, orientation, copies and sides; unscaled where the printer
// takes that.
QueueJob JobFor(const PrinterChoice& choice, bool unscaled, const QString& title, const QByteArray& pdf);

}  // namespace vindra
