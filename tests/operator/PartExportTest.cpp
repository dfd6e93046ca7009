// "Delsystem": the range proposed on activation, the own-rows file of a
// range, the extension and overwrite rules, and the list of saved files.
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "mainwindow/MainWindowFixture.h"
#include "model/FileStore.h"
#include "operator/Delsyst.h"
#include "support/Patience.h"
#include "support/Pictures.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

const std::string Header = "Vindra,Vindranummer=10,Insats=921\r\n";

Row MakeRow(std::initializer_list<int> goals) {
    Row r{};
    int t = 1;
    for (int g : goals) r[t++] = static_cast<Byte>(g);
    return r;
}

class PartExportTest : public test::MainWindowTest {
protected:
    QTemporaryDir Folder;
    TDelsystem* D = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(Model->MatchCount, 4);
        Model->GameNumber = 10;
        Model->Stake = 921;
        SetRows(900);
        D = Ctx.Delsystem;
        Open();
    }

    // count computed rows; row 5 ends F-F.
    void SetRows(int count) {
        for (int r = 1; r <= count; ++r) Model->Rows[r] = MakeRow({r % 11, 0, 0, 0, 0, 0, 0, 0});
        Model->Rows[5] = MakeRow({1, 1, 0, 10, 2, 0, 10, 10});
        Model->RowCount = count;
        Model->RowsComputed = 1;
    }
    // "Delsystem" on the main window, coming from it.
    void Open() {
        W->Show();
        Btn("Knappdelsystem")->Click();
    }
    std::string PathOf(const std::string& name) const { return Folder.path().toStdString() + "/" + name; }
    // The range typed into the edits, "Egna rader" clicked and file chosen
    // in the save dialog (none: cancelled).
    void Save(const QString& from, const QString& to, const std::string& file = {}) {
        // The focus moves from edit to edit and on to the button only in the
        // active window.
        ASSERT_TRUE(vindra::test::WaitUntilActive(*D));
        for (auto [edit, text] : {std::pair{D->SE1, from}, std::pair{D->SE2, to}}) {
            edit->LineEdit()->setFocus();
            edit->LineEdit()->clear();
            QTest::keyClicks(edit->LineEdit(), text);
        }
        if (!file.empty()) Dialogs.FileNames.push_back(QString::fromStdString(PathOf(file)));
        D->Button3->Click();
    }
    std::optional<std::string> Read(const std::string& name) const { return ReadWholeFile(PathOf(name)); }
    // Line n of the list as shown, empty when hidden.
    QString ListLine(int n) const {
        if (D->LN[n]->isHidden()) return {};
        return D->LFR[n]->Caption() + D->L[n]->Caption() + D->LT[n]->Caption() + " " + D->LN[n]->Caption();
    }
};

TEST_F(PartExportTest, ActivationProposesEveryCurrentRowAndTheEditsStayInside) {
    EXPECT_EQ(D->SE1->Value(), 1);
    EXPECT_EQ(D->SE2->Value(), 900);
    EXPECT_EQ(D->SE2->Maximum(), 900);

    // A reduction to 300: coming back proposes 1 to 300, and neither edit
    // keeps a value above it.
    Model->ReducedRowCount = 300;
    Model->RowsReduced = 1;
    Open();
    EXPECT_EQ(D->SE2->Value(), 300);
    Save("450", "900");  // cancelled: nothing is written
    EXPECT_EQ(D->SE1->Value(), 300);
    EXPECT_EQ(D->SE2->Value(), 300);
    D->SE2->StepUp();
    EXPECT_EQ(D->SE2->Value(), 300);
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(Model->PartFileCount, 0);
    EXPECT_TRUE(fs::is_empty(Folder.path().toStdString()));
}

