// The real HTTPS client against the fake operator server on 127.0.0.1.
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/ssl.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "model/OperatorSettings.h"
#include "operator/core/DrawList.h"
#include "operator/core/OperatorRequests.h"
#include "operator/core/PublicDistribution.h"
#include "support/FakeOperatorServer.h"
#include "support/OperatorFixtures.h"
#include "support/ScriptedHttpClient.h"

namespace vindra {
namespace {

using test::FakeOperatorServer;
using test::FakeResponse;
using test::ServerIdentity;
using test::ServerTls;

// True when a TLS handshake of exactly the given version succeeds with the
// server at host: a client that allows it, at the lowest security level and
// without checking the certificate, only to see what the server offers.
bool ServerSpeaks(const std::string& host, int version) {
    // Each call builds its own client context with the lowest and highest version set to the same
    // value, so only that one version is offered. For example, TLS1_1_VERSION both ways makes the
    // handshake fail with a server that speaks only 1.2, and the function returns false.
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx) return false;
    // Security level 0, both on the context and in the cipher string, keeps OpenSSL from turning
    // down the older versions' ciphers before the server is reached. No certificate check is set,
    // so an untrusted certificate does not make the probe fail.
    SSL_CTX_set_security_level(ctx, 0);
    SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
    SSL_CTX_set_min_proto_version(ctx, version);
    SSL_CTX_set_max_proto_version(ctx, version);
    BIO* bio = BIO_new_ssl_connect(ctx);
    bool ok = false;
    if (bio) {
        BIO_set_conn_hostname(bio, host.c_str());
        // Both the connect and the handshake must return 1; any other value counts as the server
        // not speaking the version.
        ok = BIO_do_connect(bio) == 1 && BIO_do_handshake(bio) == 1;
        BIO_free_all(bio);
    }
    // The context is freed once it exists, whether or not the BIO was created or connected.
    SSL_CTX_free(ctx);
    return ok;
}

// The key as it stands in vindra.ini and as it stands in the query.
const std::string Key = FakeOperatorServer::AccessKey;
// Error texts are searched for both forms, because a key with characters that need escaping looks
// different in a URL than it does in the ini.
const std::string EncodedKey = PercentEncode(FakeOperatorServer::AccessKey);

class HttpClientTest : public testing::Test {
protected:
    // A program folder whose vindra.ini points at server.
    void UseServer(const FakeOperatorServer& server, std::string_view omit = {}) {
        server.WriteSettings(folder_.path().toStdString(), omit);
        settings_.Reload();
    }
    std::unique_ptr<CurlHttpClient> NewClient() {
        // The client gets a lambda over settings_ rather than a fixed path. The
        // missing-certificate test depends on this: it reuses one client across a Reload.
        return std::make_unique<CurlHttpClient>([this] { return settings_.TrustedCertificatesFile(); });
    }
    // The HttpError that f throws; its text must hold no key.
    template <typename F>
    HttpError ErrorOf(F f) {
        // Any exception other than HttpError passes through to gtest and fails the test. The three
        // checks look for the raw key, the percent-encoded key and the parameter name.
        try {
            f();
        } catch (const HttpError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.find(Key), std::string::npos) << text;
            EXPECT_EQ(text.find(EncodedKey), std::string::npos) << text;
            EXPECT_EQ(text.find("accesskey"), std::string::npos) << text;
            return e;
        }
        // This is reached only when f returns normally. The placeholder error lets the caller's
        // later checks run and fail instead of crashing.
        ADD_FAILURE() << "no HttpError";
        return HttpError(HttpError::Kind::Other, "");
    }

    QTemporaryDir folder_;
    // folder_ is declared first, so it is built before settings_ and the lambda's path is valid
    // whenever the lambda is called.
    OperatorSettings settings_{[this] { return folder_.path().toStdString(); }};
};

TEST_F(HttpClientTest, TheDrawListIsFetchedWithTheKeyAndTheClientsHeaders) {
    FakeOperatorServer server;
    UseServer(server);
    auto client = NewClient();
    client->SetHeader("Accept", "text/html, */*");
    client->SetHeader("User-Agent", "Vindra");
    // DrawListUrl builds the address from the ini that UseServer wrote, so the key in the query
    // comes from there.
    const std::string answer = client->Get(DrawListUrl(settings_));

    const auto draws = CutDrawList(answer);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].NumberText, "123456");
    // The expected leading space shows that the field keeps its padding.
    EXPECT_EQ(draws[1].GameNumberText, " 10");
    EXPECT_EQ(draws[0].MatchName[1], "Hemmalag 1 - Bortalag 1");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path, FakeOperatorServer::DrawListPath);
    // The server receives the key unencoded in the query.
    EXPECT_EQ(requests[0].Query, "accesskey=" + Key);
    EXPECT_EQ(requests[0].Header("Accept"), "text/html, */*");
    EXPECT_EQ(requests[0].Header("User-Agent"), "Vindra");
}

