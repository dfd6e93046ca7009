// "Hämta resultat" of the result-check window against the fake operator
// server: the final result, the fall-back to the live forecast, the failures,
// and answers that do not fit the system or cannot be read whole.
#include <QString>
#include <string>
#include <vector>

#include "operator/OperatorWindowsFixture.h"
#include "operator/Retta.h"
#include "support/Pictures.h"

namespace vindra {
namespace {

using test::DrawResultJson;
using test::FakeOperatorServer;
using test::FakeResponse;
using test::FixtureEvent;
using test::NumberedEvents;
using test::NumberedMatch;

// The message when neither the final result nor the live forecast gives a usable answer, also used
// for answers that cannot be read whole.
const QString NoResult = QString::fromUtf8("Hittar inga resultat för omgången.");

QString Q(const std::string& s) { return QString::fromStdString(s); }

class ResultFetchTest : public test::OperatorWindowsTest {
protected:
    TRett* R = nullptr;

    // The result window is shown with draw 12345 and a two-match system; tests that call no Serve
    // get the fixture's own answer for this draw.
    void SetUp() override {
        OperatorWindowsTest::SetUp();
        R = Ctx.Rett;
        R->Show();
        Model->DrawNumber = 12345;
        UseMatches(2);
    }

    // With forecast false the final-result path is served, with true the live-forecast path; the
    // draw defaults to the one SetUp sets.
    void Serve(bool forecast, int status, const std::string& body, const std::string& draw = "12345") {
        FakeResponse r;
        r.Status = status;
        r.Body = body;
        Server->Serve("GET", FakeOperatorServer::DrawResultPath(draw, forecast), r, true);
    }
    void FetchResult() { R->Button4->Click(); }

