#include "printing/Anteckna.h"

#include <filesystem>

#include "model/FileStore.h"
#include "platform/Colors.h"
#include "platform/Layout.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "printing/PrintFont.h"
#include "printing/core/SettingsLines.h"

namespace vindra {

namespace {
constexpr int MemoTop = 30, MemoHeight = 323;
constexpr int WidthStep = 6;
constexpr int NarrowestToNarrow = 150, WidestToWiden = 400;

// The box's shown lines as a list of lines holds them: none for an empty
// box, and no empty line after a final line break.
std::vector<std::string> NoteLines(const Memo& memo) {
    std::vector<std::string> lines;
    const QString text = memo.Text();
    if (text.isEmpty()) return lines;
    QStringList shown = memo.ShownLines();
    if (text.endsWith('\n') && !shown.isEmpty()) shown.removeLast();
    for (const QString& line : shown) lines.push_back(line.toStdString());
    return lines;
}

FormStyle NotesStyle() {
    FormStyle s;
    s.Color = colors::Silver;
    s.Placement = FormPlacement::MainFormCenter;
    return s;
}
}  // namespace

TAnteckningar::TAnteckningar(AppContext& ctx)
    : Form("Anteckningar", "Anteckningar", 453, 446, NotesStyle()), ctx_(ctx) {
    setFont(ToQFont(FontDescription{"Arial", 9}));

    BuildControls(this, {
                            ControlSpec{&Memo1, "Memo1", 71, MemoTop, 310, MemoHeight}.Editable(),
                            {ControlKind::Label, "Label1", 71, 368, 60, 16, "Spaltbredd"},
                            {ControlKind::Label, "Label2", 190, 368, 170, 16, "Extra vänstermarginal [mm]"},
                            ControlSpec{&SpinEdit1, "SpinEdit1", 362, 364, 50, 22}.Range(0, 200, 0),
                            {&Button4, "Button4", 20, 405, 78, 25, "Radera"},
                            {&Button5, "Button5", 104, 405, 78, 25, "Teckensnitt"},
                            {&Button2, "Button2", 188, 405, 78, 25, "Läs in"},
                            {&Button1, "Button1", 272, 405, 78, 25, "Spara"},
                            {&Button3, "Button3", 356, 405, 78, 25, "Stäng"},
                            {&SpinButton1, "SpinButton1", 136, 362, 18, 26},
                        });

    // A white box without a border, in its own font.
    Memo1->setFrameStyle(QFrame::NoFrame);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, colors::White);
    Memo1->setPalette(p);
    SetMemoFont(memoFont_);

    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    SpinButton1->OnUpClick = [this] { SpinButton1UpClick(); };
    SpinButton1->OnDownClick = [this] { SpinButton1DownClick(); };
}

NotesForPrint TAnteckningar::ForPrint() const {
    NotesForPrint n;
    n.Lines = NoteLines(*Memo1);
    n.Font = memoFont_;
    n.ExtraMarginMm = SpinEdit1->Value();
    return n;
}

NotesState TAnteckningar::State() const {
    NotesState s;
    s.Font = notesFont_;
    s.MemoWidth = Memo1->width();
    s.ExtraMarginMm = SpinEdit1->Value();
    s.MemoLeft = Memo1->x();
    s.Lines = NoteLines(*Memo1);
    return s;
}

void TAnteckningar::SetMemoFont(const PrintFont& font) {
    memoFont_ = font;
    Memo1->setFont(ToQFont(font));
}

void TAnteckningar::SetMemoPlace(int left, int width) {
    Memo1->setGeometry(left, MemoTop, std::max(1, width), MemoHeight);
}

// "Spara": the chosen name with the extension ".bmm", the full path kept,
// an existing file replaced without a question.
void TAnteckningar::Button1Click() {
    const QString chosen = SaveDialog1.Execute(ctx_.Dlg);
    if (chosen.isEmpty()) return;
    const auto path = WithExtension(PathFromUtf8(chosen.toStdString()), NotesExtension);
    const NotesState notes = State();
    std::string texts = notes.Font.Name;
    for (const std::string& line : notes.Lines) texts += line;
    if (const std::string lost = LostCharactersMessage(texts); !lost.empty())
        ctx_.Dlg.Message(QString::fromStdString(lost));
    const std::string bytes = NotesFileBytes(notes);
    // Notes too long for the reader would be saved but never read again.
    if (bytes.size() > MaxNotesFileBytes) {
        FileWriteResult tooLong;
        tooLong.Reason = "anteckningarna är för långa";
        ctx_.Dlg.Message(QString::fromStdString(CannotWriteFileMessage(path, tooLong)));
        return;
    }
    if (const FileWriteResult written = WriteFileReplacing(path, bytes); !written) {
        ctx_.Dlg.Message(QString::fromStdString(CannotWriteFileMessage(path, written)));
        return;
    }
    SaveDialog1.FileName = QString::fromStdString(PathText(path));
}

// "Läs in": the notes are replaced only when a file is read; a cancelled
// dialog or a missing file keeps them. A file too large for notes, or one
// that does not begin with a line of text, is refused before the rest of it
// is read.
void TAnteckningar::Button2Click() {
    const QString chosen = OpenDialog1.Execute(ctx_.Dlg);
    if (!chosen.isEmpty()) {
        const auto path = WithExtension(PathFromUtf8(chosen.toStdString()), NotesExtension);
        std::error_code ec;
        FileReadResult file;
        if (!std::filesystem::is_regular_file(path, ec)) {
            ctx_.Dlg.Message("Filen " + QString::fromStdString(PathText(path)) + " finns ej.");
        } else if (file = ReadFileChecked(path, MaxNotesFileBytes, IsTextLine); !file.Ok()) {
            ctx_.Dlg.Message(QString::fromStdString(CannotReadFileMessage(path)));
        } else {
            OpenDialog1.FileName = QString::fromStdString(PathText(path));
            const NotesReading r = ReadNotesFile(file.Bytes, State());
            notesFont_ = r.Notes.Font;
            SetMemoPlace(r.Notes.MemoLeft, r.Notes.MemoWidth);
            SpinEdit1->SetValue(r.Notes.ExtraMarginMm);
            QStringList lines;
            for (const auto& l : r.Notes.Lines) lines << QString::fromStdString(l);
            Memo1->SetText(lines.join('\n'));
        }
    }
    // The box takes the notes font, also after a cancel or a missing file.
    SetMemoFont(notesFont_);
}

void TAnteckningar::Button4Click() { Memo1->clear(); }

void TAnteckningar::Button5Click() {
    const auto chosen = ctx_.Dlg.ChooseFont(notesFont_);
    if (!chosen) return;
    notesFont_ = *chosen;
    SetMemoFont(notesFont_);
}

void TAnteckningar::Button3Click() { CloseForm(); }

// "Spaltbredd" keeps the box centred.
void TAnteckningar::SpinButton1UpClick() {
    if (Memo1->width() > WidestToWiden) return;
    SetMemoPlace(Memo1->x() - WidthStep / 2, Memo1->width() + WidthStep);
}

void TAnteckningar::SpinButton1DownClick() {
    if (Memo1->width() < NarrowestToNarrow) return;
    SetMemoPlace(Memo1->x() + WidthStep / 2, Memo1->width() - WidthStep);
}

}  // namespace vindra
