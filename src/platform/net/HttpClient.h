#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform::net {

// An HTTP client on libcurl's multi interface. Nothing blocks: send() queues a transfer, poll()
// (run once per loop turn) moves every transfer on without waiting and calls the handlers of
// those that ended, on the caller's thread. Only http and https are spoken, redirects included.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Handler = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request; the handler runs from a later poll(), exactly once, unless cancelled.
    RequestId send(HttpRequest request, Handler handler);
    // Drops a running request without calling its handler; false when it is not running.
    bool cancel(RequestId id);
    void poll();
    std::size_t pending() const { return transfers_.size(); }

    static std::string urlEncode(std::string_view text);
    static std::string encodeFields(const HttpFields& fields);
    static std::string withQuery(const std::string& url, const HttpFields& query);

private:
    struct Transfer;

    void finish(Transfer& transfer, int curlCode);

    void* multi_ = nullptr;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::net
