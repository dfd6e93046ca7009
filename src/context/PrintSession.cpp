/*
 * Chooses where the pages go and runs one print job. PrinterChosen sets up the printer and, for
 * output to a file, asks for the file name. PrintSession pairs BeginDoc and EndDoc through
 * running_. For file output it hands the printer a File whose ReplacingFile writer is committed
 * only after EndDoc reports Printed. The destructor ends an unfinished job without committing.
 */
#include "context/PrintSession.h"

#include <filesystem>

#include "model/FileStore.h"

namespace vindra {

namespace {
// The files a print to a file offers, as the desktop's PDF printer names
// them, and the extension a name typed without one gets.
constexpr const char* PrintFileFilter = "PDF-dokument (*.pdf)";
constexpr const char* PrintFileSuffix = "pdf";

// The message of a job that failed, with the printer's cause when it knows one.
QString FailedMessage(const char* failed, const QString& cause) {
    const QString message = QString::fromUtf8(failed);
    // An empty cause gives the text plus "."; a cause "X" gives the text, ": X" and ".".
    return cause.isEmpty() ? message + "." : message + ": " + cause + ".";
}
}  // namespace

bool PrinterChosen(Printer& printer, Dialogs& dialogs) {
    // Setup opens only when the printer has no destination; a cancelled set-up stops here.
    if (!printer.HasDestination() && !printer.Setup()) return false;
    if (!printer.PrintsToFile()) return true;
    const QString name =
        dialogs.SaveFileName(PrintFileFilter, printer.OutputFile(), OverwriteQuestion::Dialog, PrintFileSuffix);
    // An empty name is a cancelled dialog; the printer's output file stays as it was.
    if (name.isEmpty()) return false;
    printer.SetOutputFile(name);
    return true;
}

class PrintSession::File : public PrintFile {
public:
    explicit File(const std::filesystem::path& target) : Writer(target) {}
    bool Append(std::string_view bytes) override { return Writer.Append(bytes); }
    ReplacingFile Writer;
};

PrintSession::PrintSession(Printer& printer, Dialogs& dialogs) : printer_(printer), dialogs_(dialogs) {}

PrintSession::~PrintSession() {
    // file_ is destroyed after this body without Commit, so the file is not put in place.
    if (running_) printer_.EndDoc();
}

bool PrintSession::Begin(const QString& title) {
    // A second Begin while a job runs is refused without a message.
    if (running_) return false;
    const QString startFailed = FailedMessage(PrintStartFailed, QString());
    if (printer_.PrintsToFile()) {
        const QString name = printer_.OutputFile();
        if (name.isEmpty()) {  // no file chosen: the pages would reach nothing
            dialogs_.Message(startFailed);
            return false;
        }
        const std::filesystem::path target(name.toStdU16String());
        // The writer is opened before BeginDoc so the printer writes its pages through it.
        file_ = std::make_unique<File>(target);
        if (const FileWriteResult& opened = file_->Writer.Opened(); !opened) {
            dialogs_.Message(startFailed + " " + QString::fromStdString(CannotWriteFileMessage(target, opened)));
            file_.reset();
            return false;
        }
    }
    if (!printer_.BeginDoc(title, file_.get())) {
        // The file is dropped uncommitted, so a failed start puts nothing in place.
        file_.reset();
        dialogs_.Message(FailedMessage(PrintStartFailed, printer_.FailureCause()));
        return false;
    }
    running_ = true;
    return true;
}

bool PrintSession::End() {
    if (!running_) return false;
    // Cleared first, so the destructor never calls EndDoc a second time, even when End returns
    // early.
    running_ = false;
    const PrintOutcome outcome = printer_.EndDoc();
    switch (outcome.What) {
    case PrintOutcome::Kind::Printed: break;
    case PrintOutcome::Kind::Failed:
        file_.reset();
        dialogs_.Message(FailedMessage(PrintEndFailed, outcome.Cause));
        return false;
    case PrintOutcome::Kind::MayHavePrinted:
        file_.reset();
        dialogs_.Message(FailedMessage(PrintMayHaveBeenTaken, outcome.Cause) + " " + QString::fromUtf8(LookInTheQueue));
        return false;
    }
    // Output to the print system needs no commit.
    if (!file_) return true;
    // Commit runs only after EndDoc reported Printed; the Failed and MayHavePrinted cases dropped
    // the file above.
    const FileWriteResult written = file_->Writer.Commit();
    file_.reset();
    if (written) return true;
    dialogs_.Message(FailedMessage(PrintEndFailed, QString::fromStdString(written.Reason)));
    return false;
}

}  // namespace vindra
