#pragma once
// A fake of the pool operator's services for the network tests: HTTPS on
// 127.0.0.1 at a port of its own, served from a thread of its own, with
// certificates made at test time. It answers the routes it was given,
// records every request, answers 401 to a keyed route without the right
// access key and 404 to everything else. It never listens elsewhere.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace vindra::test {

// The certificates of a test run, made once with OpenSSL in a temporary
// folder that is removed at exit: a test CA, a server certificate it signed
// for 127.0.0.1 and localhost, one it signed for another name, and a
// self-signed stranger for 127.0.0.1.
struct TestCertificates {
    struct Pair {
        std::string Certificate, Key;  // PEM files
    };
    std::string Folder;
    std::string CaFile;  // the test CA's certificate (PEM)
    Pair Trusted, OtherName, Stranger;
    static const TestCertificates& Get();
};

enum class ServerIdentity { Trusted, OtherName, Stranger };
// Current: TLS 1.2 and later. OldOnly: TLS 1.0 and 1.1 only, at the lowest
// security level, as an outdated server would offer them.
enum class ServerTls { Current, OldOnly };

struct RecordedRequest {
    std::string Method;
    std::string Path;   // percent-decoded
    std::string Query;  // everything after '?', percent-decoded
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // The value of a header, found without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
};

// How the server ends its answer to a request it has read whole.
enum class AnswerEnd {
    Whole,
    // The connection is closed and nothing is answered: a server that took
    // the request and went away.
    Unanswered,
    // The status, the headers and half the body, then the connection is
    // closed.
    CutHalfway,
};

struct FakeResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> Headers;
    AnswerEnd End = AnswerEnd::Whole;
};

class FakeOperatorServer {
public:
    // Holds characters that must be percent-encoded in a query.
    static constexpr const char* AccessKey = "Nyckel+/ &=?#åäö%";
    static constexpr const char* DrawListPath = "/external/1/draw/vindra/draws";
    static constexpr const char* FusePath = "/isapi/mHandler.dll";
    static constexpr const char* WagerPath = "/external/1/wager/ownwager/vindra";
    static constexpr const char* ClickPath = "/klick";

    // The final result (forecast false) or the live forecast of a draw.
    static std::string DrawResultPath(std::string_view drawNumber, bool forecast) {
        return std::string(DrawListPath) + "/" + std::string(drawNumber) + (forecast ? "/forecast" : "/result");
    }

    // Serves the default draw list (draws 12345 of game 3 with 2 matches,
    // 123456 of game 10 with 3 and 4711 of game 1 with 4; see OperatorFixtures.h),
    // a 4-match public distribution, for draw 12345 a final result (2-1, 0-3)
    // and a live forecast (1-0, 0-0) under the draw list's names, and
    // a POST to WagerPath answers WagerReplyJson(). ClickPath only names the
    // click-tracking address of the settings: the browser opens it, so the
    // server has no route for it.
    explicit FakeOperatorServer(ServerIdentity identity = ServerIdentity::Trusted, ServerTls tls = ServerTls::Current);
    ~FakeOperatorServer();
    FakeOperatorServer(const FakeOperatorServer&) = delete;
    FakeOperatorServer& operator=(const FakeOperatorServer&) = delete;

    int Port() const { return port_; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Url(std::string_view pathAndQuery) const { return "https://" + Host() + std::string(pathAndQuery); }

    // Answers method and exact path with response; a keyed route answers
    // 401 unless the query's accesskey is AccessKey. Replaces an earlier
    // route of the same method and path.
    void Serve(const std::string& method, const std::string& path, FakeResponse response, bool keyed);

    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();
    // The paths of the requests so far, in order.
    std::vector<std::string> Paths() const;

    // While held, every request is recorded and then waits unanswered until
    // the hold is lifted or the server ends: a server that accepts and then
    // stalls for good.
    void HoldAnswers(bool held);
    // Waits (at most a minute) until a request has come in while held.
    bool WaitForHeldRequest();

    // Writes vindra.ini into folder: every host this server, AccessKey, a
    // click-tracking address on it and the test CA as TrustedCertificates.
    // The setting named by omit is left out; clickTracking replaces the
    // click-tracking address when not empty.
    void WriteSettings(const std::string& folder, std::string_view omit = {},
                       const std::string& clickTracking = {}) const;

private:
    struct Route {
        std::string Method, Path;
        FakeResponse Response;
        bool Keyed;
    };
    void Answer(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::atomic<bool> listening_done_{false};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable holdChanged_;
    bool held_ = false;
    bool ending_ = false;  // the server is being destroyed: no request waits any more
    int heldRequests_ = 0;
    std::vector<Route> routes_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace vindra::test
