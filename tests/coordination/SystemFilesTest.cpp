// "Spara systemet" and "Hämta system" on the real windows, offscreen, with
// scripted dialogs, in a fresh temporary folder: the file a run writes, the
// round trip through the windows, refused files, the dialogs and the
// extension, the overwrite question, failed writes, the whole-system reset
// and the redraw after a load.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "conditions/Gvillkor.h"
#include "conditions/Matchvlk.h"
#include "context/Palette.h"
#include "coordination/EngineResults.h"
#include "coordination/ReductionFlows.h"
#include "coordination/SystemFiles.h"
#include "mainwindow/Huvf.h"
#include "model/FileStore.h"
#include "model/RowEngine.h"
#include "model/SystemFileFixture.h"
#include "model/TextCodec.h"
#include "operator/Retta.h"
#include "printing/Fyllkupong.h"
#include "printing/Skriv.h"
#include "reduction/Poeng.h"
#include "reduction/Reduc.h"
#include "support/TestDoubles.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

const QString Rejected = QString::fromUtf8("Systemet kunde inte läsas in.");
const QString CountDiffers = QString::fromUtf8("Något blev fel. Stäng programmet!");

// Scripted dialogs that can also look at the windows when a message shows.
class WatchingDialogs : public test::ScriptedDialogs {
public:
    std::function<void(const QString&)> OnMessage;
    void Message(const QString& text) override {
        ScriptedDialogs::Message(text);
        if (OnMessage) OnMessage(text);
    }
};

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (auto l : SplitLines(bytes)) lines.emplace_back(l);
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

class SystemFilesTest : public ::testing::Test {
protected:
    std::unique_ptr<SystemModel> Model = CreateModel();
    test::FakeServices Fakes;
    WatchingDialogs Dialogs;
    AppContext Ctx{*Model,
                   PlatformServices{Dialogs, Fakes.Printer, Fakes.Clock, Fakes.Random, Fakes.Work, Fakes.Browser}};
    TVindra* W = nullptr;
    QTemporaryDir Folder;

    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        CreateAllWindows(Ctx);
        W = Ctx.Vindra;
        W->Show();
        Form::ModalHook() = [](Form&) {};
    }
    void TearDown() override {
        Form::ModalHook() = [](Form&) {};
        DestroyAllWindows(Ctx);
    }

    fs::path File(const std::string& name) const { return fs::path(Folder.path().toStdString()) / name; }
    QString PathOf(const std::string& name) const { return QString::fromStdString(PathText(File(name))); }
    void Save(const std::string& name) {
        Dialogs.FileNames.push_back(PathOf(name));
        W->Button8->Click();
    }
    void Load(const std::string& name) {
        Dialogs.FileNames.push_back(PathOf(name));
        W->Button7->Click();
    }
    void Zero() {
        Dialogs.Answers.push_back(Reply::Yes);
        W->Button22->Click();
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    // Everything the file would hold of the system as it stands, as one text.
    std::string Fingerprint() { return WriteSystemFile(*Model, MainWindowControlsToSave(Ctx)); }

    // Two matches, one goal per team, "Konstruera system": one row.
    void SmallRun() {
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
        Mark(1, 1, 1);
        Mark(2, 0, 1);
        Mark(3, 10, 2);
        Mark(4, 2, 3);
        W->Button13->Click();
        ASSERT_EQ(Model->RowCount, 1);
    }
    void Mark(int team, int goal, int letter) { W->S[team][goal][letter]->Press(); }

    // The full system of the format's tests, without rows (so the load does
    // not recompute it), put into the windows: the switches ticked, the
    // tables and the texts.
    test::FullSystem Full() {
        test::FullSystem fx;
        fx.Model->RowCount = 0;
        fx.Controls.CouponCountLabel = "0";
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, fx.Model->MatchCount));
        for (CheckBox* cb : Switches()) {
            cb->setEnabled(true);
            cb->SetChecked(true);
        }
        const SystemFileRead read = ReadSystemFile(fx.File());
        EXPECT_TRUE(read.Accepted) << read.Fault;
        ApplyLoadedSystem(read, *Model);
        for (int i = 1; i <= 4; ++i)
            W->ShowMatchName(i, QString::fromStdString(fx.Controls.MatchNames[static_cast<std::size_t>(i - 1)]));
        W->ESystemnamn->SetText(QString::fromStdString(fx.Controls.SystemName));
        W->ESpeldatum->SetText(QString::fromStdString(fx.Controls.PlayDate));
        W->Labelrader->SetCaption(QString::fromStdString(fx.Controls.RowsLabel));
        return fx;
    }
    std::vector<CheckBox*> Switches() const {
        return {W->CBMvlk, W->CBlagvlk, W->CBMalsk, W->CBADvlk, W->CBSperr, W->CBPoeng, W->CBNr, W->CBMarkering};
    }
};

