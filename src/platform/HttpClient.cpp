/*
 * Sends HTTPS requests through libcurl on the calling thread and returns the answer body as UTF-8
 * text. Get and Post both go through Impl::Perform, which checks the address, loads any extra
 * trusted roots, resets and sets up the one easy handle, runs it through Transfer, and turns a
 * libcurl code or a non-2xx status into an HttpError. Transfer drives the easy handle through the
 * client's multi handle in short slices and lets AnswerWait pump the windows between them. The
 * easy handle serves every request of one client, so cookies carry over, while options, headers
 * and roots are set anew for each request.
 */
#include "platform/HttpClient.h"

#include "platform/AnswerWait.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

namespace vindra {

namespace {

// Limit for the extra roots file, checked against the size the file system reports and again
// against the bytes actually read, so a file that grew in between is refused too.
constexpr std::size_t MaxCertificateFileSize = 1024u * 1024u;

// curl_global_init must run before any handle is made; call_once runs it once per process, however
// many clients are built.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsHttpsAddress(const std::string& url) {
    if (Lower(url.substr(0, 8)) != "https://" || url.size() == 8) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

// A header line may hold no line break: it would start another header.
std::string OneLine(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n' && c != '\0') out.push_back(c);
    return out;
}

// The charset parameter of a Content-Type value, in lower case; empty
// without one.
std::string CharsetOf(const char* contentType) {
    if (!contentType) return {};
    const std::string type = Lower(contentType);
    // Example: 'text/html; Charset="ISO-8859-1"; x=1' is lowered, cut after charset= and at the
    // next ';', then stripped of quotes and spaces, giving iso-8859-1.
    const auto at = type.find("charset=");
    if (at == std::string::npos) return {};
    std::string value = type.substr(at + 8);
    value = value.substr(0, value.find(';'));
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '"' || c == ' ' || c == '\''; }),
                value.end());
    return value;
}

std::string DecodeBody(const std::string& body, const std::string& charset) {
    const QByteArrayView bytes(body.data(), static_cast<qsizetype>(body.size()));
    // A charset that QStringDecoder does not know falls through to UTF-8; either way toStdString
    // re-encodes the text as UTF-8.
    if (!charset.empty() && charset != "utf-8" && charset != "utf8") {
        QStringDecoder decoder(charset.c_str());
        if (decoder.isValid()) {
            const QString text = decoder(bytes);
            return text.toStdString();
        }
    }
    return QString::fromUtf8(bytes).toStdString();
}

// Owns the certificates LoadRoots parses and frees them when Perform returns or throws; copying is
// deleted so that none is freed twice.
struct Roots {
    std::vector<X509*> Certificates;
    Roots() = default;
    Roots(const Roots&) = delete;
    Roots& operator=(const Roots&) = delete;
    ~Roots() {
        for (X509* c : Certificates) X509_free(c);
    }
};

[[noreturn]] void ThrowUnreadableRoots() {
    throw HttpError(HttpError::Kind::Tls,
                    "Filen med betrodda certifikat (inställningen TrustedCertificates) kunde inte läsas.");
}

void LoadRoots(const std::string& file, Roots& roots) {
    const std::filesystem::path path(std::u8string(file.begin(), file.end()));
    // The size is checked before anything is read.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxCertificateFileSize) ThrowUnreadableRoots();
    std::ifstream in(path, std::ios::binary);
    if (!in) ThrowUnreadableRoots();
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string pem = buffer.str();
    if (!in || pem.size() > MaxCertificateFileSize) ThrowUnreadableRoots();
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) ThrowUnreadableRoots();
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) roots.Certificates.push_back(cert);
    BIO_free(bio);
    ERR_clear_error();
    // A file with no readable certificate is a failure, not an empty set of extra roots.
    if (roots.Certificates.empty()) ThrowUnreadableRoots();
}

// Adds the extra roots to the store that already holds the system's.
CURLcode AddRoots(CURL*, void* sslContext, void* data) {
    // libcurl calls this with the TLS context of the transfer; data is Perform's Roots object,
    // which must outlive the transfer.
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    for (X509* cert : static_cast<Roots*>(data)->Certificates) X509_STORE_add_cert(store, cert);
    ERR_clear_error();
    return CURLE_OK;
}

// How long one look at the transfer waits before the windows get a turn.
constexpr int WaitSliceMs = 30;

struct Answer {
    std::string Body;
    std::size_t Limit = CurlHttpClient::MaxAnswerSize;
    bool TooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* answer = static_cast<Answer*>(user);
    const size_t n = size * count;
    // A chunk that would take the body past Limit is refused whole, and returning 0 makes libcurl
    // stop with CURLE_WRITE_ERROR: with a limit of 100, 90 bytes held and 20 more arriving, 110 >
    // 100 stops it.
    if (answer->Body.size() + n > answer->Limit) {
        answer->TooLarge = true;
        return 0;
    }
    answer->Body.append(data, n);
    return n;
}

