// Printing to a file through the Qt printer, driven by the print buttons of
// the windows that print: every job asks for its file, and the file is
// saved as every file of the program is: in place only when the job ended
// whole, an earlier file kept when it did not, with the cause said.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "PrintingWindowsFixture.h"
#include "mainwindow/Info.h"
#include "platform/QtServices.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "support/DialogDriver.h"

namespace vindra::test {
namespace {

namespace fs = std::filesystem;

// The pages of a PDF as pdfinfo reads them; 0 when it cannot read the file.
int PdfPages(const QString& file) {
    QProcess p;
    p.start("pdfinfo", {file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return 0;
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

std::string Bytes(const QString& file) {
    std::ifstream in(file.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const QString& file, const std::string& bytes) {
    std::ofstream(file.toStdString(), std::ios::binary) << bytes;
}

// Names in the folder other than the ones expected: a temporary file left.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A small file system of its own, mounted for the life of the object where
// the test may mount one.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* size) : path_(folder.toStdString()) {
        QDir().mkpath(folder);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_) error_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }
    const std::string& Error() const { return error_; }

private:
    std::string path_;
    bool mounted_ = false;
    std::string error_;
};

// Files larger than the limit cannot be written while the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

// An earlier print that a failed job must leave whole.
const std::string EarlierPdf = "%PDF-1.4 the earlier print\n%%EOF\n";

class PrintToFile : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    FakeServices Fakes;
    ScriptedDialogs& Dialogs = Fakes.Dialogs;
    QTemporaryDir Folder;
    // The output file as the set-up would have chosen it.
    QtPrinter Printer{Folder.filePath("utskrift.pdf")};
    PlatformServices Services{Fakes.Dialogs, Printer, Fakes.Clock, Fakes.Random, Fakes.Work, Fakes.Browser};
    AppContext Ctx{*Model, Services};

    struct PrintButton {
        const char* Name;
        Button* Print;
    };
    std::vector<PrintButton> Buttons;

    void SetUp() override {
        CreateAllWindows(Ctx);
        Model->ProgramFolder = (QDir::toNativeSeparators(Folder.path()) + QDir::separator()).toStdString();
        MakeTwoMatchSystem(Ctx);
        Ctx.Fyllikup->EnableCouponPrinting();
        Ctx.Fyllikup->Activate();
        Ctx.Skriva->CBRamen->SetChecked(true);
        Ctx.Skriva->CBKupong->SetChecked(true);
        Buttons = {
            {"Systemutskrift: Skriv", Ctx.Skriva->Button3},
            {"Fylla i kuponger: Skriv", Ctx.Fyllikup->Skrivknapp},
            {"Fylla i kuponger: Skriv en testkupong", Ctx.Fyllikup->Button4},
            {"Hur programmet används: Skriv", Ctx.InfoPgm->Button4},
        };
    }
    void TearDown() override { DestroyAllWindows(Ctx); }

    // A job that breaks off part way: the earlier file of its name stays
    // whole, no temporary file is left, and the cause is said.
    void ExpectEveryFailedJobKeepsTheEarlierFile(const QString& folder, const char* reason) {
        const QString earlier = folder + "/tidigare.pdf";
        for (const PrintButton& b : Buttons) {
            SCOPED_TRACE(b.Name);
            Put(earlier, EarlierPdf);
            Dialogs.Clear();
            Dialogs.FileNames = {earlier};
            b.Print->Click();
            EXPECT_EQ(Dialogs.Messages,
                      std::vector<QString>{QString::fromUtf8("Utskriften kunde inte slutföras: ") + reason + "."});
            EXPECT_EQ(Bytes(earlier), EarlierPdf);
            EXPECT_EQ(Entries(folder), QStringList{"tidigare.pdf"});
        }
    }
};

TEST_F(PrintToFile, EveryJobAsksForItsFileAndTwoPrintsInARowGiveTwoFiles) {
    for (const PrintButton& b : Buttons) {
        SCOPED_TRACE(b.Name);
        const QString before = Printer.OutputFile();
        const QString dir = Folder.filePath(QString(b.Name).section(':', 0, 0) + "/" + b.Print->objectName());
        QDir().mkpath(dir);
        const QString first = dir + QString::fromUtf8("/första.pdf"), second = dir + "/andra.pdf";
        Dialogs.Clear();
        Dialogs.FileDialogsOpened.clear();
        Dialogs.FileNames = {first, second};
        b.Print->Click();
        b.Print->Click();

        EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().toStdString();
        EXPECT_GE(PdfPages(first), 1);
        EXPECT_GE(PdfPages(second), 1);
        EXPECT_EQ(Entries(dir), (QStringList{"andra.pdf", QString::fromUtf8("första.pdf")}));
        // Each save dialog opened on the name used last and asked before
        // replacing a file.
        ASSERT_EQ(Dialogs.FileDialogsOpened.size(), 2u);
        EXPECT_EQ(Dialogs.FileDialogsOpened[0].InitialName, before);
        EXPECT_EQ(Dialogs.FileDialogsOpened[1].InitialName, first);
        for (const auto& opened : Dialogs.FileDialogsOpened) {
            EXPECT_TRUE(opened.Save);
            EXPECT_EQ(opened.Question, OverwriteQuestion::Dialog);
        }

        // "Avbryt": nothing is printed and nothing changes.
        const std::string firstBytes = Bytes(first), secondBytes = Bytes(second);
        b.Print->Click();
        EXPECT_EQ(Dialogs.FileDialogsOpened.size(), 3u);
        EXPECT_EQ(Bytes(first), firstBytes);
        EXPECT_EQ(Bytes(second), secondBytes);
        EXPECT_EQ(Entries(dir).size(), 2u);
        EXPECT_EQ(Printer.OutputFile(), second);
        EXPECT_TRUE(Dialogs.Messages.empty());
    }
}

// The full disk of a small file system of its own, where the test may
// mount one (as the administrator).
TEST_F(PrintToFile, AJobThatFailsOnAFullDiskKeepsTheEarlierFileAndSaysSo) {
    const QString folder = Folder.filePath("liten");
    // Room for the earlier file and one more block of the job.
    const SmallDisk disk(folder, "8k");
    if (!disk.Mounted()) GTEST_SKIP() << "no small tmpfs can be mounted here (" << disk.Error() << ")";
    ExpectEveryFailedJobKeepsTheEarlierFile(folder, "disken är full");
}

// The same break part way, where no file system can be mounted: a file
// size limit stops the job's file at 4 KiB.
TEST_F(PrintToFile, AJobThatFailsPartWayKeepsTheEarlierFileAndSaysSo) {
    const QString folder = Folder.filePath("gräns");
    QDir().mkpath(folder);
    const FileSizeLimit limit(4096);
    ExpectEveryFailedJobKeepsTheEarlierFile(folder, "filen blir för stor");
}

// The rules of the one writer: a link is followed and kept, the mode kept,
// a read-only file refused before the job starts.
TEST_F(PrintToFile, TheJobsFileFollowsTheWritersRules) {
    Button* print = Ctx.Skriva->Button3;
    const QString real = Folder.filePath("riktig.pdf"), link = Folder.filePath("länk.pdf");
    Put(real, EarlierPdf);
    ::chmod(real.toLocal8Bit().constData(), 0640);
    ASSERT_TRUE(QFile::link(real, link));
    Dialogs.FileNames = {link};
    print->Click();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_GE(PdfPages(real), 1);
    struct stat st {};
    ASSERT_EQ(::stat(real.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const QString readOnly = Folder.filePath("skyddad.pdf");
    Put(readOnly, EarlierPdf);
    ::chmod(readOnly.toLocal8Bit().constData(), 0444);
    Dialogs.FileNames = {readOnly};
    print->Click();
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{"Utskriften kunde inte startas. Filen " + readOnly +
                                                     " kunde inte sparas: filen är skrivskyddad."});
    EXPECT_EQ(Bytes(readOnly), EarlierPdf);
    for (const QString& name : Entries(Folder.path())) EXPECT_FALSE(name.startsWith("~")) << name.toStdString();

    // The printer is ready for the next job.
    Dialogs.Clear();
    Dialogs.FileNames = {real};
    print->Click();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_GE(PdfPages(real), 1);
}

// Once the save dialog is up, types name and presses Return as a player
// does; a question the dialog asks then goes to answer. A dialog still up
// afterwards is cancelled.
void TypeIntoTheSaveDialog(const QString& name, std::function<void(QMessageBox&)> answer = nullptr) {
    ActThenCloseWhenDialogUp<QFileDialog>([name, answer](QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        // The question comes up inside the dialog's answer to Return; the
        // look for it ends with the dialog.
        auto question = std::make_shared<std::function<void()>>();
        *question = [answer, question, dialog = QPointer<QFileDialog>(&dialog)] {
            if (!dialog) return;
            if (auto* box = ShownTopLevel<QMessageBox>()) {
                if (answer)
                    answer(*box);
                else
                    ADD_FAILURE() << "asked: " << box->text().toStdString();
                if (box->isVisible()) box->reject();
                return;
            }
            if (dialog->isVisible()) QTimer::singleShot(10, *question);
        };
        QTimer::singleShot(0, *question);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// The real save dialog of a print to a file, through a print button: a
// name typed without ".pdf" gets it, and gets it before the dialog looks
// for an existing file, so that it asks about the file it will write.
TEST(PrintToFileDialog, ANameTypedWithoutItsExtensionGetsPdfBeforeTheDialogAsksAboutIt) {
    std::unique_ptr<SystemModel> model = CreateModel();
    FakeServices fakes;
    QtDialogs dialogs("Kavett Vindra");
    QTemporaryDir folder;
    QtPrinter printer(folder.filePath("utskrift.pdf"));
    PlatformServices services{dialogs, printer, fakes.Clock, fakes.Random, fakes.Work, fakes.Browser};
    AppContext ctx{*model, services};
    CreateAllWindows(ctx);
    const std::unique_ptr<AppContext, void (*)(AppContext*)> windows(&ctx,
                                                                     [](AppContext* c) { DestroyAllWindows(*c); });
    MakeTwoMatchSystem(ctx);
    ctx.Fyllikup->EnableCouponPrinting();
    ctx.Fyllikup->Activate();
    Button* print = ctx.Fyllikup->Skrivknapp;

    TypeIntoTheSaveDialog("kuponger");
    print->Click();
    const QString written = folder.filePath("kuponger.pdf");
    EXPECT_GE(PdfPages(written), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("kuponger")));
    EXPECT_EQ(printer.OutputFile(), written);

    // The same name again: the dialog asks about kuponger.pdf; "Nej"
    // keeps the dialog open and the file as it was.
    const std::string bytes = Bytes(written);
    QString asked;
    TypeIntoTheSaveDialog("kuponger", [&](QMessageBox& box) {
        asked = box.text();
        box.button(QMessageBox::No)->click();
    });
    print->Click();
    EXPECT_TRUE(asked.contains("kuponger.pdf")) << asked.toStdString();
    EXPECT_EQ(Bytes(written), bytes);
    EXPECT_EQ(Entries(folder.path()), QStringList{"kuponger.pdf"});
}

}  // namespace
}  // namespace vindra::test
