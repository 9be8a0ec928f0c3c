#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/remoting/RemotingTransport.h"
#include "platform/net/remoting/Responder.h"
#include "platform/value/Value.h"

namespace platform::net {

// A remoting connection over HTTP. connect() only keeps the gateway address; each call is one
// POST of an AMF packet (target = the method, response = "/N" numbered per connection), and
// its reply's "/N/onResult" or "/N/onStatus" goes to the call's responder. Transport problems
// are reported as notices (NetConnectionEvent): a failed HTTP status or an unreadable reply as
// a status notice, a network failure as an I/O error, a refused address or TLS failure as a
// security error, a reply without an answer for its call as an asynchronous error.
class NetConnection : public events::EventDispatcher {
public:
    static constexpr const char* CODE_CALL_FAILED = "NetConnection.Call.Failed";
    static constexpr const char* CODE_BAD_VERSION = "NetConnection.Call.BadVersion";

    explicit NetConnection(std::shared_ptr<RemotingTransport> transport = defaultTransport());
    ~NetConnection() override;

    void connect(const std::string& url);
    // Drops the calls in flight; their responders are never called.
    void close();
    bool connected() const { return connected_; }
    const std::string& uri() const { return url_; }

    // False (and nothing sent) when the connection is not connected.
    bool call(const std::string& method, Responder responder, const Value& argument);

    // The transport a connection uses when none is given; set once by the host.
    static void setDefaultTransport(std::shared_ptr<RemotingTransport> transport);
    static std::shared_ptr<RemotingTransport> defaultTransport();

private:
    struct Pending {
        RemotingTransport::RequestId request;
        Responder responder;
    };

    void onReply(std::uint32_t callNumber, const RemotingTransport::Reply& reply);
    void notify(const char* type, const std::string& text, const char* code = nullptr);

    std::shared_ptr<RemotingTransport> transport_;
    std::string url_;
    bool connected_ = false;
    std::uint32_t nextCallNumber_ = 1;
    std::map<std::uint32_t, Pending> pending_;
};

}  // namespace platform::net
