// "Hämta kryssfördelningen": the public distribution of the chosen draw from
// the fake operator server, driven as the reduction window's button will.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "context/Palette.h"
#include "coordination/PublicDistributionFetch.h"
#include "operator/OperatorWindowsFixture.h"
#include "platform/HttpClient.h"
#include "printing/Skriv.h"
#include "reduction/Reduc.h"

namespace vindra {
namespace {

using test::FakeOperatorServer;
using test::FakeResponse;
using test::FuseXml;
using test::NumberedDistribution;

// Every failing case in AFailedRequestOrABrokenAnswerChangesNothing expects this one message,
// whether the cause is an HTTP status, a missing 0-goal entry, an unreadable percent value or a
// page of another kind.
const QString Failed = QString::fromUtf8("Hämtningen mislyckades.");

class PublicDistributionFetchTest : public test::OperatorWindowsTest {
protected:
    // The draw list fetched and draw n chosen; the requests forgotten.
    void Choose(int n) {
        // The draw list has to be fetched first, because only then is there an LNr label to click;
        // clearing requests and messages afterwards means each test sees only what
        // FetchPublicDistribution sends and shows.
        Fetch();
        ClickOn("LNr" + QString::number(n));
        Server->ClearRequests();
        Dialogs.Clear();
    }
    // Only status and body vary between cases; the XML content type stays fixed, so a broken case
    // is broken by its status or its body alone.
    void ServeFuse(int status, const std::string& body) {
        FakeResponse r;
        r.Status = status;
        r.Body = body;
        r.ContentType = "text/xml; charset=utf-8";
        Server->Serve("GET", FakeOperatorServer::FusePath, r, false);
    }
};

TEST_F(PublicDistributionFetchTest, WithoutAChosenDrawItAsksForOneAndSendsNothing) {
    // The list is fetched but no LNr label is clicked, so no draw is chosen; requests are cleared
    // so the empty check covers only the distribution fetch.
    Fetch();
    Server->ClearRequests();
    FetchPublicDistribution(Ctx);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0], QString::fromUtf8("Välj först ett spel från spelprogrammet."));
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(PublicDistributionFetchTest, TheRequestIsTheServicesTextAndTheAnswerFillsBothWindows) {
    Choose(3);  // four matches, draw number 4711
    // Marks team 1 at goal 0, the cell later expected to turn Fuchsia while its unmarked neighbour
    // at goal 1 keeps the main background.
    Mark(1, 0, 1);
    FetchPublicDistribution(Ctx);

    const auto requests = Server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, FakeOperatorServer::FusePath);
    // The request is the exact XML text, with product 30 and the chosen draw's 4711 as round_id.
    EXPECT_EQ(requests[0].Query,
              "<svsxml channel=\"Kavett\"><get_fuse ver=\"1.0\"><produkt_id>30</produkt_id><round_id>4711"
              "</round_id></get_fuse></svsxml>");
    EXPECT_EQ(requests[0].Header("Accept"), "text/html, */*") << "the draw programme's client";

    EXPECT_TRUE(Dialogs.Messages.empty());
    // The answer must reach the model and both grids, the main window's K and the reduction
    // window's K, in every cell from team 1 to TeamCount and goal 0 to GoalF.
    const TeamGoalGrid<int> expected = NumberedDistribution(4);
    for (int t = 1; t <= TeamCount; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            EXPECT_EQ(Model->PublicDistribution[t][g], expected[t][g]) << t << " " << g;
            EXPECT_EQ(W->K[t][g]->Caption(), QString::number(expected[t][g]));
            EXPECT_EQ(Ctx.Reducera->K[t][g]->Caption(), QString::number(expected[t][g]));
        }
    EXPECT_EQ(Model->DistributionFetched, 1);
    EXPECT_EQ(Model->DistributionFetchedAt, "2024-01-12 15:30");
    // The label shows the stored time stamp after the prefix "Hämtad ".
    EXPECT_EQ(W->LHemtad->Caption(), QString::fromUtf8("Hämtad 2024-01-12 15:30"));
    EXPECT_EQ(W->K[1][0]->Color(), colors::Fuchsia);
    EXPECT_EQ(W->K[1][1]->Color(), palette::MainBackground);
    // Only a successful fetch enables the "Folket" box, and it still leaves it unchecked; the
    // failure test expects it disabled.
    EXPECT_TRUE(Ctx.Skriva->CBFolket->isEnabled());
    EXPECT_FALSE(Ctx.Skriva->CBFolket->Checked());
    EXPECT_FALSE(Fakes.Work.Busy());
}

