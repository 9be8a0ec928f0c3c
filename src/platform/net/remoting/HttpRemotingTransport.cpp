/*
 * Passes each remoting packet to the HTTP client and turns the response into a transport Reply,
 * copying status, body and error text and translating the kind of failure. The id returned by
 * post() is the client's own, so cancel() can hand it straight back.
 */
#include "platform/net/remoting/HttpRemotingTransport.h"

#include <utility>

namespace platform::net {

RemotingTransport::RequestId HttpRemotingTransport::post(const std::string& url, std::vector<std::uint8_t> body,
                                                         Handler handler) {
    auto request = HttpRequest::postBody(url, std::move(body), kContentType);
    return client_.send(std::move(request), [handler = std::move(handler)](const HttpResponse& response) {
        Reply reply;
        reply.status = response.status;
        reply.body = response.body;
        reply.error = response.error;
        switch (response.failure) {
            case HttpFailure::None:
                reply.failure = Failure::None;
                break;
            case HttpFailure::Security:
                reply.failure = Failure::Security;
                break;
            // The client reports a failed HTTP status as an I/O failure; keep the two apart.
            case HttpFailure::Io:
                // A 404 thus becomes HttpStatus, while a failure with status 0 stays Io.
                reply.failure = response.status >= 400 ? Failure::HttpStatus : Failure::Io;
                break;
        }
        handler(reply);
    });
}

void HttpRemotingTransport::cancel(RequestId id) {
    client_.cancel(id);
}

}  // namespace platform::net