// The file right after start and after a small run, against the table of
// lines: its length, line ends and the lines each state fixes.
TEST_F(SystemFilesTest, SavedFilesFollowTheTableOfLines) {
    std::map<int, std::string> fixed = {
        {1, "Vindra 3.1"},
        {2, "0"},
        {3, "4"},
        {4, "0"},
        {5, "Match 1"},
        {6, "Match 2"},
        {7, "Match 3"},
        {8, "Match 4"},
        {9, ""},
        {10, ""},
        {11, "1"},
        {12, "1"},
        {13, std::string(InitialRowsLabel)},
        {14, "0"},
        {21, "20"},
        {446, "10"},
        {65239, "2"},
        {65401, "1"},
        {65607, "80"},
        {65609, "40"},
        {65966, "0"},
        {66053, "Ej reducerat"},
        {66054, "0"},
        {66055, "10000000"},
        {66064, "kryssenfinnsej"},
        {66065, "Sist"},
    };
    for (int k = 0; k < SwitchKeyCount; ++k) fixed[66056 + k] = std::string(CheckBoxKeys[k].OffWord);
    auto check = [this](const std::string& name, const std::map<int, std::string>& want) {
        SCOPED_TRACE(name);
        const std::string bytes = Bytes(File(name));
        EXPECT_TRUE(bytes.starts_with("Vindra 3.1\r\n")) << "no byte-order mark";
        EXPECT_TRUE(bytes.ends_with("\r\nSist\r\n"));
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 66065);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 66065);
        const auto lines = Lines(bytes);
        ASSERT_EQ(lines.size(), 66065u);
        for (const auto& [line, text] : want)
            EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], text) << "line " << line;
    };

    Save("start.vdr");
    check("start.vdr", fixed);
    EXPECT_EQ(Model->SystemSaved, 1);

    SmallRun();
    W->ESystemnamn->SetText(QString::fromUtf8("Vårens första"));
    Save("run.vdr");
    auto run = fixed;
    run[3] = "2";
    run[4] = "1";
    run[9] = "V\xE5rens f\xF6rsta";  // Windows-1252
    run[14] = "1";                   // LAntalkuponger
    run[65607] = "40";               // the two-match maxima
    run[65609] = "20";
    run[65966] = "1";              // team 1, goal 1: A
    run[65965 + 11] = "1";         // team 2, goal 0: A
    run[65965 + 22 + 10] = "2";    // team 3, goal F: B
    run[65965 + 33 + 2] = "3";     // team 4, goal 2: C
    run[65613 + 4 * 1 + 1] = "1";  // GoalFrequency of team 1, goal 1
    check("run.vdr", run);
    EXPECT_EQ(Model->SystemSaved, 1);
}