TEST_F(PublicDistributionFetchTest, WithTwoMatchesTheTeamsOutOfPlayBecomeZero) {
    // Draw 1 has two matches, so teams 5 to 8 belong to no match in play, and every one of their
    // cells must read 0 while team 4 still gets its real value.
    Choose(1);  // two matches
    ASSERT_EQ(Model->MatchCount, 2);
    FetchPublicDistribution(Ctx);
    for (int t = 5; t <= 8; ++t)
        for (int g = 0; g <= GoalF; ++g) {
            EXPECT_EQ(Model->PublicDistribution[t][g], 0);
            EXPECT_EQ(W->K[t][g]->Caption(), "0");
            EXPECT_EQ(Ctx.Reducera->K[t][g]->Caption(), "0");
        }
    EXPECT_EQ(Model->PublicDistribution[4][10], NumberedDistribution(4)[4][10]);
}

TEST_F(PublicDistributionFetchTest, AFailedRequestOrABrokenAnswerChangesNothing) {
    TeamGoalGrid<int> noZero = NumberedDistribution(4);
    // As the trailing comment says, -1 marks team 3's 0-goal entry as missing from the generated
    // XML.
    noZero[3][0] = -1;  // the anchor of 0 goals missing for team 3
    std::string notANumber = FuseXml(NumberedDistribution(4), 4);
    // The 9 is the length of `percent="`, so this replaces the first character of the first
    // percent value with "x".
    notANumber.replace(notANumber.find("percent=\"") + 9, 1, "x");
    const struct {
        const char* Name;
        int Status;
        std::string Body;
    } cases[] = {
        {"HTTP 500", 500, "fel"},
        {"no alternative 0", 200, FuseXml(noZero, 4)},
        {"a value that is no number", 200, notANumber},
        {"another kind of answer", 200, "<html><body>Underhåll</body></html>"},
    };
    Choose(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs.Clear();
        ServeFuse(c.Status, c.Body);
        // Sentinels set before each case: if a failing fetch wrote the flag, the time, the grid or
        // a cell caption, the comparisons after the call would show it.
        Model->DistributionFetched = 0;
        Model->DistributionFetchedAt = "tidigare";
        const TeamGoalGrid<Byte> before = Model->PublicDistribution;
        const QString cell = W->K[2][3]->Caption();

        FetchPublicDistribution(Ctx);

        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_EQ(Dialogs.Messages[0], Failed);
        EXPECT_EQ(Model->DistributionFetched, 0);
        EXPECT_EQ(Model->DistributionFetchedAt, "tidigare");
        EXPECT_EQ(Model->PublicDistribution, before);
        EXPECT_EQ(W->K[2][3]->Caption(), cell);
        EXPECT_EQ(Ctx.Reducera->K[2][3]->Caption(), cell);
        // No distribution is fetched anywhere in this test, so the box must still be disabled
        // after each failure.
        EXPECT_FALSE(Ctx.Skriva->CBFolket->isEnabled());
        EXPECT_FALSE(Fakes.Work.Busy());
    }
}

TEST_F(PublicDistributionFetchTest, WithoutTheWebHostNothingIsSent) {
    Choose(3);
    // With WebHost taken from the settings, the message has to name it and the server must receive
    // nothing.
    UseServer(*Server, "WebHost");
    FetchPublicDistribution(Ctx);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(Dialogs.Messages[0].contains("WebHost"));
    EXPECT_TRUE(Server->Requests().empty());
}

}  // namespace
}  // namespace vindra

