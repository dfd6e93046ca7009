#pragma once
// What the print system (CUPS) says of a printer queue and of the last job
// handed to it. The toolkit reports a print job begun and ended whatever the
// print system did with it: a queue that refuses jobs, or a print system
// that has stopped, loses the printout without a word. QtPrinter asks here
// before a job starts and after it has been handed over.

#include <QString>

namespace vindra {

enum class QueueAnswer {
    Accepting,  // takes jobs (a paused queue too: it holds them for later)
    Refusing,   // set to refuse jobs
    Missing,    // the print system has no such queue
    NoAnswer,   // the print system does not answer
};

// Asks the print system whether the queue takes jobs. printerName may carry
// an instance ("skrivare/utkast"); the queue is the part before the slash.
QueueAnswer AskQueue(const QString& printerName);

// Whether the last job this thread handed to the print system was taken:
// the print system's answer to the submission itself, read right after it.
bool LastJobTaken();

// The cause of a job the queue did not take, in Swedish, for "Utskriften
// kunde inte startas: <orsak>." and "Utskriften kunde inte slutföras:
// <orsak>.". Empty for a queue that takes jobs.
QString QueueFailureCause(QueueAnswer answer);

}  // namespace vindra
