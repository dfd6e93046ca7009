#pragma once
// The HTTP client service: synchronous HTTPS requests that return the
// answer's body as text. Each client object keeps its own request headers
// and its own cookie store for the run.
//
// Every failure (an address that is not https, no connection, a time-out, a
// certificate or TLS failure, a status that is not 2xx, an answer longer
// than the request's limit) throws HttpError. Its Swedish text never holds
// the address, the query or a key.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace vindra {

class HttpError : public std::runtime_error {
public:
    enum class Kind { Address, Connect, Timeout, Tls, Status, TooLarge, Other };
    HttpError(Kind kind, const std::string& text, long status = 0, bool answerLost = false)
        : std::runtime_error(text), kind_(kind), status_(status), answerLost_(answerLost) {}
    Kind kind() const { return kind_; }
    long Status() const { return status_; }  // the HTTP status for Kind::Status
    // True when the whole request went out and no complete answer came back
    // (a time-out, a broken connection or an answer too long): the server
    // may have acted on it.
    bool AnswerLost() const { return answerLost_; }

private:
    Kind kind_;
    long status_;
    bool answerLost_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // A header sent with every later request of this client; an empty value
    // removes it.
    virtual void SetHeader(const std::string& name, const std::string& value) = 0;
    // GET; the body decoded by the charset of its Content-Type (UTF-8 when
    // none or an unknown one is given), returned as UTF-8.
    virtual std::string Get(const std::string& url) = 0;
    // POST of the bytes with the given Content-Type; the body as for Get.
    // It is sent at most once: a failure is never made good by sending it
    // again.
    virtual std::string Post(const std::string& url, const std::string& bytes, const std::string& contentType) = 0;
    // Time-outs for this client's later requests, within the client's own
    // maxima (a client that knows no time-outs ignores them).
    virtual void SetTimeouts(std::chrono::milliseconds /*connect*/, std::chrono::milliseconds /*total*/) {}
    // The longest answer body, in bytes, that this client's later requests
    // take, within the client's own maximum; a longer answer is a failure
    // (Kind::TooLarge).
    virtual void SetAnswerLimit(std::size_t /*bytes*/) {}
};

// Makes the clients of the program's windows, one per owner.
class HttpClientFactory {
public:
    virtual ~HttpClientFactory() = default;
    virtual std::unique_ptr<HttpClient> Create() = 0;
};

// The libcurl client: https only, peer and host-name verification always on,
// TLS 1.2 or later, no redirects (a 3xx answer is a failure), at most 5 s
// to connect and 60 s in all, answers of at most 16 MiB. A GET may reuse a
// connection that an earlier request of the client left open. A POST, which
// changes something at the server, is sent at most once: on a new
// connection that is closed after it, and never sent again by the client,
// whatever happens to its answer. While a request waits on the GUI thread
// the windows repaint, the hourglass shows and the player's input is taken
// away (AnswerWait).
class CurlHttpClient : public HttpClient {
public:
    static constexpr std::chrono::milliseconds MaxConnectTime{5000};
    static constexpr std::chrono::milliseconds MaxTotalTime{60000};
    static constexpr std::size_t MaxAnswerSize = 16u * 1024u * 1024u;

    // trustedCertificates gives, at each request, a PEM file of roots to
    // trust beside the system's (empty: none); it may throw, and then no
    // request is sent.
    explicit CurlHttpClient(std::function<std::string()> trustedCertificates = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void SetHeader(const std::string& name, const std::string& value) override;
    std::string Get(const std::string& url) override;
    std::string Post(const std::string& url, const std::string& bytes, const std::string& contentType) override;

    // Shorter time-outs for this client; longer ones are cut to the maxima.
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) override;
    void SetAnswerLimit(std::size_t bytes) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class CurlHttpClientFactory : public HttpClientFactory {
public:
    explicit CurlHttpClientFactory(std::function<std::string()> trustedCertificates = {})
        : trusted_(std::move(trustedCertificates)) {}
    std::unique_ptr<HttpClient> Create() override { return std::make_unique<CurlHttpClient>(trusted_); }

private:
    std::function<std::string()> trusted_;
};

}  // namespace vindra
