// The notes window driven by its buttons: the column width, reading and
// saving notes files, and what the printout takes from it.
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "printing/Anteckna.h"
#include "printing/PrintingFolderFixture.h"

namespace vindra::test {
namespace {

// The notes window alone: nothing it does reaches another window.
class NotesWindow : public PrintingFolder {
protected:
    // Window owns the form and W is the plain pointer the tests use; Ctx.Anteckningar points at
    // the same form, so TearDown clears it before the form is destroyed and the context never
    // holds a dangling pointer.
    std::unique_ptr<TAnteckningar> Window;
    TAnteckningar* W = nullptr;
    void SetUp() override {
        PrintingFolder::SetUp();
        Window = std::make_unique<TAnteckningar>(Ctx);
        W = Window.get();
        Ctx.Anteckningar = W;
    }
    void TearDown() override {
        Ctx.Anteckningar = nullptr;
        Window.reset();
    }
    // Each click on an arrow is one step of the column width; clicks past a limit change nothing,
    // which the width tests rely on.
    void Down(int times) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(W->SpinButton1->DownArrow(), Qt::LeftButton);
    }
    void Up(int times) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(W->SpinButton1->UpArrow(), Qt::LeftButton);
    }
    // Every notes file the tests use lies in the fixture's folder, so reading and saving touch
    // nothing outside it.
    std::string NotesPath(const char* name) const { return Folder.filePath(name).toStdString(); }
    // The lines are font name, size, four style words, column width, the spin value, the box's
    // left edge and the count of note lines, then the lines. The count says 2 while three lines
    // follow, so a read that keeps only the announced lines shows in the result.
    void WriteNotesFile(const char* name, int width) {
        WriteFile(NotesPath(name), "Arial\r\n9\r\nejFet\r\nejKursiv\r\nejUnderstruken\r\nejGenomstruken\r\n" +
                                       std::to_string(width) + "\r\n4\r\n80\r\n2\r\nett\r\ntv\xE5\r\ntre\r\n");
    }
};

// The box starts 310 wide at x 71. Forty steps down stop at 148 and sixty up stop at 406, and x
// moves by half the change: 310 − 148 = 162, so x = 71 + 81; 406 − 310 = 96, so x = 71 − 48.
TEST_F(NotesWindow, TheColumnWidthStaysCentredWithinItsLimits) {
    EXPECT_EQ(W->Memo1->geometry(), QRect(71, 30, 310, 323));
    EXPECT_FALSE(W->Memo1->isReadOnly());
    Down(40);
    EXPECT_EQ(W->Memo1->width(), 148);
    EXPECT_EQ(W->Memo1->x(), 71 + 81);
    Up(60);
    EXPECT_EQ(W->Memo1->width(), 406);
    EXPECT_EQ(W->Memo1->x(), 71 - 48);
    // From a file's width of 150 one more step narrows to 144.
    WriteNotesFile("smal.bmm", 150);
    // Each queued name answers the next file dialog; with the queue empty the dialog counts as
    // cancelled.
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("smal.bmm")));
    W->Button2->Click();
    ASSERT_EQ(W->Memo1->width(), 150);
    Down(2);
    EXPECT_EQ(W->Memo1->width(), 144);
}

TEST_F(NotesWindow, ACancelledOrMissingReadKeepsTheNotes) {
    W->Memo1->SetText("Osparade anteckningar");
    W->Button2->Click();  // cancelled
    EXPECT_EQ(W->Memo1->Text(), "Osparade anteckningar");
    // The box takes the notes font even so.
    EXPECT_EQ(W->MemoFont(), (PrintFont{"MS Sans Serif", 8}));
    // The name is typed with ".txt", yet the message names the ".bmm" file, so the extension is
    // swapped before the file is looked for.
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("saknas.txt")));
    W->Button2->Click();
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<QString>{"Filen " + QString::fromStdString(NotesPath("saknas.bmm")) + " finns ej."}));
    EXPECT_EQ(W->Memo1->Text(), "Osparade anteckningar");
}

