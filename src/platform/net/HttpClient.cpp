#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <vector>

namespace platform::net {

// Where a reply's body goes, within its bound. Outside the unnamed namespace: a member of
// HttpClient::Transfer, whose type has linkage, may not be of a type without.
struct HttpBodySink {
    std::vector<std::uint8_t>* body = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void ensureCurlGlobal() {
    static CurlGlobal global;
}

// Sees the body inflated: a small compressed reply that inflates past the bound stops here.
size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto* sink = static_cast<HttpBodySink*>(userData);
    const std::size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

// Sees the bytes as they come over the wire.
int wireProgress(void* userData, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* sink = static_cast<HttpBodySink*>(userData);
    if (received < 0 || static_cast<std::size_t>(received) <= sink->maxBytes) return 0;
    sink->tooLarge = true;
    return 1;
}

bool isSecurityFailure(int code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

}  // namespace

struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string postData;
    Handler handler;
    HttpResponse response;
    HttpBodySink sink;

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

HttpClient::HttpClient() {
    ensureCurlGlobal();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Handler handler) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->handler = std::move(handler);
    transfer->url = withQuery(request.url, request.query);
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;

    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    // Gzip only: a server that also speaks Brotli spends far longer compressing a document in it
    // than the transfer saves.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    transfer->sink.body = &transfer->response.body;
    transfer->sink.maxBytes = request.maxReplyBytes;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, wireProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer->sink);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    if (request.method == HttpMethod::Post) {
        std::string contentType;
        if (!request.body.empty()) {
            transfer->postData.assign(request.body.begin(), request.body.end());
            contentType = request.contentType.empty() ? "application/octet-stream" : request.contentType;
        } else {
            transfer->postData = encodeFields(request.form);
            contentType = "application/x-www-form-urlencoded";
        }
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postData.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postData.size()));
        transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + contentType).c_str());
    }
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    RequestId id = transfer->id;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.emplace(id, std::move(transfer));
    return id;
}

bool HttpClient::cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
    return true;
}

void HttpClient::poll() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);

    // Handlers may send or cancel, so finished transfers leave the table before any runs.
    std::vector<std::unique_ptr<Transfer>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto it = transfers_.find(static_cast<RequestId>(reinterpret_cast<uintptr_t>(priv)));
        if (it == transfers_.end()) continue;
        int code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        finish(*it->second, code);
        done.push_back(std::move(it->second));
        transfers_.erase(it);
    }
    for (auto& transfer : done) {
        if (transfer->handler) transfer->handler(transfer->response);
    }
}

void HttpClient::finish(Transfer& transfer, int curlCode) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (transfer.sink.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        response.failure = HttpFailure::Io;
        response.error = "the reply is larger than " + std::to_string(transfer.sink.maxBytes) + " bytes";
        response.body.clear();
        response.body.shrink_to_fit();
    } else if (curlCode != CURLE_OK) {
        response.failure = isSecurityFailure(curlCode) ? HttpFailure::Security : HttpFailure::Io;
        response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status >= 400) {
        response.failure = HttpFailure::Io;
        response.error = "HTTP status " + std::to_string(status);
    }
}

std::string HttpClient::urlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::encodeFields(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += urlEncode(name);
        out += '=';
        out += urlEncode(value);
    }
    return out;
}

std::string HttpClient::withQuery(const std::string& url, const HttpFields& query) {
    if (query.empty()) return url;
    std::string base = url;
    std::string fragment;
    if (auto hash = base.find('#'); hash != std::string::npos) {
        fragment = base.substr(hash);
        base.resize(hash);
    }
    char joiner = base.find('?') == std::string::npos ? '?' : '&';
    if (!base.empty() && (base.back() == '?' || base.back() == '&')) joiner = '\0';
    if (joiner) base += joiner;
    return base + encodeFields(query) + fragment;
}

}  // namespace platform::net
