// "Lämna in systemet till Spelbolaget" against the fake operator server: the
// row count and range on activation, the checks that stop a hand-in before
// anything is sent, the POST with its body and headers, the click-tracking
// address and the payment page opened in the browser, every payment address
// a reply may hold either opened or said, a payment page that cannot be
// opened (also through the real browser over an opener that fails), a
// failed POST, a POST whose answer was lost, and one wager per click. Also
// the help window's button to the rights help.
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coordination/EngineResults.h"
#include "mainwindow/VersionNotice.h"
#include "model/FileStore.h"
#include "model/RowEngine.h"
#include "operator/Admin.h"
#include "operator/InfoOperator.h"
#include "operator/Lemnarin.h"
#include "operator/OperatorWindowsFixture.h"
#include "platform/Application.h"
#include "platform/HttpClient.h"
#include "platform/QtBrowser.h"
#include "support/RecordingOpener.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;
using test::FakeOperatorServer;
using test::FakeResponse;
using test::RecordedRequest;
using test::RecordingBrowser;
using test::WagerReplyJson;

QString U(const char* s) { return QString::fromUtf8(s); }

// Texts one a line, so that a failure shows them readably.
std::string Lines(const std::vector<QString>& texts) {
    std::string out;
    for (const QString& t : texts) out += t.toStdString() + "\n";
    return out;
}

const QString WrongRange = U("Fel inmatning på vilka rader som ska lämnas in.");
const QString FolderNotWritable = U("Programmet måste köras med admin.rättigheter. Se Om inlämningen i huvudsidan.");
const QString NoDraw = U("Hämta först kupongen så att programmet vet vilken omgång det gäller.");
const QString BodyNotWritable = U("Klicka på knappen Viktigt");
const QString NothingHandedIn = U("Senast inlämnade rader är från 0 till 0");
const QString PaymentPageNotOpened =
    U("Raderna är inlämnade, men betalningssidan kunde inte öppnas i webbläsaren. Öppna adressen nedan i "
      "webbläsaren och betala där:");
const QString ReplyLost =
    U("Svaret från Spelbolaget kom inte fram. Spelet kan ha lämnats in: kontrollera det "
      "hos Spelbolaget innan du lämnar in igen.");

// The body of rows 1..2 below for draw 12345, game 3, stake 2.
const std::string TwoRowBody =
    "{\r\n"
    "  \"drawNumber\": 12345,\r\n"
    "  \"vindraNumber\": 3,\r\n"
    "  \"betRowAmount\": 2,\r\n"
    "  \"system\": \"single\",\r\n"
    "  \"items\": [\r\n"
    "   \"1-0,F-3\",\r\n"
    "   \"0-0,2-1\"\r\n"
    "],\r\n"
    "  \"client\": \"Kavett Vindra 9\",\r\n"
    "  \"retailer\": \"Kavett\"\r\n"
    "}\r\n";

class HandInTest : public test::OperatorWindowsTest {
protected:
    TLemnain* H = nullptr;

    void SetUp() override {
        OperatorWindowsTest::SetUp();
        SetErrorDialogs(&Dialogs);  // the error box of an escaped failure
        // Draw 12345 of game 3 with two matches, chosen from the programme.
        Fetch();
        ClickOn("LNr1");
        ASSERT_EQ(Model->DrawNumber, 12345);
        ASSERT_EQ(Model->MatchCount, 2);
        Model->Stake = 2;
        SetRows(500);
        Server->ClearRequests();
        Dialogs.Clear();
        H = Ctx.Lemnain;
        Open();
    }
    void TearDown() override {
        SetErrorDialogs(nullptr);
        OperatorWindowsTest::TearDown();
    }