TEST_F(NotesWindow, ReadsTheAnnouncedLinesAndSavesUnderTheFullPath) {
    WriteNotesFile("tre.bmm", 298);
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("tre")));  // typed without extension
    W->Button2->Click();
    // Only the two announced lines are read, so "tre" is left out.
    EXPECT_EQ(W->Memo1->Text(), "ett\ntvå");
    // The x of 80 and the width of 298 come straight from the file, not from centring.
    EXPECT_EQ(W->Memo1->geometry(), QRect(80, 30, 298, 323));
    EXPECT_EQ(W->SpinEdit1->Value(), 4);
    EXPECT_EQ(W->NotesFont(), (PrintFont{"Arial", 9}));

    // A folder name longer than 200 characters, and ".txt" typed: the
    // notes go to the full path with ".bmm".
    QDir(Folder.path()).mkpath(QString(210, 'a'));
    const QString deep = Folder.filePath(QString(210, 'a') + "/mina.anteckningar.txt");
    Dialogs.FileNames.push_back(deep);
    W->Button1->Click();
    const std::string saved = Folder.filePath(QString(210, 'a') + "/mina.anteckningar.bmm").toStdString();
    EXPECT_EQ(ReadFile(saved),
              "Arial\r\n9\r\nejFet\r\nejKursiv\r\nejUnderstruken\r\nejGenomstruken\r\n"
              "298\r\n4\r\n80\r\n2\r\nett\r\ntv\xE5\r\n");
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// "Spara" replaces an existing file without a question, with ".bmm" typed
// or not; each dialog opens on the name it was last used with.
TEST_F(NotesWindow, SaveAsksNothingAndTheDialogsRememberTheirNames) {
    using Opened = ScriptedDialogs::FileDialogOpened;
    // Both passes save over the same file; the saved text ending in "1", then "ny", shows a count
    // of one line followed by that line.
    WriteFile(NotesPath("mina.bmm"), "gammalt\r\n");
    W->Memo1->SetText("ny");
    for (const char* typed : {"mina", "mina.bmm"}) {
        SCOPED_TRACE(typed);
        Dialogs.FileNames.push_back(QString::fromStdString(NotesPath(typed)));
        W->Button1->Click();
        const Opened& opened = Dialogs.FileDialogsOpened.back();
        EXPECT_TRUE(opened.Save);
        EXPECT_EQ(opened.Question, OverwriteQuestion::Caller);
        EXPECT_TRUE(Dialogs.Questions.empty());
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_TRUE(ReadFile(NotesPath("mina.bmm")).ends_with("1\r\nny\r\n"));
    }
    // The save dialog opens with an empty name the first time, and with the full ".bmm" path after
    // a save.
    EXPECT_EQ(Dialogs.FileDialogsOpened.at(0).InitialName, "");
    EXPECT_EQ(Dialogs.FileDialogsOpened.at(1).InitialName, QString::fromStdString(NotesPath("mina.bmm")));

    WriteNotesFile("tre.bmm", 298);
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("tre")));
    W->Button2->Click();
    // The open dialog keeps its own last name, apart from the save dialog: empty on its first use,
    // the read file after it, while the save dialog still offers "mina.bmm".
    EXPECT_EQ(Dialogs.FileDialogsOpened.back().InitialName, "");
    W->Button2->Click();  // cancelled
    EXPECT_EQ(Dialogs.FileDialogsOpened.back().InitialName, QString::fromStdString(NotesPath("tre.bmm")));
    W->Button1->Click();  // cancelled
    EXPECT_EQ(Dialogs.FileDialogsOpened.back().InitialName, QString::fromStdString(NotesPath("mina.bmm")));
}