// Address and TLS failures are thrown with AnswerLost false whatever requestSent is; the other
// kinds pass it on.
[[noreturn]] void ThrowFor(CURLcode code, const Answer& answer, bool requestSent) {
    using K = HttpError::Kind;
    // After the whole request went out, a failure on the way back leaves the
    // server's action unknown.
    const auto lost = [requestSent](K kind, const std::string& text) { return HttpError(kind, text, 0, requestSent); };
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: throw HttpError(K::Address, "Adressen till servern är ingen giltig https-adress.");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: throw lost(K::Connect, "Det gick inte att nå servern, eller anslutningen bröts.");
    case CURLE_OPERATION_TIMEDOUT: throw lost(K::Timeout, "Servern svarade inte i tid.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
        throw HttpError(K::Tls,
                        "Den säkra anslutningen till servern kunde inte upprättas: serverns certifikat "
                        "godtogs inte eller TLS 1.2 eller senare stöds inte.");
    // Raised by CURLOPT_MAXFILESIZE_LARGE when the announced size is over the limit; a body with
    // no announced size is stopped by Collect and shows up here as a write error with TooLarge
    // set.
    case CURLE_FILESIZE_EXCEEDED: throw lost(K::TooLarge, "Svaret från servern är för stort.");
    case CURLE_WRITE_ERROR:
        if (answer.TooLarge) throw lost(K::TooLarge, "Svaret från servern är för stort.");
        [[fallthrough]];
    default:
        throw lost(K::Other,
                   "Hämtningen från servern misslyckades (fel " + std::to_string(static_cast<int>(code)) + ").");
    }
}

// Add keeps the old list when curl_slist_append fails, so only that one line is dropped.
struct HeaderList {
    curl_slist* List = nullptr;
    HeaderList() = default;
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    ~HeaderList() { curl_slist_free_all(List); }
    void Add(const std::string& line) {
        if (curl_slist* next = curl_slist_append(List, line.c_str())) List = next;
    }
};

}  // namespace

struct CurlHttpClient::Impl {
    CURL* Curl = nullptr;
    CURLM* Multi = nullptr;  // runs the transfer in slices, so the windows can repaint
    std::size_t AnswerLimit = MaxAnswerSize;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::function<std::string()> Trusted;
    long ConnectMs = static_cast<long>(MaxConnectTime.count());
    long TotalMs = static_cast<long>(MaxTotalTime.count());

    std::string Perform(const std::string& url, const std::string* postBytes, const std::string& contentType);
    CURLcode Transfer();
};

CurlHttpClient::CurlHttpClient(std::function<std::string()> trustedCertificates) : impl_(std::make_unique<Impl>()) {
    InitialiseCurlOnce();
    impl_->Trusted = std::move(trustedCertificates);
    // Either init may return null; the client is still built, and each of its requests then throws
    // Kind::Other in Perform.
    impl_->Curl = curl_easy_init();
    impl_->Multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    if (impl_->Curl) curl_easy_cleanup(impl_->Curl);
    if (impl_->Multi) curl_multi_cleanup(impl_->Multi);
}

void CurlHttpClient::SetHeader(const std::string& name, const std::string& value) {
    // Names are compared in lower case after line breaks are removed, so "X-Key" replaces "x-key";
    // an empty value, or an empty name, only removes.
    const std::string key = Lower(OneLine(name));
    auto& headers = impl_->Headers;
    headers.erase(std::remove_if(headers.begin(), headers.end(), [&](const auto& h) { return Lower(h.first) == key; }),
                  headers.end());
    if (!value.empty() && !key.empty()) headers.emplace_back(OneLine(name), OneLine(value));
}

void CurlHttpClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    // Clamped to at least 1 ms, because libcurl reads 0 as no time-out; a total of 90 s becomes 60
    // s.
    impl_->ConnectMs = static_cast<long>(std::clamp(connect, std::chrono::milliseconds(1), MaxConnectTime).count());
    impl_->TotalMs = static_cast<long>(std::clamp(total, std::chrono::milliseconds(1), MaxTotalTime).count());
}

void CurlHttpClient::SetAnswerLimit(std::size_t bytes) {
    // 0 becomes 1 byte; the value feeds both CURLOPT_MAXFILESIZE_LARGE and Collect.
    impl_->AnswerLimit = std::clamp<std::size_t>(bytes, 1, MaxAnswerSize);
}

std::string CurlHttpClient::Get(const std::string& url) { return impl_->Perform(url, nullptr, {}); }