// Save, "0", load gives back every table, switch and text; saving what was
// loaded gives the same bytes.
TEST_F(SystemFilesTest, RoundTripThroughTheWindowsGivesBackTheWholeSystem) {
    const test::FullSystem fx = Full();
    Save("full.vdr");
    const std::string saved = Bytes(File("full.vdr"));
    EXPECT_EQ(saved, fx.File()) << "the windows hand the file what they show";

    Zero();
    ASSERT_EQ(Model->GoalMarks[1][0], NoLetter);
    ASSERT_EQ(Model->RowsReduced, 0);
    Dialogs.Clear();
    Load("full.vdr");
    EXPECT_TRUE(Dialogs.Messages.empty());

    test::ExpectStoredEqual(*fx.Model, *Model);
    EXPECT_EQ(Model->DrawNumber, 4711);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(W->LMatch[i]->Caption().toStdString(), fx.Controls.MatchNames[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(Ctx.Rett->LMatch[2]->Caption(), QString::fromUtf8("Häcken – Åtvidaberg"));
    EXPECT_EQ(Ctx.MatchvillkorF->LV[5][1]->Caption(), QString::fromUtf8("Malmö – Örebro"));
    EXPECT_EQ(W->ESystemnamn->Text(), QString::fromUtf8("Våren"));
    EXPECT_EQ(W->ESpeldatum->Text(), QString::fromUtf8("lördag"));
    EXPECT_EQ(W->EVindranr->Text(), "7");
    EXPECT_EQ(W->EInsats->Text(), "5");
    EXPECT_EQ(W->EMaxmal->Text(), "50");
    EXPECT_EQ(W->EMinmalB->Text(), "2");
    EXPECT_EQ(W->Labelrader->Caption(), "Ram: 1 rader");
    EXPECT_TRUE(W->Labelrader->isHidden());
    for (CheckBox* cb : Switches()) EXPECT_TRUE(cb->Checked()) << cb->objectName().toStdString();
    EXPECT_EQ(W->LNMatchvillkor->Caption(), "1");
    EXPECT_FALSE(W->LNMatchvillkor->isHidden());
    // The distribution and the reduction are shown again.
    EXPECT_EQ(W->K[1][0]->Caption(), QString::number(fx.Model->PublicDistribution[1][0]));
    EXPECT_EQ(W->K[1][0]->Color(), LetterColor(LetterA));
    EXPECT_EQ(Ctx.Reducera->K[6][10]->Caption(), QString::number(fx.Model->PublicDistribution[6][10]));
    EXPECT_EQ(W->LHemtad->Caption(), QString::fromUtf8("Hämtad lördag 4 maj 12:00"));
    EXPECT_TRUE(Ctx.Skriva->CBFolket->isEnabled());
    EXPECT_EQ(Ctx.Reducera->E[6][10]->Text(), "100");
    EXPECT_EQ(Ctx.Reducera->X[2][3]->Caption(), "100");
    EXPECT_EQ(Ctx.Reducera->Edit1->Text(), "3");
    EXPECT_EQ(W->LSystem->Caption(), "3 rader");
    EXPECT_EQ(Model->SystemSaved, 1);

    Save("again.vdr");
    EXPECT_EQ(Bytes(File("again.vdr")), saved);
}

// One table of broken files: each refused with the message, the system on
// screen exactly as before.
TEST_F(SystemFilesTest, ABrokenFileIsRefusedAndChangesNothing) {
    SmallRun();
    W->ShowMatchName(1, "Malmö – Örebro");
    Save("good.vdr");
    const auto good = Lines(Bytes(File("good.vdr")));
    const int last = static_cast<int>(good.size());
    auto set = [](int line, std::string text) { return [=](std::vector<std::string>& l) { l[line - 1] = text; }; };
    const std::pair<const char*, std::function<void(std::vector<std::string>&)>> cases[] = {
        {"wrong version", set(1, "Vindra 5")},
        {"wrong reduction marker", set(66053, "Reducerat")},
        {"wrong end line", set(last, "Slut")},
        {"text in a number line", set(20, "noll")},
        {"early end", [](auto& l) { l.resize(40000); }},
        {"five matches", set(3, "5")},
        {"stake 922", set(12, "922")},
        {"rank letter 5", set(66000, "5")},
    };
    Model->SystemLoading = 1;  // as a load before left it
    const std::string before = Fingerprint();
    const QString oreduc = W->LOreduc->Caption();
    for (const auto& [name, breakIt] : cases) {
        SCOPED_TRACE(name);
        auto lines = good;
        breakIt(lines);
        Put(File("broken.vdr"), Join(lines));
        Dialogs.Clear();
        Load("broken.vdr");
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{Rejected});
        EXPECT_EQ(Fingerprint(), before);
        EXPECT_EQ(Model->RowCount, 1);
        EXPECT_EQ(Model->Rows[1][3], 10);
        EXPECT_EQ(Model->SystemLoading, 0);
        EXPECT_EQ(W->LOreduc->Caption(), oreduc);
        EXPECT_EQ(W->LMatch[1]->Caption(), QString::fromUtf8("Malmö – Örebro"));
        EXPECT_TRUE(W->LMatch[3]->isHidden()) << "still laid out for two matches";
    }
}

// Cuts and replaced lines of a valid file: each loads, or is refused and
// leaves the system as it was.
TEST_F(SystemFilesTest, MutatedFilesLoadOrChangeNothing) {
    const test::FullSystem fx = Full();
    const auto base = Lines(fx.File());
    const std::string junk[] = {"", "x", "-1", "5", "11", "256", "200001", "2147483648", "Sist", "Ej reducerat"};
    std::mt19937 random(17);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 16; ++round) {
        auto lines = base;
        const std::size_t at = 1 + random() % (lines.size() - 1);
        if (random() % 2)
            lines.resize(at);
        else
            lines[at] = junk[random() % std::size(junk)];
        Put(File("m.vdr"), Join(lines));
        const std::string before = Fingerprint();
        Dialogs.Clear();
        Load("m.vdr");
        const bool wasRefused = Dialogs.Messages == std::vector<QString>{Rejected};
        if (wasRefused) {
            ++refused;
            EXPECT_EQ(Fingerprint(), before) << "round " << round;
        } else {
            ++loaded;
            EXPECT_TRUE(Model->MatchCount >= 2 && Model->MatchCount <= 4);
        }
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(SystemFilesTest, OlderVersionsKeepTheDrawNumber) {
    const test::FullSystem fx = Full();
    auto lines = Lines(fx.File());
    Put(File("v31.vdr"), Join(lines));
    lines.erase(lines.begin() + 1);
    for (const char* version : {"Vindra 3", "Vindra 4"}) {
        SCOPED_TRACE(version);
        lines[0] = version;
        Put(File("old.vdr"), Join(lines));
        Model->DrawNumber = 99;
        Load("old.vdr");
        EXPECT_EQ(Model->DrawNumber, 99);
        EXPECT_EQ(Model->MatchCount, 3);
        EXPECT_EQ(Model->GoalMarks[5][10], LetterC);
    }
    Load("v31.vdr");
    EXPECT_EQ(Model->DrawNumber, 4711);
}

// Everything after the last dot of the file's name is its extension.
TEST_F(SystemFilesTest, TheNameTakesTheExtensionVdr) {
    fs::create_directory(File("a.b"));
    const std::pair<std::string, std::string> cases[] = {
        {"system.txt", "system.vdr"}, {"system12.3", "system12.vdr"},   {"system", "system.vdr"},
        {"system.vdr", "system.vdr"}, {"a.b/system", "a.b/system.vdr"}, {"Vårens.system", "Vårens.vdr"},
    };
    for (const auto& [chosen, written] : cases) {
        SCOPED_TRACE(chosen);
        fs::remove(File(written));
        Dialogs.Answers = {Reply::Yes};
        Save(chosen);
        EXPECT_TRUE(fs::exists(File(written)));
        if (chosen != written) {
            EXPECT_FALSE(fs::exists(File(chosen)));
        }
        Dialogs.Clear();
        Load(chosen);  // the load finds the same file by the same rule
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(W->OpenDialog1.FileName, PathOf(written));
    }

    // A long path keeps its whole name: the save cannot write a file the load never finds.
    const fs::path deep = fs::path(std::string(120, 'k')) / std::string(90, 'l');
    fs::create_directories(File(deep.string()));
    const std::string longName = (deep / "system.txt").string();
    Save(longName);
    const std::string longWritten = (deep / "system.vdr").string();
    EXPECT_GT(PathText(File(longWritten)).size(), 200u);
    EXPECT_TRUE(fs::exists(File(longWritten)));
    EXPECT_EQ(W->SaveDialogSpara.FileName, PathOf(longWritten));
    Dialogs.Clear();
    Load(longName);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(SystemFilesTest, AnExistingFileIsReplacedOnlyAfterYes) {
    Put(File("gammal.vdr"), "den gamla filen\r\n");
    Model->SystemSaved = 0;
    for (Reply answer : {Reply::No, Reply::Dismissed}) {
        Dialogs.Clear();
        Dialogs.Answers = {answer};
        Save("gammal.txt");
        EXPECT_EQ(Dialogs.Questions, std::vector<QString>{"Ska systemet gammal.vdr skrivas över?"});
        EXPECT_EQ(Bytes(File("gammal.vdr")), "den gamla filen\r\n");
        EXPECT_EQ(Model->SystemSaved, 0);
        EXPECT_TRUE(W->SaveDialogSpara.FileName.isEmpty());
    }
    Dialogs.Answers = {Reply::Yes};
    Save("gammal.vdr");
    EXPECT_TRUE(Bytes(File("gammal.vdr")).starts_with("Vindra 3.1\r\n"));
    EXPECT_EQ(Model->SystemSaved, 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(File("")), fs::directory_iterator()), 1);
}

// The write breaks off part way (as on a full disk): the old file stays
// whole, the system still counts as unsaved, the player is told which file.
TEST_F(SystemFilesTest, AFailedWriteKeepsTheOldFileAndTheUnsavedState) {
    Put(File("gammal.vdr"), "den gamla filen\r\n");
    Model->SystemSaved = 0;
    Dialogs.Answers = {Reply::Yes};

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Save("gammal.vdr");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(Bytes(File("gammal.vdr")), "den gamla filen\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(File("")), fs::directory_iterator()), 1) << "no temporary file left";
    EXPECT_EQ(Model->SystemSaved, 0);
    EXPECT_TRUE(W->SaveDialogSpara.FileName.isEmpty());
    EXPECT_EQ(Dialogs.Messages,
              std::vector<QString>{"Filen " + PathOf("gammal.vdr") + " kunde inte sparas: filen blir för stor."});
}

// The save follows a link, refuses a read-only file after "Ja" and warns
// once of the characters the file cannot hold.
TEST_F(SystemFilesTest, SavesThroughALinkRefusesAReadOnlyFileAndNamesLostCharacters) {
    SmallRun();
    fs::create_directory(File("moln"));
    Put(File("moln/riktig.vdr"), "gammalt\r\n");
    fs::create_symlink("moln/riktig.vdr", File("lank.vdr"));
    Model->SystemSaved = 0;
    Dialogs.Answers = {Reply::Yes};
    Save("lank.vdr");
    EXPECT_TRUE(fs::is_symlink(File("lank.vdr")));
    EXPECT_EQ(Bytes(File("moln/riktig.vdr")), Fingerprint());
    EXPECT_EQ(Model->SystemSaved, 1);

    Put(File("skyddad.vdr"), "gammalt\r\n");
    fs::permissions(File("skyddad.vdr"), fs::perms(0444));
    Model->SystemSaved = 0;
    Dialogs.Answers = {Reply::Yes};
    Save("skyddad.vdr");
    EXPECT_EQ(Dialogs.Questions.back(), "Ska systemet skyddad.vdr skrivas över?");
    EXPECT_EQ(Dialogs.Messages,
              std::vector<QString>{"Filen " + PathOf("skyddad.vdr") + " kunde inte sparas: filen är skrivskyddad."});
    EXPECT_EQ(Bytes(File("skyddad.vdr")), "gammalt\r\n");
    EXPECT_EQ(Model->SystemSaved, 0);
    EXPECT_EQ(W->SaveDialogSpara.FileName, PathOf("lank.vdr"));

    Dialogs.Messages.clear();
    W->ESystemnamn->SetText("Veckans ł 😀");
    Save("tecken.vdr");
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{"Tecknen ł 😀 kan inte sparas i filen och blir \"?\"."});
    EXPECT_EQ(Lines(Bytes(File("tecken.vdr"))).at(8), "Veckans ? ?");
    EXPECT_EQ(Model->SystemSaved, 1);
    for (const auto& e : fs::recursive_directory_iterator(File("")))
        EXPECT_FALSE(e.path().filename().string().starts_with("~vindra")) << e.path();
}

// A file far too large to be a system, or one that begins as no system
// does, is refused before the rest of it is read, and nothing changes.
TEST_F(SystemFilesTest, AHugeOrWrongFileIsRefusedBeforeItIsRead) {
    SmallRun();
    W->ESystemnamn->SetText("kvar");
    Model->SystemSaved = 0;
    const std::string before = Fingerprint();
    Put(File("stor.vdr"), "Vindra 3.1\r\n");
    fs::resize_file(File("stor.vdr"), 256u << 20);
    Load("stor.vdr");
    Put(File("fel.vdr"), "Vindra 9\r\n" + std::string(100000, '1'));
    Load("fel.vdr");
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>(2, "Systemet kunde inte läsas in."));
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(Model->RowCount, 1);
    EXPECT_EQ(Model->SystemLoading, 0);
    EXPECT_EQ(W->ESystemnamn->Text(), "kvar");
}

// A cancelled dialog, a missing file and an unreadable one change nothing.
TEST_F(SystemFilesTest, CancelledOrMissingFilesChangeNothing) {
    SmallRun();
    W->ESystemnamn->SetText("kvar");
    Model->SystemSaved = 0;
    const std::string before = Fingerprint();

    W->Button8->Click();  // cancelled
    W->Button7->Click();
    EXPECT_TRUE(fs::is_empty(File("")));
    EXPECT_TRUE(Dialogs.Messages.empty());

    Load("saknas.txt");
    fs::create_directory(File("mapp.vdr"));
    Load("mapp");
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<QString>{"Filen " + PathOf("saknas.vdr") + " finns ej.",
                                    QString::fromStdString(CannotReadFileMessage(File("mapp.vdr")))}));
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(Model->RowCount, 1);
    EXPECT_EQ(Model->SystemSaved, 0);
    EXPECT_EQ(W->LOreduc->Caption(), "1 rad");
    EXPECT_TRUE(W->OpenDialog1.FileName.isEmpty());
}