namespace vindra {
namespace {

// A client that notes whether the hourglass shows while its request runs,
// then answers or fails as scripted.
class HourglassProbe : public HttpClient {
public:
    // The probe holds its hourglass, record and answer queue by reference, so every client made by
    // one factory writes to the same Seen and takes from the same Answers.
    HourglassProbe(test::ScriptedLongWork& work, std::vector<bool>& seen, std::deque<std::string>& answers)
        : work_(work), seen_(seen), answers_(answers) {}
    void SetHeader(const std::string&, const std::string&) override {}
    std::string Get(const std::string&) override {
        // Busy is recorded before the answer or the failure, so requests that fail are counted as
        // well as those that succeed.
        seen_.push_back(work_.Busy());
        // An empty queue is the scripted failure: a connect error, as an unreachable server would
        // raise.
        if (answers_.empty()) throw HttpError(HttpError::Kind::Connect, "Det gick inte att nå servern.");
        std::string a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // Post goes through Get, so a posted request is recorded and answered in the same way.
    std::string Post(const std::string& url, const std::string&, const std::string&) override { return Get(url); }

private:
    test::ScriptedLongWork& work_;
    std::vector<bool>& seen_;
    std::deque<std::string>& answers_;
};

// The factory owns Seen and Answers; the probes it creates refer to them, so it has to outlive
// every client.
struct HourglassProbeFactory : HttpClientFactory {
    explicit HourglassProbeFactory(test::ScriptedLongWork& work) : Work(work) {}
    test::ScriptedLongWork& Work;
    std::vector<bool> Seen;
    std::deque<std::string> Answers;
    std::unique_ptr<HttpClient> Create() override { return std::make_unique<HourglassProbe>(Work, Seen, Answers); }
};

// Four requests in order: a draw list (answered), a distribution (fails, no answer left), a
// distribution (answered), a draw list (fails); each must find the hourglass on, and none may
// leave it on.
TEST(OperatorRequests, TheHourglassShowsDuringEachRequestAndGoesOnEveryPath) {
    auto model = CreateModel();
    test::FakeServices fakes;
    AppContext ctx{*model, fakes.All};
    auto probe = std::make_shared<HourglassProbeFactory>(fakes.Work);
    // Installed before CreateAllWindows, so the windows' requests go through the probe.
    ctx.Http = probe;
    CreateAllWindows(ctx);
    QTemporaryDir folder;
    // The settings file names both hosts and an access key, since a request is refused before it
    // is sent when one of these is missing.
    std::ofstream(std::filesystem::path(folder.path().toStdString()) / "vindra.ini", std::ios::binary)
        << "DrawApiHost=127.0.0.1:9\r\nWebHost=127.0.0.1:9\r\nAccessKey=k\r\n";
    ctx.Model.ProgramFolder = folder.path().toStdString() + "/";
    Button* fetch = ctx.Spelprogram->findChild<Button*>("Button1");

    probe->Answers = {test::DrawListJson({test::NumberedDraw(4)})};
    fetch->Click();  // a draw list
    ctx.Spelprogram->LNrClick(1);
    FetchPublicDistribution(ctx);  // fails: no answer left
    probe->Answers = {test::FuseXml(NumberedDistribution(4), 4)};
    FetchPublicDistribution(ctx);  // a distribution
    fetch->Click();                // fails

    EXPECT_EQ(probe->Seen, std::vector<bool>(4, true));
    EXPECT_FALSE(fakes.Work.Busy());
    // One Begins per request, failed ones included, and Busy is false at the end, so the hourglass
    // went off on the failure paths too.
    EXPECT_EQ(fakes.Work.Begins, 4);
    EXPECT_EQ(model->PublicDistribution[1][1], NumberedDistribution(4)[1][1]);
    // Pairs with CreateAllWindows above.
    DestroyAllWindows(ctx);
}

}  // namespace
}  // namespace vindra
