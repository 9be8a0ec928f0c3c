#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/remoting/RemotingTransport.h"

namespace platform::net {

// Remoting over the host's HTTP client: each packet one POST of "application/x-amf", answered
// when the host loop polls the client.
class HttpRemotingTransport : public RemotingTransport {
public:
    static constexpr const char* kContentType = "application/x-amf";

    explicit HttpRemotingTransport(HttpClient& client) : client_(client) {}

    RequestId post(const std::string& url, std::vector<std::uint8_t> body, Handler handler) override;
    void cancel(RequestId id) override;

private:
    HttpClient& client_;
};

}  // namespace platform::net