// Each dialog has the system filter and opens on its own last file.
TEST_F(SystemFilesTest, EachDialogRemembersItsOwnLastFile) {
    Save("ett");
    Save("two.vdr");
    Load("ett.vdr");
    Save("tre");
    Load("ett");
    const auto& opened = Dialogs.FileDialogsOpened;
    ASSERT_EQ(opened.size(), 5u);
    const QString none;
    const std::tuple<bool, QString> want[] = {
        {true, none}, {true, PathOf("ett.vdr")}, {false, none}, {true, PathOf("two.vdr")}, {false, PathOf("ett.vdr")}};
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].Save, std::get<0>(want[i])) << i;
        EXPECT_EQ(opened[i].InitialName, std::get<1>(want[i])) << i;
        EXPECT_EQ(opened[i].Filter, "Vavuruzuzevi (*.vdr)");
        if (opened[i].Save) {
            EXPECT_EQ(opened[i].Question, OverwriteQuestion::Caller) << "the program asks itself";
        }
    }
}

// "0" after a full system: every table at its default, the windows as the
// reset leaves them; the match count, the draw number, the fetched flag,
// the play date and Labelrader kept.
TEST_F(SystemFilesTest, ZeroResetsTheWholeSystemAndEveryWindow) {
    const test::FullSystem fx = Full();
    Model->HomeSpreadMax = 7;
    Model->DigitCountForbidden[3][2] = 1;
    Model->PartFileCount = 2;
    Model->SelectedDraw = 3;
    Ctx.Fyllikup->Skrivtomkup->SetValue(Ctx.Fyllikup->Skrivtomkup->Maximum());
    Ctx.Skriva->SEtill->SetValue(Ctx.Skriva->SEtill->Maximum());
    Ctx.Reducera->E[4][4]->SetText("55");
    Ctx.Reducera->Edit1->SetText("77");
    W->ShowLoadedConditionCount(ConditionGroup::Team, 2);
    ShowReducedDistribution(Ctx, Model->ReducedGoalPercent);
    W->Knappreducera->setEnabled(true);

    Zero();

    auto defaults = CreateModel();
    defaults->MatchCount = 3;
    defaults->DistributionFetched = 1;
    defaults->DistributionFetchedAt = fx.Model->DistributionFetchedAt;
    defaults->GoalFrequency = fx.Model->GoalFrequency;  // the next computation rewrites it
    test::ExpectStoredEqual(*defaults, *Model);
    EXPECT_EQ(Model->DrawNumber, 4711);
    EXPECT_EQ(Model->HomeSpreadMax, 10);
    EXPECT_EQ(Model->DigitCountForbidden[3][2], 1);
    EXPECT_EQ(Model->PartFileCount, 0);
    EXPECT_EQ(Model->PartFrom, 1);
    EXPECT_EQ(Model->PartTo, 1);
    EXPECT_EQ(Model->SelectedDraw, 0);
    EXPECT_EQ(Model->CurrentCoupon, 1);
    EXPECT_EQ(Model->GoalPoints[1][0], 0);

    for (CheckBox* cb : Switches()) {
        EXPECT_FALSE(cb->Checked()) << cb->objectName().toStdString();
        EXPECT_FALSE(cb->isEnabled()) << cb->objectName().toStdString();
    }
    for (Label* badge : {W->LNMatchvillkor, W->LNLagvillkor, W->LNMalvillkor, W->LNABCDVillkor}) {
        EXPECT_TRUE(badge->isHidden());
        EXPECT_EQ(badge->Caption(), "0");
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(W->LMatch[i]->Caption(), "Match " + QString::number(i));
    EXPECT_FALSE(W->Knappreducera->isEnabled());
    EXPECT_TRUE(W->ESystemnamn->Text().isEmpty());
    EXPECT_EQ(W->ESpeldatum->Text(), QString::fromUtf8("lördag"));
    EXPECT_EQ(W->Labelrader->Caption(), "Ram: 1 rader");
    const std::pair<Edit*, const char*> edits[] = {{W->EMinmal, "0"},   {W->EMaxmal, "80"}, {W->EMinmalH, "0"},
                                                   {W->EMaxmalH, "40"}, {W->EMinmalB, "0"}, {W->EMaxmalB, "40"},
                                                   {W->EVindranr, "1"}, {W->EInsats, "1"}};
    for (const auto& [edit, text] : edits) EXPECT_EQ(edit->Text(), text) << edit->objectName().toStdString();
    EXPECT_EQ(W->LMSign[2][3]->Color(), colors::Lime);
    EXPECT_EQ(W->SLetter[4][8]->Color(), colors::Lime);
    EXPECT_EQ(W->K[1][0]->Caption(), "0");
    EXPECT_EQ(W->K[1][0]->Color(), palette::MainBackground);
    EXPECT_EQ(W->S[1][0][LetterA]->Brush(), colors::White);
    EXPECT_FALSE(W->L[1][0][LetterA]->isVisible());
    // The other windows' controls.
    EXPECT_EQ(Ctx.Gruppvillkor->LMarkm[3][2]->Color(), colors::White);
    EXPECT_EQ(Ctx.Gruppvillkor->LMM[1][20]->Color(), colors::White);
    EXPECT_EQ(Ctx.Gruppvillkor->LAntalm[2]->Color(), colors::Lime);
    EXPECT_EQ(Ctx.Gruppvillkor->LAntalmalsk[4]->Color(), colors::Lime);
    EXPECT_EQ(Ctx.Reducera->E[4][4]->Text(), "0");
    EXPECT_EQ(Ctx.Reducera->E[6][10]->Text(), "0");
    EXPECT_EQ(Ctx.Reducera->X[2][3]->Caption(), "0");
    EXPECT_EQ(Ctx.Reducera->K[1][0]->Caption(), "0");
    EXPECT_EQ(Ctx.Reducera->LKRader->Caption(), "0");
    EXPECT_EQ(Ctx.Reducera->LAntalRader->Caption(), "0");
    EXPECT_EQ(Ctx.Fyllikup->Skrivfromkup->Value(), 1);
    EXPECT_EQ(Ctx.Fyllikup->Skrivtomkup->Value(), 1);
    EXPECT_EQ(Ctx.Skriva->SEfran->Value(), 1);
    EXPECT_EQ(Ctx.Skriva->SEtill->Value(), 1);
    EXPECT_FALSE(Ctx.Skriva->CBFolket->isEnabled());
    EXPECT_EQ(Ctx.Poengf->Legstautd->Value(), 0);
    EXPECT_EQ(Ctx.Poengf->Hogstautd->Value(), 10000000);
    EXPECT_TRUE(W->LMatch[4]->isHidden()) << "the layout stays for three matches";
}

// Loads of a system with rows: the rows are recomputed, and a recount that
// differs from the saved count is reported once, after the redraw.
TEST_F(SystemFilesTest, LoadRecomputesTheRowsAndChecksTheirCount) {
    SmallRun();
    W->ShowMatchName(1, "Malmö – Örebro");
    Save("run.vdr");
    auto lines = Lines(Bytes(File("run.vdr")));

    struct Case {
        const char* Name;
        const char* SavedCount;
        int Rows;
        bool Message;
    };
    const Case cases[] = {
        {"the count agrees", "1", 1, false},
        {"the count differs", "2", 1, true},
        {"a saved count of 0 is not recomputed", "0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        lines[3] = c.SavedCount;
        Put(File("case.vdr"), Join(lines));
        Zero();
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 4));
        W->KnappMinskaKup->setEnabled(false);
        Dialogs.Clear();
        // What the windows show when the message comes.
        QString titleAtMessage, rowsAtMessage;
        Dialogs.OnMessage = [&](const QString&) {
            titleAtMessage = W->LMatch[1]->Caption();
            rowsAtMessage = W->LOreduc->Caption();
        };
        Load("case.vdr");
        Dialogs.OnMessage = nullptr;
        EXPECT_EQ(Model->MatchCount, 2);
        EXPECT_EQ(Model->RowCount, c.Rows);
        EXPECT_EQ(W->LMatch[1]->Caption(), QString::fromUtf8("Malmö – Örebro"));
        if (c.Message) {
            EXPECT_EQ(Dialogs.Messages, std::vector<QString>{CountDiffers});
            EXPECT_EQ(titleAtMessage, QString::fromUtf8("Malmö – Örebro"));
            EXPECT_EQ(rowsAtMessage, "1 rad");
            EXPECT_EQ(Model->SystemSaved, 0) << "the recount does not give the saved system";
        } else {
            EXPECT_TRUE(Dialogs.Messages.empty());
            EXPECT_EQ(Model->SystemSaved, 1);
        }
        EXPECT_EQ(W->KnappMinskaKup->isEnabled(), c.Rows > 0);
        EXPECT_EQ(W->LOreduc->Caption(), c.Rows > 0 ? "1 rad" : "0 rader");
    }
}