    std::vector<int> Scores() const {
        std::vector<int> v;
        for (int t = 1; t <= TeamCount; ++t) v.push_back(R->SpinEdit[t]->Value());
        return v;
    }
    // Goals needs TeamCount entries, since it is read by index t - 1; setting every edit first
    // shows which scores a fetch left alone.
    void SetScores(const std::vector<int>& goals) {
        for (int t = 1; t <= TeamCount; ++t) R->SpinEdit[t]->SetValue(goals[static_cast<std::size_t>(t - 1)]);
    }
    // Everything a fetch may write, to see that a refused one wrote nothing.
    struct Snapshot {
        std::vector<int> Scores;
        std::vector<QString> Texts;
        std::vector<bool> Shown;
        int MatchCount;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        Snapshot s{Scores(), {}, {}, Model->MatchCount};
        for (Label* l : {R->LMatch[1], R->LMatch[2], R->LMatch[3], R->LMatch[4], R->Lsvarsalternativ, R->Aktuelltodds,
                         R->LSpelstopp}) {
            s.Texts.push_back(l->Caption());
            s.Shown.push_back(!l->isHidden());
        }
        for (int m = 3; m <= 4; ++m) s.Shown.push_back(!R->LMatch[m]->isHidden());
        return s;
    }
    // The paths are kept in request order, so a test can see that the final result is asked for
    // before the forecast.
    std::vector<std::string> Paths() const {
        std::vector<std::string> p;
        for (const auto& r : Server->Requests()) p.push_back(r.Path);
        return p;
    }
};

TEST_F(ResultFetchTest, AFinalResultFillsScoresNamesAndLabels) {
    FetchResult();

    EXPECT_TRUE(Dialogs.Messages.empty());
    // Two matches in play: teams 1 to 4 come from the answer and teams 5 to 8 stay at 0.
    EXPECT_EQ(Scores(), (std::vector<int>{2, 1, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(R->LMatch[1]->Caption(), Q(NumberedMatch(1).Name));
    EXPECT_EQ(R->LMatch[2]->Caption(), Q(NumberedMatch(2).Name));
    EXPECT_EQ(R->LMatch[3]->Caption(), "Match 3");
    EXPECT_EQ(R->Lsvarsalternativ->Caption(), "Slutresultat");
    EXPECT_EQ(R->Aktuelltodds->Caption(), "Odds: 123,50");
    EXPECT_EQ(R->LSpelstopp->Caption(), "Spelstopp: 2023-12-28  18:00");
    for (Label* l : {R->Lsvarsalternativ, R->Aktuelltodds, R->LSpelstopp}) EXPECT_FALSE(l->isHidden());
    // Heading 3 keeps its default caption but is hidden in the two-match layout.
    EXPECT_TRUE(R->LMatch[3]->isHidden()) << "laid out for two matches";
    EXPECT_EQ(Model->MatchCount, 2);
    EXPECT_FALSE(Fakes.Work.Busy());
    R->grab().save(test::PicturePath("TRett-hamtat.png"));

    const auto requests = Server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path, FakeOperatorServer::DrawResultPath("12345", false));
    // The access key is sent as the query of a GET with a JSON content type.
    EXPECT_EQ(requests[0].Query, std::string("accesskey=") + FakeOperatorServer::AccessKey);
    EXPECT_EQ(requests[0].Header("Accept"), "text/html, */*");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST_F(ResultFetchTest, ScoresAsTheServiceWritesThem) {
    const struct {
        const char* Score;
        int Home, Away;
    } cases[] = {{"2-1", 2, 1}, {"10-2", 10, 2}, {"1-10", 1, 10}, {"12-3", 10, 3}, {"3-12", 3, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Score);
        Serve(false, 200, DrawResultJson(NumberedEvents({"1-1", c.Score})));
        SetScores({5, 5, 5, 5, 5, 5, 5, 5});
        FetchResult();
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(Scores(), (std::vector<int>{1, 1, c.Home, c.Away, 5, 5, 5, 5}));
    }
}

// The final result fails with 500, so the forecast is asked for next; its answer sets scores and
// "Liveresultat" but keeps the heading the player typed, and ResultIsFinal stays 0.
TEST_F(ResultFetchTest, AFailingResultFallsBackToTheLiveForecast) {
    R->ShowMatchName(1, "Egen match");
    Serve(false, 500, "fel");
    FetchResult();

    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Paths(), (std::vector<std::string>{FakeOperatorServer::DrawResultPath("12345", false),
                                                 FakeOperatorServer::DrawResultPath("12345", true)}));
    EXPECT_EQ(Scores(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(R->Lsvarsalternativ->Caption(), "Liveresultat");
    EXPECT_FALSE(R->Lsvarsalternativ->isHidden());
    EXPECT_EQ(R->LMatch[1]->Caption(), "Egen match") << "a forecast keeps the headings";
    EXPECT_EQ(R->LMatch[2]->Caption(), "Match 2");
    EXPECT_EQ(R->ResultIsFinal, 0);
}

TEST_F(ResultFetchTest, BothFailingShowsTheMessageBlanksTheListAndKeepsTheRest) {
    FetchResult();  // a result shown, labels and all
    Serve(false, 500, "fel");
    Serve(true, 404, "");
    for (int t = 1; t <= TeamCount; ++t) R->LR[1][t]->SetCaption("7");
    Server->ClearRequests();
    const Snapshot before = Take();

    FetchResult();
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{NoResult});
    EXPECT_EQ(Server->Requests().size(), 2u);
    // Both paths are tried, then only the list is blanked; scores, headings, labels and match
    // count stay as they were.
    EXPECT_EQ(Take(), before);
    for (int t = 1; t <= TeamCount; ++t) EXPECT_EQ(R->LR[1][t]->Caption(), "");
    ExpectNoKeyShown();
}

TEST_F(ResultFetchTest, AnAnswerThatDoesNotFitOrCannotBeReadWholeChangesNothing) {
    UseMatches(4);
    const std::string whole = DrawResultJson(NumberedEvents({"1-0", "2-2", "0-1", "3-3"}));
    const struct {
        const char* Name;
        std::string Answer;
        QString Message;
    } cases[] = {
        {"three events for four matches", DrawResultJson(NumberedEvents({"1-0", "2-2", "0-1"})),
         QString::fromUtf8("Resultatet passar inte systemet: omgången har 3 matcher men systemet har 4.")},
        {"no event numbers", "{\"error\":\"draw not found\"}",
         QString::fromUtf8("Resultatet passar inte systemet: svaret anger inte hur många matcher omgången har.")},
        {"a score F-2", DrawResultJson(NumberedEvents({"1-0", "2-2", "0-1", "F-2"})), NoResult},
        {"cut inside the last score", whole.substr(0, whole.rfind("3-3") + 2), NoResult},
        {"cut inside the close time", whole.substr(0, whole.size() - 15), NoResult},
        {"cut after two of four events", whole.substr(0, whole.find(",{\"eventNumber\":3")), NoResult},
    };
    // For each case: the answer is served, the scores set to 4, the messages cleared and a
    // snapshot taken; the exact message is expected, and nothing may be written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Serve(false, 200, c.Answer);
        SetScores({4, 4, 4, 4, 4, 4, 4, 4});
        Dialogs.Clear();
        const Snapshot before = Take();
        FetchResult();
        EXPECT_EQ(Dialogs.Messages, std::vector<QString>{c.Message});
        EXPECT_EQ(Take(), before);
    }
    // The whole answer is read.
    Serve(false, 200, whole);
    Dialogs.Clear();
    FetchResult();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Scores(), (std::vector<int>{1, 0, 2, 2, 0, 1, 3, 3}));
    EXPECT_FALSE(R->LMatch[4]->isHidden());
}

TEST_F(ResultFetchTest, AFetchHidesTheCheckButKeepsItsOwnLabels) {
    Model->Rows[1] = Row{};
    Model->RowCount = 1;
    Model->RowsComputed = 1;
    // The only row is all zero and the scores still read 0, so the check finds this row as the
    // winner.
    R->Button1->Click();  // row 0-0, 0-0 is the winner at 0-0
    ASSERT_FALSE(R->LVinst->isHidden());

    // A fetch hides the winner label and the list but shows its own three labels.
    FetchResult();
    EXPECT_TRUE(R->LVinst->isHidden());
    for (int t = 1; t <= TeamCount; ++t) EXPECT_TRUE(R->LR[1][t]->isHidden());
    for (Label* l : {R->Lsvarsalternativ, R->Aktuelltodds, R->LSpelstopp}) EXPECT_FALSE(l->isHidden());

    // The player's next change of a score hides them too.
    R->SpinEdit[3]->StepUp();
    for (Label* l : {R->Lsvarsalternativ, R->Aktuelltodds, R->LSpelstopp}) EXPECT_TRUE(l->isHidden());
}

TEST_F(ResultFetchTest, WithoutTheSettingsNothingIsSent) {
    // With AccessKey taken from the settings, the message must name it, no request is sent and
    // nothing changes.
    UseServer(*Server, "AccessKey");
    const Snapshot before = Take();
    FetchResult();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_NE(Dialogs.Messages[0].indexOf("AccessKey"), -1) << Dialogs.Messages[0].toStdString();
    EXPECT_TRUE(Server->Requests().empty());
    EXPECT_EQ(Take(), before);
}

TEST_F(ResultFetchTest, DrawZeroIsAskedForAndItsFailureChangesNoScore) {
    // Draw 0 is still asked for on both paths, and their failure leaves the scores typed before.
    Model->DrawNumber = 0;
    SetScores({1, 2, 3, 4, 0, 0, 0, 0});
    FetchResult();
    EXPECT_EQ(Paths(), (std::vector<std::string>{FakeOperatorServer::DrawResultPath("0", false),
                                                 FakeOperatorServer::DrawResultPath("0", true)}));
    EXPECT_EQ(Dialogs.Messages, std::vector<QString>{NoResult});
    EXPECT_EQ(Scores(), (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vindra
