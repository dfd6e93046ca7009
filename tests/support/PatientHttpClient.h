#pragma once
// The real HTTPS client as the window tests use it: patient with a loaded
// machine. The program gives some requests shorter time-outs of their own
// (the version notice must not hold up the start); a test of what such a
// request does with its answer must not fail because a busy machine took
// longer than that to answer. These clients therefore keep the real
// client's longest limits for every request and leave out the shorter ones
// the program asks for. Everything else, the answer limits included, goes
// to the real client unchanged. A test that needs a time-out to happen uses
// a server that never answers. What the program asked for is kept, so that
// a test can see the time-outs each request would have had.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpClient.h"

namespace vindra::test {

class PatientHttpClient : public HttpClient {
public:
    struct Timeouts {
        std::chrono::milliseconds Connect, Total;
        bool operator==(const Timeouts&) const = default;
    };
    // The time-outs the program asked for last: the real client's own until
    // it asks for others.
    Timeouts Asked{CurlHttpClient::MaxConnectTime, CurlHttpClient::MaxTotalTime};
    // Asked at each request, in order.
    std::vector<Timeouts> AskedAtRequests;

    explicit PatientHttpClient(std::function<std::string()> trustedCertificates)
        : real_(std::move(trustedCertificates)) {}

    void SetHeader(const std::string& name, const std::string& value) override { real_.SetHeader(name, value); }
    std::string Get(const std::string& url) override {
        AskedAtRequests.push_back(Asked);
        return real_.Get(url);
    }
    std::string Post(const std::string& url, const std::string& bytes, const std::string& contentType) override {
        AskedAtRequests.push_back(Asked);
        return real_.Post(url, bytes, contentType);
    }
    // The program's time-outs for a request are kept; the longest limits
    // hold instead.
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) override {
        Asked = {connect, total};
    }
    void SetAnswerLimit(std::size_t bytes) override { real_.SetAnswerLimit(bytes); }

private:
    CurlHttpClient real_;
};

class PatientHttpClientFactory : public HttpClientFactory {
public:
    explicit PatientHttpClientFactory(std::function<std::string()> trustedCertificates)
        : trusted_(std::move(trustedCertificates)) {}
    std::unique_ptr<HttpClient> Create() override { return std::make_unique<PatientHttpClient>(trusted_); }

private:
    std::function<std::string()> trusted_;
};

}  // namespace vindra::test