// Each "aktiv" switch saved ticked over a condition of its kind that removes
// rows: after a load that switch alone is on where the row filter reads it,
// so the recount gives the saved rows and no message. The slot conditions
// stand in slot 20, out of their editors' first view, so that only the
// loaded ticks can tick their switches.
TEST_F(SystemFilesTest, EachLoadedSwitchReachesTheRowFilter) {
    struct Case {
        const char* Name;
        CheckBox* TVindra::*Switch;
        bool FilterSwitches::*Filter;
        std::function<void(SystemModel&)> Condition;
    };
    const Case cases[] = {
        {"group", &TVindra::CBMarkering, &FilterSwitches::Group,
         [](SystemModel& m) {  // match 1 a home win
             m.GroupSignMarks[1][1] = 1;
             m.GroupSignCountAllowed[0] = 0;
         }},
        {"match", &TVindra::CBMvlk, &FilterSwitches::Match,
         [](SystemModel& m) {  // match 1 without goals
             m.MatchConditionMatches[20][1] = 1;
             m.MatchConditionActive[20] = 1;
             m.MatchConditionGoalsMax[20] = 0;
             m.MatchConditionGoalsCounts[20][0] = 1;
             m.MatchConditionCount = 1;
         }},
        {"team", &TVindra::CBlagvlk, &FilterSwitches::Team,
         [](SystemModel& m) {  // team 1 without goals
             m.TeamConditionActive[20] = 1;
             m.TeamConditionTeams[20][1] = 1;
             m.TeamConditionGoalsMax[20] = 0;
             m.TeamConditionCounts[20][0] = 1;
             m.TeamConditionCount = 1;
         }},
        {"goal", &TVindra::CBMalsk, &FilterSwitches::Goal,
         [](SystemModel& m) {  // team 1 not at one goal
             m.GoalConditionActive[20] = 1;
             m.GoalConditionMarks[20][1][1] = 1;
             m.GoalConditionCounts[20][1] = 1;
             m.GoalConditionCount = 1;
         }},
        {"letter group", &TVindra::CBADvlk, &FilterSwitches::Letter,
         [](SystemModel& m) {  // team 1 not on its B
             m.LetterConditionMarks[20][1][LetterB] = 1;
             m.LetterConditionCounts[20][1] = 1;
             m.LetterConditionActive[20] = 1;
             m.LetterConditionCount = 1;
         }},
        {"result", &TVindra::CBSperr, &FilterSwitches::Result,
         [](SystemModel& m) {  // at least one 0 - 0
             m.AnyMatchResultMarks[1][ResultCodeOf(0, 0)] = 1;
             m.AnyMatchResultCounts[1][0] = 1;
         }},
        {"goal digits", &TVindra::CBNr, &FilterSwitches::Digit,
         [](SystemModel& m) { m.DigitPatterns[entriss] = PatternMustOccur; }},
        // Last: "0" keeps the distribution's fetched flag.
        {"payout", &TVindra::CBPoeng, &FilterSwitches::Payout,
         [](SystemModel& m) {  // at most two of the goals the public favours
             m.DistributionFetched = 1;
             for (int t = 1; t <= 4; ++t) {
                 m.PublicDistribution[t][0] = 60;
                 m.PublicDistribution[t][1] = 40;
             }
             m.PayoutMin = 10;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Zero();
        // Two matches, goals 0 (A) and 1 (B) for every team: 16 rows.
        ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
        for (int t = 1; t <= 4; ++t) {
            Mark(t, 0, LetterA);
            Mark(t, 1, LetterB);
        }
        c.Condition(*Model);
        CheckBox* cb = W->*c.Switch;
        cb->setEnabled(true);
        cb->SetChecked(true);
        W->Button13->Click();
        const int saved = Model->RowCount;
        ASSERT_GT(saved, 0);
        ASSERT_LT(saved, 16) << "the condition removes rows";
        const std::string file = std::string("aktiv ") + c.Name + ".vdr";
        Save(file);

        Zero();
        Dialogs.Clear();
        Load(file);
        FilterSwitches only;
        only.*c.Filter = true;
        EXPECT_TRUE(Model->Switches == only);
        EXPECT_TRUE(cb->Checked());
        EXPECT_EQ(Model->RowCount, saved);
        EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().toStdString();
    }
}

// A saved reduction is again the current row set after the recount, its
// count in LAntalkuponger and in the reduction window's target.
TEST_F(SystemFilesTest, ASavedReductionStaysTheCurrentRowSet) {
    ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 2));
    for (int t = 1; t <= 4; ++t) {
        Mark(t, 0, 1);
        Mark(t, 1, 2);
    }
    W->Button13->Click();
    ASSERT_EQ(Model->RowCount, 16);
    Ctx.Reducera->RBRakreduc->SetChecked(true);
    Ctx.Reducera->Edit1->SetText("3");
    Fakes.Random.Draws = {4, 9, 1};
    Ctx.Reducera->Button2->Click();
    ASSERT_EQ(Model->RowsReduced, 1);
    ASSERT_EQ(Model->ReducedRowCount, 3);
    const Row kept[] = {Model->ReducedRows[1], Model->ReducedRows[2], Model->ReducedRows[3]};
    Save("reducerat.vdr");

    Zero();
    Dialogs.Clear();
    Load("reducerat.vdr");
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Model->RowCount, 16);
    EXPECT_EQ(Model->RowsReduced, 1);
    EXPECT_EQ(Model->ReducedRowCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Model->ReducedRows[i + 1], kept[i]);
    EXPECT_EQ(W->LAntalkuponger->Caption(), "3");
    EXPECT_EQ(W->LSystem->Caption(), "3 rader");
    EXPECT_EQ(W->LOreduc->Caption(), "16 rader");
    EXPECT_EQ(Ctx.Reducera->Edit1->Text(), "3");
    EXPECT_EQ(Model->ReductionTarget, 3);
    EXPECT_TRUE(W->KnappMinskaKup->isEnabled());
    EXPECT_EQ(Model->SystemSaved, 1);
}