    // count computed rows: 1-0,F-3 and 0-0,2-1 first, then any.
    void SetRows(int count) {
        Model->Rows[1] = Row{};
        Model->Rows[1][1] = 1;
        Model->Rows[1][3] = 10;
        Model->Rows[1][4] = 3;
        Model->Rows[2] = Row{};
        Model->Rows[2][3] = 2;
        Model->Rows[2][4] = 1;
        for (int r = 3; r <= count; ++r) {
            Model->Rows[r] = Row{};
            Model->Rows[r][1] = static_cast<Byte>(r % 11);
        }
        Model->RowCount = count;
        Model->RowsComputed = 1;
        ShowRowCountTexts(Ctx, RowCounts(*Model));
    }
    // "Lämna in till Spelbolaget" on the main window, coming from it.
    void Open() {
        W->Show();
        Btn("Button18")->Click();
    }
    // The range typed as the player types it.
    void Type(const QString& from, const QString& to) {
        for (auto [edit, text] : {std::pair{H->EditFran, from}, std::pair{H->EditTom, to}}) {
            edit->clear();
            QTest::keyClicks(edit, text);
        }
    }
    void HandIn(const QString& from, const QString& to) {
        Type(from, to);
        QTest::mouseClick(H->Button1, Qt::LeftButton);
    }
    fs::path InFolder(const char* name) const { return fs::path(FolderText()) / name; }
    std::vector<RecordedRequest> Wagers() const {
        std::vector<RecordedRequest> posted;
        for (const RecordedRequest& r : Server->Requests())
            if (r.Path == FakeOperatorServer::WagerPath) posted.push_back(r);
        return posted;
    }
    void ServeWager(int status, const std::string& body) {
        FakeResponse r;
        r.Status = status;
        r.Body = body;
        Server->Serve("POST", FakeOperatorServer::WagerPath, r, true);
    }
    // One hand-in of rows from..to answered with reply, from a window that has
    // handed nothing in and a browser and dialogs that have seen nothing; the
    // wager is posted once.
    void HandInAnsweredWith(const std::string& reply, const QString& from, const QString& to) {
        ServeWager(200, reply);
        Fakes.Browser.Visits.clear();
        Dialogs.Clear();
        Model->HandedIn = 0;
        H->Label7->SetCaption(NothingHandedIn);
        HandIn(from, to);
        EXPECT_EQ(Wagers().size(), 1u);
        Server->ClearRequests();
    }
    // The addresses opened, each after "shown " or "hidden ".
    std::string Visits() const {
        std::vector<QString> v;
        for (const RecordingBrowser::Visit& visit : Fakes.Browser.Visits)
            v.push_back((visit.Window == BrowserWindow::Shown ? "shown " : "hidden ") + visit.Url);
        return Lines(v);
    }
    // The click-tracking address of the settings: one on the fake server.
    std::string ClickAddress() const { return Server->Url(FakeOperatorServer::ClickPath); }

    // A program folder the program cannot write into: a read-only folder,
    // or, where that does not hold (as for root), a folder path under a
    // plain file.
    std::string UnwritableFolder() {
        const fs::path dir = fs::path(FolderText()) / "skrivskyddad";
        fs::create_directory(dir);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        if (!WriteFileReplacing(dir / "prov.txt", "x")) return PathText(dir) + "/";
        fs::remove(dir / "prov.txt");
        std::ofstream(InFolder("fil")) << "x";
        return PathText(InFolder("fil")) + "/";
    }
};

TEST_F(HandInTest, ActivationShowsTheCurrentRowsAndProposesAllOfThem) {
    EXPECT_EQ(H->LabelNRader->Caption(), "System: 500 rader.");
    EXPECT_EQ(H->EditFran->Text(), "1");
    EXPECT_EQ(H->EditTom->Text(), "500");

    // Only digits can be typed; coming back proposes the whole range again.
    Type("1x2", "3-4");
    EXPECT_EQ(H->EditFran->Text(), "12");
    EXPECT_EQ(H->EditTom->Text(), "34");
    Open();
    EXPECT_EQ(H->EditFran->Text(), "1");
    EXPECT_EQ(H->EditTom->Text(), "500");

    // 900 computed rows reduced to 300.
    SetRows(900);
    Model->ReducedRowCount = 300;
    Model->RowsReduced = 1;
    ShowRowCountTexts(Ctx, RowCounts(*Model));
    Open();
    EXPECT_EQ(H->LabelNRader->Caption(), U("System: 300 rader. Reducerat från 900 rader"));
    EXPECT_EQ(H->EditFran->Text(), "1");
    EXPECT_EQ(H->EditTom->Text(), "300");
}

