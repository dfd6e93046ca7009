/*
 * Runs a local HTTPS server that plays the operator's service for tests, along with a set of test
 * certificates made once in a temporary folder. The constructor picks one certificate pair, sets
 * up TLS, installs default routes and starts listening on a background thread before it returns.
 * Each request goes through Answer: it is recorded, may be held until the test releases it, is
 * matched to a route, checked for its access key, and answered in full, not at all, or cut off
 * halfway. Routes, recorded requests and the hold state are shared between the test thread and the
 * server's threads, so all of them are used under mutex_.
 */
#include "support/FakeOperatorServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>
#include <sys/socket.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "operator/core/OperatorRequests.h"
#include "support/OperatorFixtures.h"

namespace vindra::test {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("test certificates: " + what); }

// Owns a new P-256 key from the moment it is built and frees it when it goes out of scope.
struct Key {
    EVP_PKEY* Value = EVP_EC_gen("P-256");
    Key() {
        if (!Value) Fail("no key");
    }
    ~Key() { EVP_PKEY_free(Value); }
};

struct Cert {
    X509* Value = X509_new();
    ~Cert() { X509_free(Value); }
};

// X509_add_ext adds a copy of the extension, so the local one is freed right after.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) Fail("extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for subject, signed by issuer (or by itself when issuer is
// null). altNames empty makes a CA.
void MakeCertificate(Cert& cert, Key& key, const char* subject, long serial, X509* issuer, EVP_PKEY* issuerKey,
                     const char* altNames) {
    X509* x = cert.Value;
    // Version numbers start at zero, so 2 makes a version 3 certificate, the first that can carry
    // extensions. It is valid from one hour ago until seven days ahead.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 7 * 24 * 3600);
    X509_set_pubkey(x, key.Value);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Vindra test"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
    // With no issuer the certificate is its own signer, so issuer and issuerKey must be either
    // both null or both given.
    X509* signer = issuer ? issuer : x;
    X509_set_issuer_name(x, X509_get_subject_name(signer));
    AddExtension(x, signer, NID_subject_key_identifier, "hash");
    AddExtension(x, signer, NID_authority_key_identifier, "keyid:always");
    // An empty altNames makes a CA that can sign certificates; any other value makes a server
    // certificate that carries those names.
    if (altNames[0] == '\0') {
        AddExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(x, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(x, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(x, signer, NID_subject_alt_name, altNames);
    }
    if (!X509_sign(x, issuerKey ? issuerKey : key.Value, EVP_sha256())) Fail("signing");
}

void WritePem(const std::string& file, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) Fail("cannot write " + file);
    // A non-null cert writes the certificate; otherwise key is written as an unencrypted private
    // key.
    const bool ok =
        cert ? PEM_write_X509(f, cert) : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    if (!ok) Fail("cannot write " + file);
}

struct CertificateFolder {
    TestCertificates Certs;
    CertificateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vindra-certs-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern ends up holding the name of the new
        // folder.
        if (!mkdtemp(pattern.data())) Fail("no temporary folder");
        Certs.Folder = pattern;
        const auto file = [&](const char* name) { return (std::filesystem::path(pattern) / name).string(); };

        Key caKey;
        Cert ca;
        MakeCertificate(ca, caKey, "Vindra test CA", 1, nullptr, nullptr, "");
        Certs.CaFile = file("ca.pem");
        WritePem(Certs.CaFile, ca.Value, nullptr);

        // Each key and certificate is freed when the lambda returns, since only the written files
        // are needed after that.
        const auto leaf = [&](TestCertificates::Pair& pair, const char* base, const char* subject, long serial,
                              bool selfSigned, const char* altNames) {
            Key key;
            Cert cert;
            MakeCertificate(cert, key, subject, serial, selfSigned ? nullptr : ca.Value,
                            selfSigned ? nullptr : caKey.Value, altNames);
            pair.Certificate = file((std::string(base) + ".pem").c_str());
            pair.Key = file((std::string(base) + "-key.pem").c_str());
            WritePem(pair.Certificate, cert.Value, nullptr);
            WritePem(pair.Key, nullptr, key.Value);
        };
        leaf(Certs.Trusted, "server", "127.0.0.1", 2, false, "IP:127.0.0.1,DNS:localhost");
        leaf(Certs.OtherName, "other-name", "operator.example.invalid", 3, false, "DNS:operator.example.invalid");
        leaf(Certs.Stranger, "stranger", "127.0.0.1", 4, true, "IP:127.0.0.1,DNS:localhost");
    }
    ~CertificateFolder() {
        std::error_code ec;
        // The error_code form of remove_all means a failed cleanup cannot throw from the
        // destructor.
        std::filesystem::remove_all(Certs.Folder, ec);
    }
};