// A three-match file opened with four matches on screen is switched to three
// before its names are shown: the switch's "Match 1" titles do not stay.
TEST_F(SystemFilesTest, AThreeMatchFileIsSwitchedBeforeItsNamesAreShown) {
    const test::FullSystem fx = Full();
    Save("tre.vdr");
    Zero();
    ShowMatchCountSwitch(Ctx, SetMatchCount(*Model, 4));
    ASSERT_FALSE(W->LMatch[4]->isHidden());
    Load("tre.vdr");
    EXPECT_EQ(Model->MatchCount, 3);
    EXPECT_TRUE(W->LMatch[4]->isHidden());
    EXPECT_FALSE(W->LMatch[3]->isHidden());
    EXPECT_EQ(W->LMatch[3]->Caption(), QString::fromUtf8("Gefle – Djurgården"));
    EXPECT_EQ(Ctx.Gruppvillkor->LMarkm[4][2]->isHidden(), true);
    EXPECT_EQ(W->EMaxmal->Text(), "50") << "the loaded limits, not the switch's maxima";
}

// Without a fetched distribution the refresh still paints every goal cell
// in its goal's letter colour, the cells of unmarked goals plain.
TEST_F(SystemFilesTest, AfterALoadEveryGoalCellHasItsLettersColour) {
    SmallRun();
    Mark(1, 4, 4);
    ASSERT_EQ(Model->DistributionFetched, 0);
    Save("marks.vdr");
    Zero();
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) ASSERT_EQ(W->K[t][g]->Color(), palette::MainBackground) << t << " " << g;
    Dialogs.Clear();
    Load("marks.vdr");
    ASSERT_TRUE(Dialogs.Messages.empty());
    ASSERT_EQ(Model->GoalMarks[1][4], LetterD);

    int marked = 0;
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            const int letter = Model->GoalMarks[t][g];
            marked += letter != NoLetter;
            EXPECT_EQ(W->K[t][g]->Color(), letter == NoLetter ? palette::MainBackground : LetterColor(letter))
                << t << " " << g;
        }
    EXPECT_EQ(marked, 5);
}

}  // namespace
}  // namespace vindra
