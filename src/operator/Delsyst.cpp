/*
 * Writes a chosen range of the current rows to an own-rows text file and lists the files written.
 * FormActivate sets both spin edits to the whole range. Button3Click clamps the range, asks for a
 * file name, writes the file and fills the next hidden line of the list. ClearSavedFiles hides the
 * list again. The range and the count of saved files are kept in the shared model, not in the
 * window.
 */
#include "operator/Delsyst.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/FileStore.h"
#include "model/OwnRowsFile.h"
#include "model/SystemModel.h"
#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/Text.h"

namespace vindra {

namespace {
constexpr int PartListTop = 142, PartLineStep = 17;
constexpr int ListLines = 10;
}  // namespace

TDelsystem::TDelsystem(AppContext& ctx)
    : Form("Delsystem", "Delsystem", 303, 353,
           FormStyle{.Color = colors::Silver, .Placement = FormPlacement::MainFormCenter}),
      ctx_(ctx) {
    std::vector<ControlSpec> rows = {
        {ControlKind::Label, "Label1", 12, 12, 285, 14, "Här kan du dela upp filen för Egna rader i mindre delar."},
        {ControlKind::Label, "Label2", 12, 46, 80, 14, "Spara raderna"},
        ControlSpec(&SE1, "SE1", 96, 42, 72, 22).Range(1, 1, 1),
        {ControlKind::Label, "Label3", 174, 46, 8, 14, "_"},
        ControlSpec(&SE2, "SE2", 186, 42, 72, 22).Range(1, 1, 1),
        {&Button3, "Button3", 12, 80, 90, 25, "Egna rader"},
        {ControlKind::Label, "Label6", 112, 86, 180, 14, "Sparade filer, max 10 st"},
        ControlSpec(ControlKind::Shape, "Shape1", 12, 116, 279, PartListTop + ListLines * PartLineStep - 112)
            .Frame(colors::Maroon),
        {ControlKind::Label, "Label4", 24, 122, 100, 14, "Raderna"},
        {ControlKind::Label, "Label5", 140, 122, 100, 14, "Filnamn"},
        {&Button1, "Button1", 114, 322, 75, 25, "Tillbaka"},
    };
    // The list's lines stay hidden until a saved file fills them.
    for (int n = 1; n <= ListLines; ++n) {
        const int top = PartListTop + PartLineStep * (n - 1);
        const QString number = QString::number(n);
        // These captions are placeholders; Button3Click sets the real ones before it shows the
        // line.
        rows.push_back(ControlSpec(&LFR[n], "LFR" + number, 18, top, 45, 14, "12345")
                           .Align(Qt::AlignRight | Qt::AlignTop)
                           .Hidden());
        rows.push_back(ControlSpec(&L[n], "L" + number, 66, top, 8, 14, "_").Hidden());
        rows.push_back(ControlSpec(&LT[n], "LT" + number, 78, top, 45, 14, "99999").Hidden());
        rows.push_back(ControlSpec(&LN[n], "LN" + number, 140, top, 145, 14, "Filnamn").Hidden());
    }
    BuildControls(this, rows);

    OnActivate = [this] { FormActivate(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button1->OnClick = [this] { CloseForm(); };
}

void TDelsystem::FormActivate() {
    // The edits need a range that holds a value, also when no row is left.
    const int count = std::max(CurrentRowSet(ctx_.Model).Count, 1);
    for (SpinEdit* e : {SE1, SE2}) e->SetRange(1, count);
    SE1->SetValue(1);
    SE2->SetValue(count);
}

void TDelsystem::Button3Click() {
    SystemModel& m = ctx_.Model;
    // Rows that changed since the window was activated are read no further
    // than the current set reaches.
    const RowSet rows = CurrentRowSet(m);
    // The range is clamped to the rows read now. For example, with SE2 at 120 and the rows down to
    // 80 since activation, PartTo becomes 80.
    m.PartFrom = std::max(SE1->Value(), 1);
    m.PartTo = std::min(SE2->Value(), static_cast<int>(rows.Count));

    const QString chosen = ctx_.Dlg.SaveFileName(QString::fromUtf8("Textfil för Spelbolaget (*.txt)"));
    // An empty name means the dialog was dismissed, and nothing is written.
    if (chosen.isEmpty()) return;
    // The .txt ending is forced before the existence check, so the question concerns the file that
    // will actually be written.
    const std::filesystem::path file = WithExtension(std::filesystem::path(chosen.toStdU16String()), ".txt");
    const QString name = Utf8(PathText(file.filename()));
    std::error_code ec;
    // If the check itself fails, ec is set and exists returns false, so the file is written
    // without asking.
    if (std::filesystem::exists(file, ec)) {
        // Only Yes replaces the file; No or a dismissed question keeps it.
        if (ctx_.Dlg.Ask("Ska filen " + name + " skrivas över?") != Reply::Yes) return;
    }

    // On a failed write the player sees a message built from the file and the result, and the
    // count and list stay unchanged.
    if (const FileWriteResult written = WriteFileReplacing(file, WriteOwnRowsFile(m, rows.Rows, m.PartFrom, m.PartTo));
        !written) {
        ctx_.Dlg.Message(Utf8(CannotWriteFileMessage(file, written)));
        return;
    }

    m.PartFileCount += 1;
    // The eleventh and later files are still written and counted, but they get no line in the
    // list.
    if (m.PartFileCount > ListLines) return;
    const int n = m.PartFileCount;
    LFR[n]->SetCaption(QString::number(m.PartFrom));
    L[n]->SetCaption("_");
    LT[n]->SetCaption(QString::number(m.PartTo));
    LN[n]->SetCaption(name);
    for (Label* l : {LFR[n], L[n], LT[n], LN[n]}) l->show();
}

// Only hides the labels; their captions and the model's PartFileCount are left as they are.
void TDelsystem::ClearSavedFiles() {
    for (int n = 1; n <= ListLines; ++n)
        for (Label* l : {LFR[n], L[n], LT[n], LN[n]}) l->hide();
}

}  // namespace vindra
