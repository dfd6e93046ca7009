// The own-rows export behind the main window's hidden Button9: its guards
// and their order, the file dialog, the extension, the overwrite question
// and the bytes written, in a fresh temporary folder.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "coordination/EngineResults.h"
#include "mainwindow/Huvf.h"
#include "mainwindow/OwnRowsExport.h"
#include "model/FileStore.h"
#include "model/RowEngine.h"
#include "support/TestDoubles.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

// The whole reminder is compared word for word, so any change to its wording must be made here as
// well.
const QString Reminder = QString::fromUtf8(
    "Har du glömt att lämna in systemet till Spelbolaget? Klicka på OK och lämna in systemet. Om du inte vill "
    "lämna in det kan du avbryta inlämningen och vänta tills programmet blir aktivt igen. Om Windows meddelar att "
    "programmet inte svarar kan man vänta en stund, så startar det upp av sig självt.");

// Dialogs and a clock that note, in one journal, what the player saw and
// waited for, in order.
class JournalDialogs : public test::ScriptedDialogs {
public:
    // Each call records its kind in the shared journal before it is handed to the scripted base,
    // so the order of dialogs and waits can be checked as one sequence; the journal is held by
    // reference and must outlive this object.
    explicit JournalDialogs(std::vector<std::string>& journal) : journal_(journal) {}
    void Message(const QString& text) override {
        journal_.push_back("message");
        ScriptedDialogs::Message(text);
    }
    Reply Ask(const QString& text) override {
        journal_.push_back("question");
        return ScriptedDialogs::Ask(text);
    }
    QString SaveFileName(const QString& filter, const QString& initialName = QString(),
                         OverwriteQuestion question = OverwriteQuestion::Dialog,
                         const QString& defaultSuffix = QString()) override {
        journal_.push_back("dialog");
        // Each filter offered is kept, so a test can check the text of the file-type choice.
        Filters.push_back(filter);
        return ScriptedDialogs::SaveFileName(filter, initialName, question, defaultSuffix);
    }
    std::vector<QString> Filters;

private:
    std::vector<std::string>& journal_;
};

// Each wait records its length, so a test can tell a 30-second wait from any other.
class JournalClock : public test::ManualClock {
public:
    explicit JournalClock(std::vector<std::string>& journal) : journal_(journal) {}
    void Wait(int milliseconds) override {
        journal_.push_back("wait " + std::to_string(milliseconds));
        ManualClock::Wait(milliseconds);
    }

private:
    std::vector<std::string>& journal_;
};

class OwnRowsExportTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so Journal exists before Dialogs and Clock bind to
    // it, and Model exists before Ctx takes *Model.
    std::vector<std::string> Journal;
    std::unique_ptr<SystemModel> Model = CreateModel();
    test::FakeServices Fakes;
    JournalDialogs Dialogs{Journal};
    JournalClock Clock{Journal};
    AppContext Ctx{*Model, PlatformServices{Dialogs, Fakes.Printer, Clock, Fakes.Random, Fakes.Work, Fakes.Browser}};
    TVindra* W = nullptr;
    // Each test gets a new empty folder that is removed with the fixture, which is what makes the
    // file counts exact.
    QTemporaryDir Folder;

    // The two rows hold 10 as a goal value, which exercises how 10 is written in the file.
    void SetUp() override {
        CreateAllWindows(Ctx);
        W = Ctx.Vindra;
        // Two computed rows of a two-match system, game 10, stake 921.
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
        Model->GameNumber = 10;
        Model->Stake = 921;
        Model->Rows[1] = Row{{1, 0, 10, 2}};
        Model->Rows[2] = Row{{10, 10, 0, 9}};
        Model->RowCount = 2;
        Model->RowsComputed = 1;
        Model->HandedIn = 1;
    }
    void TearDown() override { DestroyAllWindows(Ctx); }

    fs::path File(const std::string& name) const { return fs::path(Folder.path().toStdString()) / name; }
    // Queues the full path that the next save dialog returns; ACancelledDialogWritesNothing queues
    // nothing.
    void Choose(const std::string& name) { Dialogs.FileNames.push_back(QString::fromStdString(File(name).string())); }
    // Button9 is hidden in the window, but clicking it directly still runs the export.
    void Export() { W->Button9->Click(); }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    // Counting every entry in the folder shows that no stray or temporary file is left behind.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Folder.path().toStdString()), fs::directory_iterator()));
    }
};

// Row {1, 0, 10, 2} becomes "E,1-0,F-2": the numbers are paired two by two, 10 is written as F,
// and every line ends in CR LF.
const std::string TwoRows = "Vindra,Vindranummer=10,Insats=921\r\nE,1-0,F-2\r\nE,F-F,0-9\r\n";

// With no computed rows only the message appears, even though a reduction is flagged and the rows
// are not handed in: no reminder, no wait and no dialog.
TEST_F(OwnRowsExportTest, WithoutComputedRowsOnlyItsMessageShows) {
    Model->RowCount = 0;
    Model->RowsReduced = 1;
    Model->ReducedRowCount = 1;
    Model->HandedIn = 0;
    Choose("rader.txt");
    Export();
    EXPECT_EQ(Journal, std::vector<std::string>{"message"});
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], "Det finns inga rader!");
    EXPECT_EQ(FilesInFolder(), 0u);
}

