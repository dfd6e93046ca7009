/*
 * Writes the current row set to a text file the player picks. The export first requires computed
 * rows, then shows a hand-in reminder and waits if the rows were not handed in, asks for a file
 * name with ".txt" forced, and writes through WriteFileReplacing so any failure is reported with
 * its cause.
 */
#include "mainwindow/OwnRowsExport.h"

#include <QString>
#include <filesystem>
#include <system_error>

#include "model/FileStore.h"
#include "model/OwnRowsFile.h"
#include "model/SystemModel.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace vindra {

namespace {

const char* const HandInReminder =
    "Har du glömt att lämna in systemet till Spelbolaget? Klicka på OK och lämna in systemet. Om du "
    "inte vill lämna in det kan du avbryta inlämningen och vänta tills programmet blir aktivt igen. Om "
    "Windows meddelar att programmet inte svarar kan man vänta en stund, så startar det upp av sig "
    "självt.";

}  // namespace

void ExportOwnRows(AppContext& ctx) {
    SystemModel& m = ctx.Model;
    // Only the computed rows count here, also while a reduction is in force.
    if (m.RowCount == 0) {
        ctx.Dlg.Message(QString::fromUtf8("Det finns inga rader!"));
        return;
    }
    if (m.HandedIn == 0) {
        ctx.Dlg.Message(QString::fromUtf8(HandInReminder));
        ctx.Services.Time.Wait(HandInReminderWait);
    }

    const QString chosen =
        ctx.Dlg.SaveFileName(QString::fromUtf8("Egna rader (*.txt)"), QString(), OverwriteQuestion::Caller);
    if (chosen.isEmpty()) return;
    // Only the text after the last dot is replaced: "rader.csv" becomes "rader.txt", "a.b.txt"
    // stays as it is, and "rader" becomes "rader.txt".
    const std::filesystem::path file = WithExtension(std::filesystem::path(chosen.toStdU16String()), ".txt");
    std::error_code ec;
    // The overwrite question is asked here rather than in the dialog, because the forced extension
    // can name a different file from the one chosen. If exists reports an error, the file is
    // treated as absent.
    if (std::filesystem::exists(file, ec)) {
        const QString question = "Ska filen " + Utf8(PathText(file.filename())) + " skrivas över?";
        // Only Yes replaces the file; No or a dismissed question keeps it.
        if (ctx.Dlg.Ask(question) != Reply::Yes) return;
    }

    const RowSet rows = CurrentRowSet(m);
    // The file gets rows 1 to rows.Count of the current set.
    if (const FileWriteResult written = WriteFileReplacing(file, WriteOwnRowsFile(m, rows.Rows, 1, rows.Count));
        !written)
        ctx.Dlg.Message(Utf8(CannotWriteFileMessage(file, written)));
}

}  // namespace vindra