// A read-only file is refused with its cause; a file too large for notes is
// refused before it is read; characters the file cannot hold are named once.
TEST_F(NotesWindow, FailuresSayWhyAndLostCharactersAreNamed) {
    WriteFile(NotesPath("skyddad.bmm"), "gammalt\r\n");
    // Mode 0444 makes the file read-only, so the save fails and the file keeps its old text.
    std::filesystem::permissions(NotesPath("skyddad.bmm"), std::filesystem::perms(0444));
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("skyddad")));
    W->Button1->Click();
    EXPECT_EQ(ReadFile(NotesPath("skyddad.bmm")), "gammalt\r\n");
    EXPECT_TRUE(W->SaveDialog1.FileName.isEmpty());

    WriteNotesFile("stor.bmm", 298);
    // 64 << 20 is 64 MiB, too large for notes, so the read is refused before anything is read;
    // text, width and dialog name stay as they were.
    std::filesystem::resize_file(NotesPath("stor.bmm"), 64u << 20);
    W->Memo1->SetText("kvar");
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("stor.bmm")));
    W->Button2->Click();
    EXPECT_EQ(W->Memo1->Text(), "kvar");
    EXPECT_EQ(W->Memo1->width(), 310);
    EXPECT_TRUE(W->OpenDialog1.FileName.isEmpty());

    // Neither character fits the file's encoding; each becomes "?" and both are named in one
    // message.
    W->Memo1->SetText("Łukasz 😀");
    Dialogs.FileNames.push_back(QString::fromStdString(NotesPath("tecken")));
    W->Button1->Click();
    // The messages gather over the whole test, in the order of the three failures.
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<QString>{"Filen " + QString::fromStdString(NotesPath("skyddad.bmm")) +
                                        " kunde inte sparas: filen är skrivskyddad.",
                                    "Filen " + QString::fromStdString(NotesPath("stor.bmm")) + " kunde inte läsas.",
                                    "Tecknen Ł 😀 kan inte sparas i filen och blir \"?\"."}));
    EXPECT_TRUE(ReadFile(NotesPath("tecken.bmm")).ends_with("1\r\n?ukasz ?\r\n"));
}

TEST_F(NotesWindow, TheFontDialogAndTheClearButton) {
    // The queued font answers the font dialog; FontsOffered records the font the dialog was opened
    // with.
    Dialogs.Fonts.push_back(FontDescription{"Times New Roman", 12, true});
    W->Button5->Click();
    EXPECT_EQ(Dialogs.FontsOffered.at(0).Name, "MS Sans Serif");
    EXPECT_EQ(W->MemoFont(), (PrintFont{"Times New Roman", 12, true}));
    W->Button5->Click();  // cancelled
    EXPECT_EQ(W->MemoFont().Name, "Times New Roman");
    W->Memo1->SetText("bort");
    W->Button4->Click();
    EXPECT_TRUE(W->Memo1->Text().isEmpty());
    // After the clear button the printout takes no lines at all.
    EXPECT_TRUE(W->ForPrint().Lines.empty());
}

TEST_F(NotesWindow, ALongLinePrintsAsTheLinesTheBoxShows) {
    W->Memo1->SetText(
        "Det här är en lång rad som bryts av rutan eftersom den är mycket bredare än "
        "spalten och därför visas på flera rader i anteckningarna\nslut");
    W->SpinEdit1->SetValue(7);
    const NotesForPrint p = W->ForPrint();
    // The long line wraps at the box's width, so it prints as at least two lines, with "slut"
    // still last.
    ASSERT_GE(p.Lines.size(), 3u);
    EXPECT_EQ(p.Lines.back(), "slut");
    EXPECT_EQ(p.ExtraMarginMm, 7);
    // The printout uses the notes font, not the font of the box.
    EXPECT_EQ(p.Font, (PrintFont{"Arial", 8}));
    EXPECT_TRUE(p.Lines[0].starts_with("Det här är en")) << p.Lines[0];
}

TEST_F(NotesWindow, SavesAPicture) {
    W->Memo1->SetText("Andelar:\nÅsa 2, Örjan 1, Ängla 1\n\nInsats 2 kr per rad.");
    W->Show();
    // Handling events first lets the shown window lay itself out and paint before it is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(W->grab().save(PicturePath("TAnteckningar")));
}

}  // namespace
}  // namespace vindra::test
