#pragma once
// The notes window "Anteckningar": free text kept with a system, its own
// font, a column width and an extra left margin for the printout, saved to
// and read from notes files (*.bmm).

#include "context/AppContext.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "printing/core/NotesFile.h"
#include "printing/core/SystemPrintout.h"

namespace vindra {

class SpinButton;

class TAnteckningar : public Form {
public:
    explicit TAnteckningar(AppContext& ctx);

    // What the system printout prints: the lines as the box shows them, the
    // box's font and the extra left margin.
    NotesForPrint ForPrint() const;
    // The font of FontDialogMemo and the font the box shows.
    const PrintFont& NotesFont() const { return notesFont_; }
    const PrintFont& MemoFont() const { return memoFont_; }

    Memo* Memo1 = nullptr;
    Button* Button4 = nullptr;          // "Radera"
    Button* Button5 = nullptr;          // "Teckensnitt"
    Button* Button2 = nullptr;          // "Läs in"
    Button* Button1 = nullptr;          // "Spara"
    Button* Button3 = nullptr;          // "Stäng"
    SpinButton* SpinButton1 = nullptr;  // "Spaltbredd"
    SpinEdit* SpinEdit1 = nullptr;      // "Extra vänstermarginal [mm]"
    // Each opens on the name it was last used with: the save on the file
    // last saved, the open on the file last read. The save asks nothing
    // before an existing file is replaced.
    FileDialog SaveDialog1{FileDialog::Kind::Save, "Anteckningar (*.bmm)", {}};
    FileDialog OpenDialog1{FileDialog::Kind::Open, "Anteckningar (*.bmm)", {}};

private:
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button3Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();

    NotesState State() const;
    void SetMemoFont(const PrintFont& font);
    void SetMemoPlace(int left, int width);

    AppContext& ctx_;
    PrintFont notesFont_ = DesignPrintFont();  // FontDialogMemo
    PrintFont memoFont_ = DesignMemoFont();    // the box's own font
};

}  // namespace vindra