// Rows that are not handed in bring the reminder, then a 30000-millisecond wait, then the file
// dialog, always in that order.
TEST_F(OwnRowsExportTest, RowsNotHandedInGiveTheReminderThenTheWaitThenTheDialog) {
    Model->HandedIn = 0;
    Choose("rader.txt");
    Export();
    EXPECT_EQ(Journal, (std::vector<std::string>{"message", "wait 30000", "dialog"}));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], Reminder);
    EXPECT_EQ(Dialogs.Filters, std::vector<QString>{"Egna rader (*.txt)"});
    EXPECT_EQ(Bytes(File("rader.txt")), TwoRows);
}

// The reduction flag picks ReducedRows over Rows; a reduction with a count of 0 writes only the
// header line.
TEST_F(OwnRowsExportTest, HandedInRowsAreWrittenAtOnceAsTheCurrentRowSet) {
    struct Case {
        const char* Name;
        Byte Reduced;
        Integer ReducedCount;
        std::string File;
    } cases[] = {
        {"the computed rows", 0, 1, TwoRows},
        {"a smaller reduction", 1, 1, "Vindra,Vindranummer=10,Insats=921\r\nE,9-9,3-3\r\n"},
        {"a reduction of no row", 1, 0, "Vindra,Vindranummer=10,Insats=921\r\n"},
    };
    // {9, 9, 3, 3} is written as "E,9-9,3-3".
    Model->ReducedRows[1] = Row{{9, 9, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model->RowsReduced = c.Reduced;
        Model->ReducedRowCount = c.ReducedCount;
        const std::string name = std::string(c.Name) + ".txt";
        Choose(name);
        Export();
        EXPECT_EQ(Bytes(File(name)), c.File);
    }
    // Because HandedIn is 1 from SetUp, every export goes straight to its dialog.
    EXPECT_EQ(Journal, std::vector<std::string>(3, "dialog")) << "no reminder and no wait";
}

TEST_F(OwnRowsExportTest, ACancelledDialogWritesNothing) {
    Export();
    EXPECT_EQ(FilesInFolder(), 0u);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// Any extension is replaced by .txt, so the .csv file never appears; only an existing target file
// brings the overwrite question.
TEST_F(OwnRowsExportTest, TheExtensionBecomesTxtAndAnExistingFileIsReplacedOnlyAfterYes) {
    Choose("rader.csv");
    Export();
    EXPECT_FALSE(fs::exists(File("rader.csv")));
    EXPECT_EQ(Bytes(File("rader.txt")), TwoRows);
    EXPECT_TRUE(Dialogs.Questions.empty()) << "a new file asks nothing";

    Put(File("rader.txt"), "den gamla filen\r\n");
    Choose("rader.csv");
    Dialogs.Answers = {Reply::No};
    Export();
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    // The question names the file without its folder.
    EXPECT_EQ(Dialogs.Questions[0], "Ska filen rader.txt skrivas över?");
    EXPECT_EQ(Bytes(File("rader.txt")), "den gamla filen\r\n");

    Choose("rader.txt");
    Dialogs.Answers = {Reply::Yes};
    Export();
    EXPECT_EQ(Bytes(File("rader.txt")), TwoRows);
    EXPECT_EQ(FilesInFolder(), 1u);
}

// The write breaks off part way (as on a full disk, and whoever runs the
// test): the old file stays whole and the player is told which file.
TEST_F(OwnRowsExportTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    // Each row writes "E,1-2,3-4\r\n", which is 11 bytes, so 2000 rows come to 22000 bytes plus
    // the header, far past the 4096-byte limit set below.
    Model->RowCount = 2000;
    for (int i = 1; i <= Model->RowCount; ++i) Model->Rows[i] = Row{{1, 2, 3, 4}};
    Put(File("rader.txt"), "den gamla filen\r\n");
    Choose("rader.txt");
    Dialogs.Answers = {Reply::Yes};

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored, so going over the size limit makes the write fail with an error instead
    // of ending the test process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Export();
    // The limit and the signal handler are put back right after the export, before any expectation
    // can stop the test.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(Bytes(File("rader.txt")), "den gamla filen\r\n");
    // The old content is intact and the folder holds only the one file.
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left";
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], QString::fromStdString("Filen " + PathText(File("rader.txt")) +
                                                          " kunde inte sparas: filen blir för stor."));
}

// After "Ja" a read-only file is refused and kept, and the message says why.
TEST_F(OwnRowsExportTest, AReadOnlyFileIsRefusedAfterYes) {
    Model->RowCount = 2;
    for (int i = 1; i <= Model->RowCount; ++i) Model->Rows[i] = Row{{1, 2, 3, 4}};
    Put(File("rader.txt"), "den gamla filen\r\n");
    // Mode 0444 makes the file readable but not writable.
    std::filesystem::permissions(File("rader.txt"), std::filesystem::perms(0444));
    Choose("rader.txt");
    Dialogs.Answers = {Reply::Yes};
    Export();
    EXPECT_EQ(Bytes(File("rader.txt")), "den gamla filen\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], QString::fromStdString("Filen " + PathText(File("rader.txt")) +
                                                          " kunde inte sparas: filen är skrivskyddad."));
}

}  // namespace
}  // namespace vindra
