#pragma once
// The test double of the HTTP client service: every client made by the
// factory answers from one shared script and records each request, with
// the headers its client had set at that moment.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/HttpClient.h"

namespace vindra::test {

struct HttpScript {
    struct Request {
        int Client;  // 1 for the first client the factory made, 2 for the next, ...
        std::string Method, Url, Body, ContentType;
        std::map<std::string, std::string> Headers;
    };
    std::vector<Request> Requests;
    // The answers to the next requests, in order: a body, or an error to
    // throw. With none left a request fails as an unreachable server would.
    std::deque<std::variant<std::string, HttpError>> Answers;

    void Answer(std::string body) { Answers.emplace_back(std::move(body)); }
    void Fail(HttpError::Kind kind = HttpError::Kind::Connect, long status = 0) {
        Answers.emplace_back(HttpError(kind, "Det gick inte att nå servern.", status));
    }
};

class ScriptedHttpClient : public HttpClient {
public:
    ScriptedHttpClient(HttpScript& script, int number) : script_(script), number_(number) {}
    void SetHeader(const std::string& name, const std::string& value) override {
        if (value.empty())
            headers_.erase(name);
        else
            headers_[name] = value;
    }
    std::string Get(const std::string& url) override { return Next("GET", url, {}, {}); }
    std::string Post(const std::string& url, const std::string& bytes, const std::string& contentType) override {
        return Next("POST", url, bytes, contentType);
    }

private:
    std::string Next(const char* method, const std::string& url, const std::string& body, const std::string& type) {
        script_.Requests.push_back({number_, method, url, body, type, headers_});
        if (script_.Answers.empty()) throw HttpError(HttpError::Kind::Connect, "Det gick inte att nå servern.");
        auto answer = std::move(script_.Answers.front());
        script_.Answers.pop_front();
        if (auto* error = std::get_if<HttpError>(&answer)) throw *error;
        return std::get<std::string>(answer);
    }
    HttpScript& script_;
    int number_;
    std::map<std::string, std::string> headers_;
};

class ScriptedHttpClientFactory : public HttpClientFactory {
public:
    HttpScript Script;
    std::unique_ptr<HttpClient> Create() override { return std::make_unique<ScriptedHttpClient>(Script, ++made_); }

private:
    int made_ = 0;
};

}  // namespace vindra::test
