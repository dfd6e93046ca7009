#pragma once
// Every print job, the same in every window that prints: where the pages
// go, a job that cannot start or cannot end said in one message, and a job
// to a file saved as every file of the program is saved.

#include <QString>
#include <memory>

#include "platform/Services.h"

namespace vindra {

// The beginnings of the two messages of a failed job; the cause follows
// after a colon where one is known.
inline const char* const PrintStartFailed = "Utskriften kunde inte startas";
inline const char* const PrintEndFailed = "Utskriften kunde inte slutföras";
// The message of a job that may print although the print system never said
// it took it: its beginning, the cause after a colon, then what to do.
inline const char* const PrintMayHaveBeenTaken = "Utskriften kan ha tagits emot";
inline const char* const LookInTheQueue = "Se efter i utskriftskön innan du skriver ut igen.";

// Called before a printout reads the page. Where the machine has no printer
// the set-up dialog opens first, where the player can choose to print to a
// file. When the printer's output is a file, the save dialog then asks for
// this job's file, opened on the last name used; a name typed without an
// extension gets ".pdf", and the dialog asks before an existing file is
// replaced. False when the player cancels either dialog:
// nothing is printed, nothing changes and nothing is shown.
bool PrinterChosen(Printer& printer, Dialogs& dialogs);

// One print job. When the printer's output is a file, the job is written to
// a temporary file beside it that takes its place only when the job has
// ended whole, by the rules of the one file writer (WriteFileReplacing).
class PrintSession {
public:
    PrintSession(Printer& printer, Dialogs& dialogs);
    // A job begun and not ended is ended here; its file is not put in place.
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // Starts the job. When it cannot start: shows "Utskriften kunde inte
    // startas." (for a file that cannot be written, followed by the file's
    // name and the cause; for a printer of the print system "Utskriften
    // kunde inte startas: " + the cause + "."), leaves the printer ready for
    // the next job and answers false.
    [[nodiscard]] bool Begin(const QString& title);
    // Ends the job. A job to a file is put in place; when that fails the
    // earlier file stays as it was, no temporary file is left, "Utskriften
    // kunde inte slutföras: " + the cause + "." is shown and the answer is
    // false. A job the print system did not take is said the same way; one
    // it may print all the same says so ("Utskriften kan ha tagits emot: " +
    // the cause + ". Se efter i utskriftskön innan du skriver ut igen.").
    bool End();

private:
    class File;
    Printer& printer_;
    Dialogs& dialogs_;
    std::unique_ptr<File> file_;
    bool running_ = false;
};

}  // namespace vindra
