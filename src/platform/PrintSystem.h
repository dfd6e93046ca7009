#pragma once
// The program's own questions to the print system (CUPS): which printers it
// has, whether a printer takes jobs, and the hand-over of a finished job.
// The toolkit's printer classes ask the print system on the GUI thread and
// wait a minute a question for an answer (at start too, for the default
// printer); a print system that has stopped answering froze every window.
// Here every question is asked on a connection of its own, on a thread of
// its own, and the GUI thread waits for it under the hourglass with the
// windows repainting and the player's input held. A print system that keeps
// answering is waited for, however slowly it answers; one that has said
// nothing for PrintSystemPatienceMs is given up. An action ends all the same
// after a generous limit (a few answers for a question, many more for a
// job's hand-over, whose document takes its time over a slow link).

#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QString>
#include <vector>

namespace vindra {

// How long the print system may stay silent (nothing received, nothing
// taken in) before it counts as not answering.
int PrintSystemPatienceMs();
// Tests shorten it: a print system that does not answer then costs them
// less time.
void SetPrintSystemPatienceMs(int ms);

enum class QueueAnswer {
    Accepting,  // takes jobs (a paused queue too: it holds them for later); for a job: taken
    Refusing,   // set to refuse jobs
    Missing,    // the print system has no such queue
    NoAnswer,   // the print system does not answer
    NotTaken,   // the print system answered, and did not take the job
    Unknown,    // for a job: the print system took its whole document and never answered; it may print
};

// The cause of a job the print system did not take, in Swedish, for
// "Utskriften kunde inte startas: <orsak>." and "Utskriften kunde inte
// slutföras: <orsak>.". Empty for a queue that takes jobs.
QString QueueFailureCause(QueueAnswer answer);

// A printer as the print system describes it.
struct QueueDetails {
    QString Name;   // the queue, or "queue/instance"
    int State = 0;  // printer-state: 3 idle, 4 printing, 5 stopped; 0 not said
    QString MakeAndModel, Location, Info;
    QList<QPageSize> Papers;     // empty: the printer names none
    bool TwoSided = false;       // prints on both sides
    QPageSize DefaultPaper;      // the printer's own default paper; invalid: it names none
    bool TakesUnscaled = false;  // takes a job's request to print its pages unscaled
};

// Whether papers hold paper, or one of the same size.
bool HasPaper(const QList<QPageSize>& papers, const QPageSize& paper);

// What the print system said of its printers: nothing when it did not
// answer. Each saved instance of the player's client settings follows its
// queue in Queues, described as its queue is.
struct PrintSystemView {
    bool Answered = false;
    QString DefaultName;  // the player's or the print system's default printer; empty: none
    std::vector<QueueDetails> Queues;
    // The printer of that name; null when the print system has none (or did
    // not answer).
    const QueueDetails* Find(const QString& name) const;
};

// Every printer of the print system, with its description, its papers and
// whether it prints on both sides, and the default printer.
PrintSystemView ReadPrintSystem();

// Asks the print system whether the queue takes jobs. printerName may carry
// an instance ("skrivare/utkast"); the queue is the part before the slash.
QueueAnswer AskQueue(const QString& printerName);

// How a job is printed on the sheets: on one side, or on both, turned on
// the long or the short edge.
enum class PrintSides { OneSided, LongEdge, ShortEdge };

// A finished job for a queue: a PDF document and how to print it.
struct QueueJob {
    QString PrinterName;  // may carry an instance, whose saved options the job takes
    QString Title;
    QByteArray Pdf;
    QPageSize Paper;
    bool Landscape = false;
    int Copies = 1;
    PrintSides Sides = PrintSides::OneSided;
    // Asks the print system to put the pages on the paper as they are, not
    // scaled to fit it: the positions are the program's own, in
    // millimetres. Only for a printer that takes the request.
    bool Unscaled = false;
};

// Hands the job to the print system: Accepting when it took the job (its
// document included), Unknown when it may print it although it never said
// so, else why it will not print. A job the print system created and that
// will not get its whole document (refused, the print system silent, or the
// wait given up) is cancelled, on a connection of its own.
QueueAnswer SubmitJob(const QueueJob& job);

}  // namespace vindra
