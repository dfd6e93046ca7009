// The version notice when the main window is shown, against the fake server
// on 127.0.0.1: which bodies are shown, once per run, and that every failure
// is silent.
#include <string>
#include <vector>

#include "mainwindow/VersionNotice.h"
#include "operator/OperatorWindowsFixture.h"
#include "platform/HttpClient.h"

namespace vindra {
namespace {

using test::FakeOperatorServer;
using test::FakeResponse;
using test::ServerIdentity;

// The one path the notice is fetched from; ServeNotice and the request check both use it.
constexpr const char* NoticePath = "/SenasteVindra.txt";

// Built on the operator-window fixture, which supplies Server, W, Model and Dialogs. Each test
// reuses one window and one fake server across all of its cases.
class VersionNoticeTest : public test::OperatorWindowsTest {
protected:
    // Serving again for the same path replaces the earlier answer, which each case relies on to
    // see its own body. The cookie lets the request test check that the client keeps cookies.
    void ServeNotice(const std::string& body, int status = 200) {
        FakeResponse r;
        r.Status = status;
        r.Body = body;
        r.ContentType = "text/plain; charset=utf-8";
        r.Headers = {{"Set-Cookie", "besok=1; Path=/"}};
        Server->Serve("GET", NoticePath, r, false);
    }
    // The main window shown again, as at start.
    void ShowMainWindow() {
        // Hiding first makes the next Show a new show, so the work done on showing the main window
        // runs again.
        W->hide();
        W->Show();
    }
};

// The cases treat 9.3 as the running version. Found at the ninth or fourth character it hides the
// notice; at the start, or at the third character of "Åå9.3" (the fifth byte), it is shown, so
// positions are counted in characters. An empty body is shown as an empty message.
TEST_F(VersionNoticeTest, ABodyIsShownOnceUnlessItNamesThisVersionFromItsFourthCharacterOn) {
    const struct {
        const char* Name;
        std::string Body;
        bool Shown;
    } cases[] = {
        {"9.3 from the ninth character", "Version 9.3 är den senaste.", false},
        {"9.3 from the fourth character", "Ny 9.3", false},
        {"only 9.4", "Nu finns Vindra 9.4 att hämta.", true},
        {"9.3 alone", "9.3", true},
        {"9.3 from the third character, counted as characters", "Åå9.3 finns", true},
        {"an empty body", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Resetting the count and the recorded dialogs makes each case a first show of the run.
        Model->VersionNoticeCount = 0;
        Dialogs.Clear();
        ServeNotice(c.Body);
        ShowMainWindow();
        if (c.Shown) {
            // ASSERT and not EXPECT, so Messages[0] is never read when no dialog appeared.
            ASSERT_EQ(Dialogs.Messages.size(), 1u);
            EXPECT_EQ(Dialogs.Messages[0], QString::fromStdString(c.Body));
        } else {
            EXPECT_TRUE(Dialogs.Messages.empty());
        }
        // The count becomes 1 after any fetched answer, shown or not; failed fetches leave it at
        // 0.
        EXPECT_EQ(Model->VersionNoticeCount, 1);
    }

    // A second show of the main window shows nothing more.
    Dialogs.Clear();
    // The count is still 1 from the last case. This show raises it to 2 without a dialog, so a
    // notice is shown only when the count was 0 before the show.
    ShowMainWindow();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Model->VersionNoticeCount, 2);
}

TEST_F(VersionNoticeTest, TheRequestAsksForTheNoticeWithTheMainWindowsHeadersAndKeepsItsCookies) {
    ServeNotice("Nu finns 9.4");
    // Cleared after serving, so the only recorded request is the one this show makes.
    Server->ClearRequests();
    ShowMainWindow();
    auto requests = Server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path, NoticePath);
    EXPECT_EQ(requests[0].Query, "");
    // The fixed User-Agent and Accept values of the main window's client; any change to those
    // headers fails here.
    EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(requests[0].Header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");

    // The same client, later in the run, sends the cookie back.
    EXPECT_THROW(W->IdHTTP1->Get(Server->Url("/annat")), HttpError);
    requests = Server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The cookie comes back as name and value only, without the Path attribute.
    EXPECT_EQ(requests[1].Header("Cookie"), "besok=1");
}

TEST_F(VersionNoticeTest, AFailedFetchShowsNothingAndTheStartGoesOn) {
    enum class Fault { ServerStopped, Http500, UntrustedCertificate, NoMakerHost };
    const struct {
        const char* Name;
        Fault Kind;
    } cases[] = {
        {"the server stopped", Fault::ServerStopped},
        {"HTTP 500", Fault::Http500},
        {"an untrusted certificate", Fault::UntrustedCertificate},
        {"no MakerHost", Fault::NoMakerHost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the healthy server with a notice that would be shown, so only the
        // fault chosen below differs from one case to the next.
        UseServer(*Server);
        ServeNotice("Nu finns 9.4");
        std::unique_ptr<FakeOperatorServer> other;
        switch (c.Kind) {
        case Fault::ServerStopped:
            other = std::make_unique<FakeOperatorServer>();
            UseServer(*other);
            // Freed after UseServer, so the window points at an address where no server answers.
            other.reset();
            break;
        // Replaces the served notice with a 500 answer, whose body must not be shown.
        case Fault::Http500: ServeNotice("fel", 500); break;
        case Fault::UntrustedCertificate:
            // A server with the Stranger identity, whose certificate the client must not accept.
            other = std::make_unique<FakeOperatorServer>(ServerIdentity::Stranger);
            UseServer(*other);
            break;
        case Fault::NoMakerHost: UseServer(*Server, "MakerHost"); break;
        }
        Model->VersionNoticeCount = 0;
        Dialogs.Clear();
        ShowMainWindow();
        EXPECT_TRUE(Dialogs.Messages.empty());
        // A failed fetch leaves the count at 0, unlike any answer that was fetched.
        EXPECT_EQ(Model->VersionNoticeCount, 0);
        // The window stays shown, so a failed fetch does not stop the start.
        EXPECT_TRUE(W->isVisible());
    }
}

// A notice is a line or two: an answer above the notice's limit is dropped
// silently, one at the limit is shown, and the hand-in's client that fetched
// it takes long answers again afterwards.
TEST_F(VersionNoticeTest, ANoticeLongerThanItsLimitIsDroppedSilently) {
    // "Vindra 9.4: " is 12 bytes, so atLimit is exactly VersionNoticeAnswerLimit bytes long. It
    // does not contain 9.3, so the body rule alone would show it.
    const std::string atLimit = "Vindra 9.4: " + std::string(VersionNoticeAnswerLimit - 12, 'x');
    const struct {
        const char* Name;
        std::string Body;
        bool Shown;
    } cases[] = {
        {"at the limit", atLimit, true},
        {"one byte more", atLimit + "x", false},
        {"8 MB", std::string(8u << 20, 'x'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Model->VersionNoticeCount = 0;
        Dialogs.Clear();
        ServeNotice(c.Body);
        ShowMainWindow();
        // Compares the whole list, so showing a cut-off part of an oversized answer fails the
        // case.
        EXPECT_EQ(Dialogs.Messages,
                  c.Shown ? std::vector<QString>{QString::fromStdString(c.Body)} : std::vector<QString>{});
        // A dropped answer leaves the count at 0, like a failed fetch.
        EXPECT_EQ(Model->VersionNoticeCount, c.Shown ? 1 : 0);
    }
    FakeResponse longer;
    longer.Body = std::string(100000, 'y');
    Server->Serve("GET", "/langt", longer, false);
    // The same client then reads a 100000-byte body in full, so the notice's limit does not stay
    // on the client.
    EXPECT_EQ(W->IdHTTP1->Get(Server->Url("/langt")).size(), 100000u);
}

}  // namespace
}  // namespace vindra
