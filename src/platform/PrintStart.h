#pragma once
// The start of every printout: where the pages go, and a job that cannot
// start said in one message, the same in every window that prints.

#include <QString>

#include "platform/Services.h"

namespace vindra {

inline const char* const PrintStartFailedMessage = "Utskriften kunde inte startas.";

// Called before a printout reads the page. Where the machine has no printer
// the set-up dialog opens first, where the player can choose to print to a
// file. False when the player cancels it: nothing is printed and nothing is
// shown.
inline bool PrinterChosen(Printer& printer) { return printer.HasDestination() || printer.Setup(); }

// Starts the job; when it cannot start, shows "Utskriften kunde inte
// startas." and answers false, and the printer is left ready for the next
// job.
inline bool BeginPrintJob(Printer& printer, Dialogs& dialogs, const QString& title) {
    if (printer.BeginDoc(title)) return true;
    dialogs.Message(QString::fromUtf8(PrintStartFailedMessage));
    return false;
}

}  // namespace vindra