TEST_F(HandInTest, ChecksStopTheHandInBeforeAnythingIsSent) {
    const std::string folder = FolderText();
    struct Case {
        const char* Name;
        QString From, To;
        std::function<void()> Change;
        std::vector<QString> Messages;
    };
    const Case cases[] = {
        {"rows 0 to 10", "0", "10", {}, {WrongRange}},
        {"rows 10 to 5", "10", "5", {}, {WrongRange}},
        {"rows 1 to 501 of 500", "1", "501", {}, {WrongRange}},
        {"an empty edit does nothing", "", "10", {}, {}},
        {"no draw list fetched", "1", "2", [&] { Model->DistributionFetched = 0; }, {NoDraw}},
        {"no draw chosen", "1", "2", [&] { Model->DrawNumber = 0; }, {NoDraw}},
        {"a program folder that cannot be written to",
         "1",
         "2",
         [&] { Model->ProgramFolder = UnwritableFolder(); },
         {FolderNotWritable, BodyNotWritable}},
        {"no betting host in the settings",
         "1",
         "2",
         [&] { UseServer(*Server, "BettingApiHost"); },
         {U("Inställningen BettingApiHost saknas i vindra.ini.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        if (c.Change) c.Change();

        HandIn(c.From, c.To);

        EXPECT_EQ(Lines(Dialogs.Messages), Lines(c.Messages));
        EXPECT_TRUE(Server->Requests().empty());
        EXPECT_TRUE(Fakes.Browser.Visits.empty());
        EXPECT_EQ(Model->HandedIn, 0);
        EXPECT_EQ(H->Label7->Caption(), NothingHandedIn);
        EXPECT_FALSE(fs::exists(InFolder("test.txt")));
        EXPECT_FALSE(Fakes.Work.Busy());

        Model->DistributionFetched = 1;
        Model->DrawNumber = 12345;
        UseServer(*Server);
    }
    fs::permissions(fs::path(folder) / "skrivskyddad", fs::perms::owner_all, fs::perm_options::replace);
}

TEST_F(HandInTest, TheRowsArePostedAndThePaymentPageOpensAfterTheClickCount) {
    HandIn("1", "2");

    EXPECT_TRUE(Dialogs.Messages.empty());
    // The program itself fetches nothing but the wager's answer.
    EXPECT_EQ(Server->Paths(), (std::vector<std::string>{FakeOperatorServer::WagerPath}));
    const auto posted = Wagers();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Method, "POST");
    EXPECT_EQ(posted[0].Query, std::string("accesskey=") + FakeOperatorServer::AccessKey);
    EXPECT_EQ(posted[0].Body, TwoRowBody);
    EXPECT_EQ(posted[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(posted[0].Header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");

    // The browser counts the click, then shows the page to pay at.
    EXPECT_EQ(Visits(), "hidden " + ClickAddress() + "\nshown " + test::WagerPaymentAddress + "\n");
    EXPECT_EQ(Model->HandedIn, 1);
    EXPECT_EQ(H->Label7->Caption(), U("Senast inlämnade rader är från 1 till 2"));
    EXPECT_FALSE(fs::exists(InFolder("test.txt")));
    EXPECT_EQ(ReadWholeFile(InFolder("dummy.txt")), std::optional<std::string>("R finns\r\n"));
    EXPECT_FALSE(Fakes.Work.Busy());

    EXPECT_TRUE(H->grab().save(PictureFolder() + "/Lemnain.png"));
}

// Without a page to pay at, the click-tracking address is not opened either:
// the browser shows nothing, and there is nothing to say.
TEST_F(HandInTest, AReplyWithoutAnAddressOpensNothingAndStillCounts) {
    const struct {
        const char* Name;
        std::string Reply;
    } cases[] = {
        {"no address", R"({"wager":{"status":"registered"}})"},
        {"JSON-escaped slashes", WagerReplyJson("https:\\/\\/betala.spelbolaget.example\\/kassa", "")},
        {"plain http", WagerReplyJson("http://betala.spelbolaget.example/kassa", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HandInAnsweredWith(c.Reply, "2", "2");
        EXPECT_EQ(Visits(), "");
        EXPECT_EQ(Model->HandedIn, 1);
        EXPECT_EQ(H->Label7->Caption(), U("Senast inlämnade rader är från 2 till 2"));
        EXPECT_TRUE(Dialogs.Messages.empty());
    }
}

// Whatever the reply's payment address holds, the player either gets the
// page, after the click count, as an address the browser takes, or is told,
// with the address as the reply writes it, and nothing is opened.
TEST_F(HandInTest, EveryPaymentAddressOfAReplyIsOpenedOrSaid) {
    // 196 characters before the quote, 346 bytes in UTF-8.
    std::string swedish = "https://betala.spelbolaget.example/kassa?namn=", swedishOpened = swedish;
    for (int i = 0; i < 50; ++i) {
        swedish += "åäö";
        swedishOpened += "%C3%A5%C3%A4%C3%B6";
    }
    const struct {
        const char* Name;
        const char* Address;  // as the reply writes it
        const char* Opened;   // what the browser is given; nullptr: said
    } cases[] = {
        {"a plain address", test::WagerPaymentAddress, test::WagerPaymentAddress},
        {"a host in letters outside ASCII", "https://betala.spelbolagét.example/kassa?kvitto=1",
         "https://betala.xn--spelbolagt-j7a.example/kassa?kvitto=1"},
        {"an IPv6 host with a port", "https://[::1]:8443/kassa?kvitto=1", "https://[::1]:8443/kassa?kvitto=1"},
        {"an underscore in the host", "https://betala_kassa.spelbolaget.example/kassa",
         "https://betala_kassa.spelbolaget.example/kassa"},
        {"a blank in the path", "https://betala.spelbolaget.example/ka ssa?namn=Åsa",
         "https://betala.spelbolaget.example/ka%20ssa?namn=%C3%85sa"},
        {"letters outside ASCII past the 300th byte", swedish.c_str(), swedishOpened.c_str()},
        {"a user part before the host", "https://betala.spelbolaget.example@annan.example/kassa", nullptr},
        {"a user part in letters outside ASCII", "https://bétala.example@annan.example/kassa", nullptr},
        {"a blank in the host", "https://betala spelbolaget.example/kassa", nullptr},
        {"a tab in the path", "https://betala.spelbolaget.example/\tkassa", nullptr},
        {"no host", "https:///kassa", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HandInAnsweredWith(WagerReplyJson(c.Address), "1", "2");
        if (c.Opened) {
            EXPECT_EQ(Visits(), "hidden " + ClickAddress() + "\nshown " + c.Opened + "\n");
            EXPECT_TRUE(Browser::CanOpen(QString::fromUtf8(c.Opened)));
            EXPECT_TRUE(Dialogs.Messages.empty());
        } else {
            EXPECT_EQ(Visits(), "");
            EXPECT_EQ(Lines(Dialogs.Messages), Lines({PaymentPageNotOpened + "\n" + U(c.Address)}));
        }
        EXPECT_EQ(Model->HandedIn, 1);
        EXPECT_EQ(H->Label7->Caption(), U("Senast inlämnade rader är från 1 till 2"));
    }
}

// A payment address that the browser is not given opens nothing, not even
// the click count; one that the browser refuses, or reports later that it
// failed to open, is tried after the click count. Either way the player is
// told, with the address to open by hand, and the hand-in counts: the
// operator holds the wager.
TEST_F(HandInTest, APaymentPageThatCannotBeOpenedIsSaidWithItsAddress) {
    const std::string opened = "hidden " + ClickAddress() + "\nshown ";
    const struct {
        const char* Name;
        std::string Address;
        bool BrowserOpens;
        bool FailsLater;
        std::string Visits;  // as Visits() gives them
    } cases[] = {
        {"braces in the query", "https://betala.spelbolaget.example/kassa?id={42}", true, false, ""},
        {"a bar", "https://betala.spelbolaget.example/kassa?a|b", true, false, ""},
        {"a broken escape", "https://betala.spelbolaget.example/kassa?id=%zz", true, false, ""},
        {"a port out of range", "https://betala.spelbolaget.example:99999/kassa", true, false, ""},
        {"a browser that refuses it", test::WagerPaymentAddress, false, false,
         opened + test::WagerPaymentAddress + "\n"},
        {"a browser that fails to open it later", test::WagerPaymentAddress, true, true,
         opened + test::WagerPaymentAddress + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Fakes.Browser.Opens = c.BrowserOpens;
        HandInAnsweredWith(WagerReplyJson(c.Address), "1", "2");
        EXPECT_EQ(Visits(), c.Visits);
        if (c.FailsLater) {
            // Counted before the browser is heard from.
            EXPECT_TRUE(Dialogs.Messages.empty());
            EXPECT_EQ(Model->HandedIn, 1);
            ASSERT_TRUE(Fakes.Browser.Visits.back().OnFailure);
            Fakes.Browser.Visits.back().OnFailure();
        }
        const QString address = QString::fromStdString(c.Address);
        EXPECT_EQ(Lines(Dialogs.Messages), Lines({PaymentPageNotOpened + "\n" + address}));
        EXPECT_EQ(Lines(Dialogs.SelectableTexts), Lines({address}));
        EXPECT_EQ(Model->HandedIn, 1);
        EXPECT_EQ(H->Label7->Caption(), U("Senast inlämnade rader är från 1 till 2"));
        EXPECT_FALSE(fs::exists(InFolder("test.txt")));
        EXPECT_FALSE(Fakes.Work.Busy());
    }
    Fakes.Browser.Opens = true;
}

// Through the real browser over an opener that exits with a failure, as
// xdg-open does without a browser: the hand-in counts at once, the page opens
// after the click count's opener has ended, and its failure is said with the
// address once the opener has exited.
TEST_F(HandInTest, APaymentPageTheOpenerFailsToOpenIsSaidOnceTheOpenerHasExited) {
    test::RecordingOpener opener;
    opener.ExitWith("3");
    opener.HoldWhenAddressHolds("kassa");
    QtBrowser browser(std::chrono::minutes(30));
    Fakes.Browser.Through = &browser;
    const QString page = QString::fromUtf8(test::WagerPaymentAddress);
    const QString click = QString::fromStdString(ClickAddress());

    HandIn("1", "2");

    EXPECT_EQ(Model->HandedIn, 1);
    EXPECT_EQ(H->Label7->Caption(), U("Senast inlämnade rader är från 1 till 2"));
    EXPECT_FALSE(fs::exists(InFolder("test.txt")));
    EXPECT_FALSE(Fakes.Work.Busy());
    ASSERT_TRUE(opener.WaitForEvents(3));
    EXPECT_TRUE(Dialogs.Messages.empty()) << "the page's opener still runs";

    opener.Release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialogs.Messages.empty(); }, test::PatientMs));
    EXPECT_EQ(Lines(Dialogs.Messages), Lines({PaymentPageNotOpened + "\n" + page}));
    EXPECT_EQ(Lines(Dialogs.SelectableTexts), Lines({page}));
    EXPECT_EQ(opener.Events().join('\n').toStdString(),
              QStringList({"start " + click, "end " + click, "start " + page, "end " + page}).join('\n').toStdString());
    Fakes.Browser.Through = nullptr;
}

TEST_F(HandInTest, AFailedPostReachesTheErrorBoxAndCountsNothing) {
    const struct {
        const char* Name;
        std::function<void()> Break;
    } cases[] = {
        {"HTTP 500", [&] { ServeWager(500, "Internt fel"); }},
        {"a key the service refuses", [&] { UseKey(*Server, "fel nyckel"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        Fakes.Browser.Visits.clear();
        fs::remove(InFolder("test.txt"));
        c.Break();

        HandIn("1", "2");

        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_TRUE(Dialogs.Messages[0].startsWith(UnhandledErrorText(nullptr))) << Dialogs.Messages[0].toStdString();
        ExpectNoKeyShown();
        EXPECT_EQ(Wagers().size(), 1u);
        Server->ClearRequests();
        EXPECT_EQ(Model->HandedIn, 0);
        EXPECT_EQ(H->Label7->Caption(), NothingHandedIn);
        EXPECT_EQ(ReadWholeFile(InFolder("test.txt")), std::optional<std::string>(TwoRowBody));
        EXPECT_EQ(Visits(), "");
        EXPECT_FALSE(Fakes.Work.Busy());
        UseServer(*Server);
    }
}

// Nothing sent: a server that refuses the connection keeps the error box.
TEST_F(HandInTest, ARefusedConnectionReachesTheErrorBox) {
    auto gone = std::make_unique<FakeOperatorServer>();
    UseServer(*gone);
    gone.reset();

    HandIn("1", "2");

    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(Dialogs.Messages[0].startsWith(UnhandledErrorText(nullptr))) << Dialogs.Messages[0].toStdString();
    EXPECT_EQ(Model->HandedIn, 0);
    EXPECT_EQ(H->Label7->Caption(), NothingHandedIn);
    EXPECT_FALSE(Fakes.Work.Busy());
}

// The body went out and the answer did not come back whole: the player is
// told that the wager may have been received, and nothing counts it. The
// server reads the whole body before it breaks its answer, so the outcome
// does not hang on the machine's speed.
TEST_F(HandInTest, AWagerWhoseAnswerWasLostIsNotCalledFailed) {
    const struct {
        const char* Name;
        test::AnswerEnd End;
        std::string Reply;
    } cases[] = {
        {"an answer longer than a reply can be", test::AnswerEnd::Whole,
         WagerReplyJson() + std::string(WagerReplyLimit, ' ')},
        {"the connection closed without an answer", test::AnswerEnd::Unanswered, WagerReplyJson()},
        {"the answer cut off half-way", test::AnswerEnd::CutHalfway, WagerReplyJson()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        Server->ClearRequests();
        FakeResponse broken;
        broken.Body = c.Reply;
        broken.End = c.End;
        Server->Serve("POST", FakeOperatorServer::WagerPath, broken, true);

        HandIn("1", "2");

        EXPECT_EQ(Lines(Dialogs.Messages), Lines({ReplyLost}));
        ExpectNoKeyShown();
        EXPECT_EQ(Wagers().size(), 1u);
        EXPECT_EQ(Model->HandedIn, 0);
        EXPECT_EQ(H->Label7->Caption(), NothingHandedIn);
        EXPECT_EQ(Visits(), "") << "no payment page";
        EXPECT_EQ(ReadWholeFile(InFolder("test.txt")), std::optional<std::string>(TwoRowBody));
        EXPECT_FALSE(Fakes.Work.Busy());
    }
}

// One click sends one wager. A second hand-in whose connection the server
// closes once it has read the body is not sent again, not even when an
// earlier hand-in left a connection open that it could have gone out on.
TEST_F(HandInTest, EachClickSendsTheWagerOnceEvenWhenItsConnectionDies) {
    HandIn("1", "2");
    ASSERT_TRUE(Dialogs.Messages.empty());
    ASSERT_EQ(Model->HandedIn, 1);
    FakeResponse unanswered;
    unanswered.End = test::AnswerEnd::Unanswered;
    Server->Serve("POST", FakeOperatorServer::WagerPath, unanswered, true);

    HandIn("1", "2");

    EXPECT_EQ(Wagers().size(), 2u);
    EXPECT_EQ(Lines(Dialogs.Messages), Lines({ReplyLost}));
}

// The wager's and the version notice's answer limits hold for their own
// requests only: after either, answered or refused as too long, the main
// window's client takes a draw list longer than both, as its own limit
// allows.
TEST_F(HandInTest, TheWagersAndTheNoticesLimitsHoldForTheirOwnRequestsOnly) {
    const std::string drawList = test::DrawListJson({test::NumberedDraw(2)}) + std::string(300u << 10, ' ');
    ASSERT_GT(drawList.size(), WagerReplyLimit);
    ASSERT_LT(drawList.size(), DrawListAnswerLimit);
    FakeResponse draws;
    draws.Body = drawList;
    Server->Serve("GET", FakeOperatorServer::DrawListPath, draws, true);
    auto serveNotice = [&](const std::string& body) {
        FakeResponse notice;
        notice.Body = body;
        notice.ContentType = "text/plain; charset=utf-8";
        Server->Serve("GET", "/SenasteVindra.txt", notice, false);
    };
    const struct {
        const char* Name;
        std::function<void()> Request;
    } cases[] = {
        {"a hand-in", [&] { HandIn("1", "2"); }},
        {"a hand-in whose answer was too long",
         [&] {
             ServeWager(200, WagerReplyJson() + std::string(WagerReplyLimit, ' '));
             HandIn("1", "2");
             ServeWager(200, WagerReplyJson());
         }},
        {"a version notice",
         [&] {
             serveNotice("Nu finns 9.4");
             W->hide();
             W->Show();
         }},
        {"a version notice too long",
         [&] {
             serveNotice(std::string(VersionNoticeAnswerLimit + 1, 'x'));
             W->hide();
             W->Show();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Server->ClearRequests();
        c.Request();
        ASSERT_EQ(Server->Requests().size(), 1u) << "the request went out";
        try {
            EXPECT_EQ(W->IdHTTP1->Get(DrawListUrl(Ctx.Settings)), drawList);
        } catch (const HttpError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The version notice must not hold up the start, so it asks for short
// time-outs of its own; they hold for it alone: a wager after it, which the
// operator may be slow to answer, has the client's own again. The patient
// client keeps the time-outs asked for at each request.
TEST_F(HandInTest, TheNoticesTimeOutsHoldForItsOwnRequestOnly) {
    auto* client = dynamic_cast<test::PatientHttpClient*>(W->IdHTTP1.get());
    ASSERT_NE(client, nullptr);
    FakeResponse notice;
    notice.Body = "Nu finns 9.4";
    notice.ContentType = "text/plain; charset=utf-8";
    Server->Serve("GET", "/SenasteVindra.txt", notice, false);
    client->AskedAtRequests.clear();

    W->hide();
    W->Show();  // the notice
    HandIn("1", "2");

    auto text = [](std::chrono::milliseconds connect, std::chrono::milliseconds total) {
        return std::to_string(connect.count()) + " ms to connect, " + std::to_string(total.count()) + " ms in all\n";
    };
    std::string asked;
    for (const test::PatientHttpClient::Timeouts& t : client->AskedAtRequests) asked += text(t.Connect, t.Total);
    EXPECT_EQ(asked, text(VersionNoticeConnectTime, VersionNoticeTotalTime) +
                         text(CurlHttpClient::MaxConnectTime, CurlHttpClient::MaxTotalTime));
    EXPECT_EQ(Wagers().size(), 1u);
}

// The click-tracking address is a setting: an http or https address opens
// in the browser before the payment page; any other, or none, is left out
// without a word, and the hand-in goes on.
TEST_F(HandInTest, OnlyAnHttpOrHttpsClickTrackingAddressIsOpened) {
    const std::string host = Server->Host();
    const struct {
        const char* Name;
        std::string Setting;  // empty: no ClickTrackingUrl in vindra.ini
        bool Opened;
    } cases[] = {
        {"https", "https://" + host + "/klick?p=1&a=2&g=3", true},
        {"plain http", "http://" + host + "/klick?p=1&a=2&g=3", true},
        {"not set", "", false},
        {"ftp", "ftp://" + host + "/klick", false},
        {"a local file", "file:///etc/passwd", false},
        {"a script", "javascript:alert(1)", false},
        {"a blank in the address", "http://" + host + "/kl ick", false},
        {"a user part before the host", "http://" + host + "@annan.example/klick", false},
        {"a command line", "/bin/sh -c ls", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Setting.empty()) {
            UseServer(*Server, "ClickTrackingUrl");
        } else {
            Server->WriteSettings(Folder.path().toStdString(), {}, c.Setting);
            Ctx.Settings.Reload();
        }
        Dialogs.Clear();
        Fakes.Browser.Visits.clear();
        Server->ClearRequests();
        Model->HandedIn = 0;

        HandIn("1", "2");

        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(Server->Paths(), (std::vector<std::string>{FakeOperatorServer::WagerPath}));
        EXPECT_EQ(Model->HandedIn, 1);
        EXPECT_EQ(Visits(), (c.Opened ? "hidden " + c.Setting + "\n" : std::string()) + "shown " +
                                test::WagerPaymentAddress + "\n");
    }
}

TEST_F(HandInTest, TheHandInHelpOpensTheRightsHelp) {
    Btn("Button17")->Click();
    ASSERT_TRUE(Ctx.InfoInl->isVisible());
    EXPECT_FALSE(Ctx.Admin->isVisible());
    QTest::mouseClick(Ctx.InfoInl->Button1, Qt::LeftButton);
    EXPECT_TRUE(Ctx.Admin->isVisible());
    EXPECT_EQ(Ctx.InfoInl->Button1->text(), U("Klicka här för nödvändiga admin.rättigheter."));
    EXPECT_TRUE(Ctx.InfoInl->grab().save(PictureFolder() + "/InfoInl.png"));
}

}  // namespace
}  // namespace vindra