TEST_F(PartExportTest, TheFileHoldsTheHeaderAndTheRangeOfTheCurrentRows) {
    const struct {
        const char* Name;
        bool Reduced;
        QString From, To;
        std::string Rows;
    } cases[] = {
        {"rows 5 to 5", false, "5", "5", "E,1-1,0-F,2-0,F-F\r\n"},
        {"rows 7 to 3: the header alone", false, "7", "3", ""},
        {"reduced rows 2 to 3", true, "2", "3", "E,F-0,F-1,F-2,F-3\r\nE,0-F,1-F,2-F,3-F\r\n"},
    };
    Model->ReducedRows[2] = MakeRow({10, 0, 10, 1, 10, 2, 10, 3});
    Model->ReducedRows[3] = MakeRow({0, 10, 1, 10, 2, 10, 3, 10});
    Model->ReducedRowCount = 3;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Model->RowsReduced = c.Reduced ? 1 : 0;
        Open();
        const std::string file = "del" + std::to_string(++n) + ".txt";
        Save(c.From, c.To, file);
        EXPECT_EQ(Read(file), std::optional<std::string>(Header + c.Rows));
        EXPECT_EQ(ListLine(n), c.From + "_" + c.To + " " + QString::fromStdString(file));
        if (n == 2) {
            EXPECT_TRUE(D->grab().save(test::PicturePath("Delsystem.png")));
        }
        W->Show();  // away, so that the next Open activates the window again
    }
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(PartExportTest, TheNameEndsInTxtAndAnExistingFileIsReplacedOnlyAfterYes) {
    Save("1", "2", "del.csv");
    EXPECT_FALSE(fs::exists(PathOf("del.csv")));
    const std::string twoRows = Header + "E,1-0,0-0,0-0,0-0\r\nE,2-0,0-0,0-0,0-0\r\n";
    EXPECT_EQ(Read("del.txt"), std::optional<std::string>(twoRows));
    EXPECT_EQ(ListLine(1), "1_2 del.txt");

    Dialogs.Answers = {Reply::No};
    Save("5", "5", "del.csv");
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    EXPECT_EQ(Dialogs.Questions[0], "Ska filen del.txt skrivas över?");
    EXPECT_EQ(Read("del.txt"), std::optional<std::string>(twoRows));
    EXPECT_EQ(ListLine(2), "");
    EXPECT_EQ(Model->PartFileCount, 1);

    Dialogs.Answers = {Reply::Yes};
    Save("5", "5", "del.txt");
    EXPECT_EQ(Read("del.txt"), std::optional<std::string>(Header + "E,1-1,0-F,2-0,F-F\r\n"));
    EXPECT_EQ(ListLine(2), "5_5 del.txt");
    EXPECT_EQ(Model->PartFileCount, 2);
}

TEST_F(PartExportTest, TheListHoldsTenFilesAndEmptiesWhenTheRowsChange) {
    for (int n = 1; n <= 11; ++n) Save(QString::number(n), QString::number(n), "del" + std::to_string(n) + ".txt");
    EXPECT_EQ(Model->PartFileCount, 11);
    EXPECT_TRUE(fs::exists(PathOf("del11.txt"))) << "the eleventh file is written";
    EXPECT_EQ(ListLine(10), "10_10 del10.txt");
    EXPECT_EQ(ListLine(1), "1_1 del1.txt");

    // A change of the system discards the rows and empties the list.
    Mark(1, 0, 1);
    EXPECT_EQ(Model->PartFileCount, 0);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(ListLine(n), "") << n;

    SetRows(900);
    Open();
    Save("5", "5", "ny.txt");
    EXPECT_EQ(ListLine(1), "5_5 ny.txt");
    EXPECT_EQ(ListLine(2), "");
}

TEST_F(PartExportTest, AFileThatCannotBeWrittenChangesNothing) {
    Save("1", "2", "saknad/del.txt");
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0],
              QString::fromStdString("Filen " + PathOf("saknad/del.txt") + " kunde inte sparas: mappen finns inte."));
    EXPECT_EQ(Model->PartFileCount, 0);
    EXPECT_EQ(ListLine(1), "");
}

}  // namespace
}  // namespace vindra