std::string CurlHttpClient::Post(const std::string& url, const std::string& bytes, const std::string& contentType) {
    return impl_->Perform(url, &bytes, contentType);
}

std::string CurlHttpClient::Impl::Perform(const std::string& url, const std::string* postBytes,
                                          const std::string& contentType) {
    if (!IsHttpsAddress(url))
        throw HttpError(HttpError::Kind::Address, "Adressen till servern är ingen giltig https-adress.");
    Roots roots;
    // The roots are loaded before anything is sent, so a throwing callback or an unreadable file
    // ends the request with no traffic.
    if (Trusted) {
        const std::string file = Trusted();
        if (!file.empty()) LoadRoots(file, roots);
    }
    if (!Curl || !Multi) throw HttpError(HttpError::Kind::Other, "Hämtningen från servern kunde inte startas.");

    // A reset keeps the handle's cookies and open connections; the cookie
    // engine is switched on again below.
    curl_easy_reset(Curl);
    Answer answer;
    answer.Limit = AnswerLimit;
    HeaderList headers;
    for (const auto& [name, value] : Headers) {
        // For a POST, the body's own Content-Type replaces any that SetHeader set.
        if (postBytes && Lower(name) == "content-type") continue;
        headers.Add(name + ": " + value);
    }
    if (postBytes) {
        headers.Add("Content-Type: " + OneLine(contentType));
        // An empty Expect header stops libcurl from adding Expect: 100-continue and waiting on the
        // server before sending the body.
        headers.Add("Expect:");
    }

    CURL* c = Curl;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ConnectMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, TotalMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // An empty file name switches the cookie engine on without reading any file.
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(AnswerLimit));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.List);
    // The TLS callback is set only when extra roots were loaded; otherwise the system store alone
    // decides.
    if (!roots.Certificates.empty()) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, AddRoots);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &roots);
    }
    if (postBytes) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBytes->size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBytes->data());
        // A POST changes something at the server, so it goes out once. On a
        // kept connection that dies before the answer's first byte, libcurl
        // would send the request again on a new one; a connection of its
        // own, closed afterwards, is never such a connection.
        curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = Transfer();
    // The header list and the roots end with this call: the handle must not
    // keep pointers to them.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, nullptr);
    if (code != CURLE_OK) {
        // Sent whole: every byte of a body uploaded, or a request without one issued.
        bool sent = false;
        if (postBytes) {
            curl_off_t uploaded = 0;
            curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &uploaded);
            // Example: a 100-byte body broken off after 60 bytes gives false, so AnswerLost is
            // false; an empty body always counts as sent.
            sent = uploaded >= static_cast<curl_off_t>(postBytes->size());
        } else {
            long requestSize = 0;
            curl_easy_getinfo(c, CURLINFO_REQUEST_SIZE, &requestSize);
            sent = requestSize > 0;
        }
        ThrowFor(code, answer, sent);
    }

    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, so a 301 ends here as a Status error carrying 301; a 204 passes
    // with an empty body.
    if (status < 200 || status > 299)
        throw HttpError(HttpError::Kind::Status, "Servern svarade med felkod " + std::to_string(status) + ".", status);
    char* type = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type);
    return DecodeBody(answer.Body, CharsetOf(type));
}

// The transfer in short slices: between them the windows repaint while the
// player's input is taken away, so a slow server freezes nothing.
CURLcode CurlHttpClient::Impl::Transfer() {
    if (curl_multi_add_handle(Multi, Curl) != CURLM_OK) return CURLE_FAILED_INIT;
    // Stays CURLE_GOT_NOTHING only when no DONE message for this handle turns up below.
    CURLcode result = CURLE_GOT_NOTHING;
    {
        AnswerWait wait;
        int running = 1;
        while (running > 0) {
            // A multi-handle failure has no CURLcode of its own; CURLE_OUT_OF_MEMORY makes
            // ThrowFor report it as Other.
            if (curl_multi_perform(Multi, &running) != CURLM_OK) {
                result = CURLE_OUT_OF_MEMORY;
                break;
            }
            // Finished: leaving here skips one needless wait slice.
            if (running == 0) break;
            // Waits at most WaitSliceMs for socket activity, so the windows get a turn roughly
            // every 30 ms.
            if (curl_multi_poll(Multi, nullptr, 0, WaitSliceMs, nullptr) != CURLM_OK) {
                result = CURLE_OUT_OF_MEMORY;
                break;
            }
            wait.Pump();
        }
    }
    int left = 0;
    // Drains the whole message queue and keeps the result of the DONE message for this handle.
    while (CURLMsg* msg = curl_multi_info_read(Multi, &left))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == Curl) result = msg->data.result;
    // Removing the handle lets the next Transfer add the same easy handle again.
    curl_multi_remove_handle(Multi, Curl);
    return result;
}

}  // namespace vindra