TEST_F(HttpClientTest, TheFuseRequestArrivesAsTheRequestXml) {
    FakeOperatorServer server;
    UseServer(server);
    const std::string answer = NewClient()->Get(FuseUrl(settings_, "12345"));
    EXPECT_TRUE(ReadFuseAnswer(answer, 4).Ok);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, FakeOperatorServer::FusePath);
    // The query is the request XML itself, with the round id "12345" placed inside round_id.
    EXPECT_EQ(requests[0].Query,
              "<svsxml channel=\"Kavett\"><get_fuse ver=\"1.0\"><produkt_id>30</produkt_id><round_id>12345"
              "</round_id></get_fuse></svsxml>");
}

TEST_F(HttpClientTest, APostSendsTheBytesWithTheirContentType) {
    FakeOperatorServer server;
    UseServer(server);
    FakeResponse reply;
    reply.Body = "{\"ok\":true}";
    server.Serve("POST", "/wager", reply, true);
    auto client = NewClient();
    // Post's own content type takes the place of this header, as the check on the received header
    // below shows.
    client->SetHeader("Content-Type", "application/json");  // replaced by the post's own type
    // The length 13 is given explicitly because the literal contains a zero byte, which would end
    // it without a length. Nine characters, CR LF, the zero byte and 0xE5 make 13, so the Body
    // check proves that every byte arrives.
    const std::string bytes("E,1-0,F-3\r\n\0\xE5", 13);
    EXPECT_EQ(client->Post(server.Url("/wager?accesskey=" + EncodedKey), bytes, "text/plain; charset=windows-1252"),
              "{\"ok\":true}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Body, bytes);
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/plain; charset=windows-1252");
}

TEST_F(HttpClientTest, TheBodyIsDecodedByItsCharset) {
    FakeOperatorServer server;
    UseServer(server);
    // Each case pairs a Content-Type with raw body bytes and the UTF-8 text expected. windows-1252
    // maps 0x80 to the euro sign, a quoted charset name is accepted, and both a missing and an
    // unknown charset leave the bytes as they are. The invalid UTF-8 byte 0xF6 becomes U+FFFD.
    struct Case {
        std::string Type, Body, Text;
    } cases[] = {
        {"text/plain; charset=windows-1252", "Malm\xF6 \x80", "Malmö €"},
        {"text/plain; charset=\"ISO-8859-1\"", "Malm\xF6", "Malmö"},
        {"text/plain", "Malmö", "Malmö"},
        {"text/plain; charset=no-such-charset", "Malmö", "Malmö"},
        {"application/json; charset=utf-8", "Malm\xF6", "Malm\uFFFD"},
    };
    auto client = NewClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        FakeResponse r;
        r.Body = c.Body;
        r.ContentType = c.Type;
        // The case's answer is served on /text before each Get, so one client reads all five cases
        // in turn.
        server.Serve("GET", "/text", r, false);
        EXPECT_EQ(client->Get(server.Url("/text")), c.Text);
    }
}