// Only the ASCII letters A to Z are changed; every other byte stays as it is.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The value of accesskey in a raw query, decoded; nullopt without one.
std::optional<std::string> AccessKeyOf(std::string_view query) {
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        const auto eq = part.find('=');
        // Each part is decoded on its own, after the split, so an encoded & or = inside a value
        // does not split it. For example "a=1&accesskey=x%20y" gives "x y". A part without = is
        // skipped, and the first matching name wins.
        if (eq != std::string_view::npos && PercentDecode(part.substr(0, eq)) == "accesskey")
            return PercentDecode(part.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

}  // namespace

const TestCertificates& TestCertificates::Get() {
    // The folder is made on the first call and removed when the program exits.
    static CertificateFolder folder;
    return folder.Certs;
}

std::string RecordedRequest::Header(std::string_view name) const {
    // Names are compared without case and the first match is returned. A missing header and an
    // empty one both give an empty string.
    for (const auto& [key, value] : Headers)
        if (Lower(key) == Lower(name)) return value;
    return {};
}

FakeOperatorServer::FakeOperatorServer(ServerIdentity identity, ServerTls tls) {
    const TestCertificates& certs = TestCertificates::Get();
    const TestCertificates::Pair& pair = identity == ServerIdentity::Trusted     ? certs.Trusted
                                         : identity == ServerIdentity::OtherName ? certs.OtherName
                                                                                 : certs.Stranger;
    server_ = std::make_unique<httplib::SSLServer>(pair.Certificate.c_str(), pair.Key.c_str());
    if (!server_->is_valid()) throw std::runtime_error("fake operator server: TLS set-up failed");
    // OldOnly lowers the security level and allows only TLS 1.0 and 1.1, so a client that requires
    // newer TLS fails the handshake.
    if (tls == ServerTls::OldOnly) {
        SSL_CTX* ctx = server_->ssl_context();
        SSL_CTX_set_security_level(ctx, 0);
        if (SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0") != 1 ||
            SSL_CTX_set_min_proto_version(ctx, TLS1_VERSION) != 1 ||
            SSL_CTX_set_max_proto_version(ctx, TLS1_1_VERSION) != 1)
            throw std::runtime_error("fake operator server: old TLS set-up failed");
    }
    server_->set_keep_alive_timeout(1);
    // A client on a busy machine may be slow to send its request or to read
    // the answer; the server waits as long as a client ever waits for it.
    server_->set_read_timeout(60);
    server_->set_write_timeout(60);
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); };
    // Every path goes to Answer, which matches requests against routes_ itself, so routes can be
    // changed after the server starts.
    server_->Get(".*", handler);
    server_->Post(".*", handler);

    FakeResponse drawList;
    drawList.Body =
        DrawListJson({NumberedDraw(2, "12345", 3), NumberedDraw(3, "123456", 10), NumberedDraw(4, "4711", 1)});
    // The last argument says whether the route requires the access key. Here only the fuse route
    // is open without one.
    Serve("GET", DrawListPath, drawList, true);
    FakeResponse fuse;
    fuse.Body = FuseXml(NumberedDistribution(4), 4);
    fuse.ContentType = "text/xml; charset=utf-8";
    Serve("GET", FusePath, fuse, false);
    FakeResponse wager;
    wager.Body = WagerReplyJson();
    Serve("POST", WagerPath, wager, true);
    FakeResponse result, forecast;
    result.Body = DrawResultJson(NumberedEvents({"2-1", "0-3"}));
    forecast.Body = DrawResultJson(NumberedEvents({"1-0", "0-0"}));
    Serve("GET", DrawResultPath("12345", false), result, true);
    Serve("GET", DrawResultPath("12345", true), forecast, true);

    // Binding happens before the thread starts, so port_ is known and valid as soon as the
    // constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("fake operator server: no port on 127.0.0.1");
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // This is set when listening ends, including when it fails right away, so the wait loop
        // below cannot spin forever.
        listening_done_ = true;
    });
    // Stopping a server that has not begun to listen would not end its thread.
    while (!server_->is_running() && !listening_done_) std::this_thread::yield();
}