TEST_F(HttpClientTest, EveryFailureThrowsOneErrorWithoutTheKey) {
    FakeOperatorServer server;
    UseServer(server);
    // keyed ends in "accesskey=", so each use appends its own key value.
    const std::string keyed = server.Url(std::string(FakeOperatorServer::DrawListPath) + "?accesskey=");
    FakeResponse moved;
    moved.Status = 302;
    // The Location header carries the real key, so the no-key check on the error text also covers
    // a redirect that is never followed.
    moved.Headers = {{"Location", keyed + EncodedKey}};
    server.Serve("GET", "/moved", moved, false);
    FakeResponse broken;
    broken.Status = 500;
    server.Serve("GET", "/broken", broken, false);

    struct Case {
        std::string Url;
        HttpError::Kind Kind;
        long Status;
    } cases[] = {
        {keyed + PercentEncode("wrong " + Key), HttpError::Kind::Status, 401},
        {server.Url("/external/1/draw/vindra/draws/1/result?accesskey=" + EncodedKey), HttpError::Kind::Status, 404},
        {server.Url("/moved"), HttpError::Kind::Status, 302},  // never followed
        {server.Url("/broken"), HttpError::Kind::Status, 500},
    };
    auto client = NewClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        const HttpError e = ErrorOf([&] { client->Get(c.Url); });
        EXPECT_EQ(e.kind(), c.Kind);
        EXPECT_EQ(e.Status(), c.Status);
        EXPECT_NE(std::string(e.what()).find(std::to_string(c.Status)), std::string::npos);
    }
    // One request per case reached the server. Following the 302 would have added another.
    EXPECT_EQ(server.Requests().size(), std::size(cases));

    // Not https: nothing is sent.
    server.ClearRequests();
    // An http address and an address containing a space both fail as Address errors. The empty
    // request list shows that nothing went out.
    EXPECT_EQ(ErrorOf([&] { client->Get("http://" + server.Host() + "/?accesskey=" + EncodedKey); }).kind(),
              HttpError::Kind::Address);
    EXPECT_EQ(ErrorOf([&] { client->Get(keyed + "a b"); }).kind(), HttpError::Kind::Address);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, AnUntrustedOrWrongNameCertificateIsRefused) {
    struct Case {
        const char* What;
        ServerIdentity Identity;
        bool TrustTestCa;
    } cases[] = {
        {"self-signed stranger", ServerIdentity::Stranger, true},
        {"another host name", ServerIdentity::OtherName, true},
        {"test CA not trusted", ServerIdentity::Trusted, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FakeOperatorServer server(c.Identity);
        // For the case without the test CA, the TrustedCertificates setting is left out of the
        // ini.
        UseServer(server, c.TrustTestCa ? "" : "TrustedCertificates");
        const HttpError e = ErrorOf([&] { NewClient()->Get(DrawListUrl(settings_)); });
        EXPECT_EQ(e.kind(), HttpError::Kind::Tls);
        // The handshake fails before any request reaches the server.
        EXPECT_TRUE(server.Requests().empty());
    }
}

// Each request takes answers up to the client's limit; an answer beyond it,
// after the request went out whole, is a lost answer, while a status is a
// whole answer and a refused connection sent nothing.
TEST_F(HttpClientTest, AnAnswerBeyondTheLimitIsRefusedAndCountsAsLost) {
    FakeOperatorServer server;
    UseServer(server);
    FakeResponse answer;
    answer.Body = std::string(1000, 'x');
    server.Serve("GET", "/svar", answer, false);
    server.Serve("POST", "/svar", answer, false);
    FakeResponse broken;
    broken.Status = 500;
    server.Serve("POST", "/fel", broken, false);
    auto client = NewClient();

    // With a limit of 1000, a 1000-byte body still passes, so the limit is inclusive. At 999 the
    // same body fails for both GET and POST.
    client->SetAnswerLimit(1000);
    EXPECT_EQ(client->Get(server.Url("/svar")).size(), 1000u);
    client->SetAnswerLimit(999);
    for (bool post : {false, true}) {
        SCOPED_TRACE(post);
        const HttpError e = ErrorOf([&] {
            post ? client->Post(server.Url("/svar"), "{}", "application/json") : client->Get(server.Url("/svar"));
        });
        EXPECT_EQ(e.kind(), HttpError::Kind::TooLarge);
        // The answer counts as lost because the request had gone out whole before the answer was
        // refused.
        EXPECT_TRUE(e.AnswerLost());
    }
    // A 500 status is a whole answer, so nothing is lost.
    EXPECT_FALSE(ErrorOf([&] { client->Post(server.Url("/fel"), "{}", "application/json"); }).AnswerLost());

    std::string gone;
    {
        // The server ends with this block, so gone names an address that refuses the connection.
        // The request was never sent, so nothing is lost.
        FakeOperatorServer stopped;
        gone = stopped.Url("/svar");
    }
    const HttpError refused = ErrorOf([&] { client->Post(gone, "{}", "application/json"); });
    EXPECT_EQ(refused.kind(), HttpError::Kind::Connect);
    EXPECT_FALSE(refused.AnswerLost());
}

// A server that offers only TLS 1.0 and 1.1 (its certificate trusted) is
// refused before any request reaches it.
TEST_F(HttpClientTest, TlsOneAndOnePointOneAreRefused) {
    FakeOperatorServer server(ServerIdentity::Trusted, ServerTls::OldOnly);
    // These three probes confirm the server's setup first. A Tls error below therefore comes from
    // the client refusing the old versions, not from the server.
    ASSERT_TRUE(ServerSpeaks(server.Host(), TLS1_VERSION)) << "the server offers TLS 1.0";
    ASSERT_TRUE(ServerSpeaks(server.Host(), TLS1_1_VERSION)) << "the server offers TLS 1.1";
    ASSERT_FALSE(ServerSpeaks(server.Host(), TLS1_2_VERSION));
    UseServer(server);
    const HttpError e = ErrorOf([&] { NewClient()->Get(DrawListUrl(settings_)); });
    EXPECT_EQ(e.kind(), HttpError::Kind::Tls);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, AMissingSettingOrCertificateFileSendsNothing) {
    FakeOperatorServer server;
    // Leaving out AccessKey throws SettingsError somewhere inside the try, whether while building
    // the URL or during Get.
    UseServer(server, "AccessKey");
    auto client = NewClient();
    try {
        client->Get(DrawListUrl(settings_));
        ADD_FAILURE() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_EQ(std::string(e.what()), "Inställningen AccessKey saknas i vindra.ini.");
    }
    // The ini is rewritten whole, then TrustedCertificates is added pointing at a file that was
    // never created in the temporary folder. The same client then fails with a Tls error without
    // sending anything.
    server.WriteSettings(folder_.path().toStdString());
    std::ofstream(folder_.filePath("vindra.ini").toStdString(), std::ios::app)
        << "TrustedCertificates=" << folder_.filePath("none.pem").toStdString() << "\r\n";
    settings_.Reload();
    EXPECT_EQ(ErrorOf([&] { client->Get(DrawListUrl(settings_)); }).kind(), HttpError::Kind::Tls);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, EachClientKeepsItsOwnCookies) {
    FakeOperatorServer server;
    UseServer(server);
    FakeResponse login;
    login.Headers = {{"Set-Cookie", "session=abc123; Path=/; Secure"}};
    server.Serve("GET", "/login", login, false);
    server.Serve("GET", "/page", FakeResponse{}, false);

    auto first = NewClient(), second = NewClient();
    first->Get(server.Url("/login"));
    first->Get(server.Url("/page"));
    second->Get(server.Url("/page"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Only the client that got the Set-Cookie sends it back. Header returns "" when the header is
    // absent, as the second client's request shows.
    EXPECT_EQ(requests[1].Header("Cookie"), "session=abc123");
    EXPECT_EQ(requests[2].Header("Cookie"), "");
}

// The server never answers, so the client's limit runs out however fast or
// slow the machine is.
TEST_F(HttpClientTest, AStalledServerRunsIntoTheClientsTimeOut) {
    FakeOperatorServer server;
    UseServer(server);
    server.Serve("GET", "/slow", FakeResponse{}, false);
    // Answers are held back, so the 200 ms limits run out whatever the machine's speed.
    server.HoldAnswers(true);
    auto client = NewClient();
    client->SetTimeouts(std::chrono::milliseconds(200), std::chrono::milliseconds(200));
    EXPECT_EQ(ErrorOf([&] { client->Get(server.Url("/slow")); }).kind(), HttpError::Kind::Timeout);
}

TEST(ScriptedHttpClient, ClientsShareOneScriptAndRecordTheirOwnHeaders) {
    test::ScriptedHttpClientFactory factory;
    // The script is a queue shared by every client: the first call from any client takes the
    // answer, the next takes the failure, and a third finds the script empty and throws.
    factory.Script.Answer("svar");
    factory.Script.Fail(HttpError::Kind::Status, 500);
    auto first = factory.Create(), second = factory.Create();
    first->SetHeader("Accept", "text/html, */*");
    EXPECT_EQ(first->Get("https://a.test/x"), "svar");
    EXPECT_THROW(second->Post("https://a.test/y", "bytes", "text/plain"), HttpError);
    EXPECT_THROW(first->Get("https://a.test/z"), HttpError);  // nothing left in the script
    const auto& r = factory.Script.Requests;
    ASSERT_EQ(r.size(), 3u);
    // Client numbers follow creation order, starting at 1.
    EXPECT_EQ(r[0].Client, 1);
    EXPECT_EQ(r[0].Headers.at("Accept"), "text/html, */*");
    EXPECT_EQ(r[1].Client, 2);
    // The second client set no headers, so headers stay per client even though the script is
    // shared.
    EXPECT_TRUE(r[1].Headers.empty());
    EXPECT_EQ(r[1].Body, "bytes");
    EXPECT_EQ(r[1].ContentType, "text/plain");
}

}  // namespace
}  // namespace vindra