FakeOperatorServer::~FakeOperatorServer() {
    {
        std::lock_guard lock(mutex_);
        // ending_ is set and held handlers are woken before stop, so no handler stays blocked in
        // the hold wait while the server shuts down.
        ending_ = true;
    }
    holdChanged_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void FakeOperatorServer::Serve(const std::string& method, const std::string& path, FakeResponse response, bool keyed) {
    std::lock_guard lock(mutex_);
    // A route with the same method and path is replaced, so each pair has at most one route.
    for (Route& r : routes_)
        if (r.Method == method && r.Path == path) {
            r.Response = std::move(response);
            r.Keyed = keyed;
            return;
        }
    routes_.push_back({method, path, std::move(response), keyed});
}

std::vector<RecordedRequest> FakeOperatorServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeOperatorServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

std::vector<std::string> FakeOperatorServer::Paths() const {
    std::vector<std::string> paths;
    for (const RecordedRequest& r : Requests()) paths.push_back(r.Path);
    return paths;
}

void FakeOperatorServer::HoldAnswers(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
        // Starting a hold resets the count, so WaitForHeldRequest waits only for requests that
        // arrive after this call.
        if (held) heldRequests_ = 0;
    }
    holdChanged_.notify_all();
}

bool FakeOperatorServer::WaitForHeldRequest() {
    std::unique_lock lock(mutex_);
    // This returns false if no request is held within a minute, instead of blocking the test.
    return holdChanged_.wait_for(lock, std::chrono::minutes(1), [this] { return heldRequests_ > 0; });
}

void FakeOperatorServer::Answer(const httplib::Request& req, httplib::Response& res) {
    const auto q = req.target.find('?');
    const std::string rawPath = req.target.substr(0, q);
    const std::string rawQuery = q == std::string::npos ? std::string() : req.target.substr(q + 1);

    RecordedRequest record;
    record.Method = req.method;
    record.Path = PercentDecode(rawPath);
    record.Query = PercentDecode(rawQuery);
    for (const auto& [key, value] : req.headers) record.Headers.emplace_back(key, value);
    record.Body = req.body;

    std::optional<Route> route;
    {
        std::unique_lock lock(mutex_);
        // The request is recorded before any hold, so Requests already shows a request that is
        // still waiting.
        requests_.push_back(record);
        if (held_) {
            ++heldRequests_;
            holdChanged_.notify_all();
            holdChanged_.wait(lock, [this] { return !held_ || ending_; });
        }
        // The route is looked up after the hold and copied while the lock is held, so a route
        // changed during the hold is the one that answers, and the reply is built outside the
        // lock.
        for (const Route& r : routes_)
            if (r.Method == req.method && r.Path == record.Path) route = r;
    }
    if (!route) {
        res.status = 404;
        res.set_content("Not found", "text/plain");
        return;
    }
    // The key is read from the raw query, because the decoded record.Query could split
    // differently.
    if (route->Keyed && AccessKeyOf(rawQuery) != std::string(AccessKey)) {
        res.status = 401;
        res.set_content("Unauthorized", "text/plain");
        return;
    }
    const FakeResponse& answer = route->Response;
    if (answer.End == AnswerEnd::Unanswered) {
        // The whole request has been read; the connection ends here, and the
        // answer written after it goes nowhere.
        if (req.ssl) shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
        return;
    }
    res.status = answer.Status;
    for (const auto& [key, value] : answer.Headers) res.set_header(key.c_str(), value);
    if (answer.End == AnswerEnd::CutHalfway) {
        // The headers promise the whole body; a provider that stops after
        // half of it ends the connection.
        const std::string half = answer.Body.substr(0, answer.Body.size() / 2);
        // The declared length is the whole body, but only half is sent. For an 11-byte body,
        // Content-Length is 11 and 5 bytes are written. The provider then returns false and the
        // connection ends. A body of 0 or 1 bytes sends nothing.
        res.set_content_provider(answer.Body.size(), answer.ContentType.c_str(),
                                 [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset == 0 && !half.empty()) sink.write(half.data(), half.size());
                                     return offset == 0 && !half.empty();
                                 });
        return;
    }
    res.set_content(answer.Body, answer.ContentType.c_str());
}

void FakeOperatorServer::WriteSettings(const std::string& folder, std::string_view omit,
                                       const std::string& clickTracking) const {
    const std::pair<std::string, std::string> settings[] = {
        {"DrawApiHost", Host()},
        {"BettingApiHost", Host()},
        {"WebHost", Host()},
        {"MakerHost", Host()},
        {"AccessKey", AccessKey},
        {"ClickTrackingUrl", clickTracking.empty() ? Url(ClickPath) : clickTracking},
        {"TrustedCertificates", TestCertificates::Get().CaFile},
    };
    // Binary mode keeps the \r\n line endings exactly as written. Every host setting points at
    // this server, and omit lets a test leave one key out of the file.
    std::ofstream out(std::filesystem::path(folder) / "vindra.ini", std::ios::binary);
    out << "[Vindra]\r\n";
    for (const auto& [key, value] : settings)
        if (key != omit) out << key << '=' << value << "\r\n";
}

}  // namespace vindra::test
