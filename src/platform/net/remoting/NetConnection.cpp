/*
 * Turns each remote call into one posted AMF packet and routes the reply back to its responder.
 * call() files the responder under a fresh number and onReply() takes it out again, so a call gets
 * at most one answer. Failures in transport or decoding go to the event listeners through
 * notify(), not to the responder. close() empties the same table and cancels the requests it held.
 */
#include "platform/net/remoting/NetConnection.h"

#include <utility>

#include "platform/net/amf/AmfPacket.h"
#include "platform/net/remoting/NetConnectionEvent.h"

namespace platform::net {

namespace {

// A function-local static is created on first use, so the slot works even when another static
// initialiser asks for it.
std::shared_ptr<RemotingTransport>& defaultSlot() {
    static std::shared_ptr<RemotingTransport> transport;
    return transport;
}

// The size test comes first because the subtraction would wrap for a text shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Connections built earlier keep the transport they took at construction.
void NetConnection::setDefaultTransport(std::shared_ptr<RemotingTransport> transport) {
    defaultSlot() = std::move(transport);
}

std::shared_ptr<RemotingTransport> NetConnection::defaultTransport() {
    return defaultSlot();
}

NetConnection::NetConnection(std::shared_ptr<RemotingTransport> transport) : transport_(std::move(transport)) {}

NetConnection::~NetConnection() {
    close();
}

void NetConnection::connect(const std::string& url) {
    url_ = url;
    connected_ = true;
}

void NetConnection::close() {
    connected_ = false;
    auto pending = std::move(pending_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    pending_.clear();
    if (transport_) {
        for (auto& [number, call] : pending)
            transport_->cancel(call.request);
    }
}

bool NetConnection::call(const std::string& method, Responder responder, const Value& argument) {
    if (!connected_) return false;
    if (!transport_) {
        notify(NetConnectionEvent::IO_ERROR, "no transport for remote calls");
        return false;
    }
    std::uint32_t number = nextCallNumber_++;
    AmfPacket packet;
    std::string response = "/";
    response += std::to_string(number);
    packet.messages.push_back({method, response, Value::array({argument})});
    // The handler may outlive this connection only until close() cancels its request.
    auto request = transport_->post(url_, packet.encode(),
                                    [this, number](const RemotingTransport::Reply& reply) { onReply(number, reply); });
    // Recorded only after post() returns, which relies on the transport running the handler later:
    // a handler run inside post() would find no entry, and its reply would be ignored.
    pending_[number] = {request, std::move(responder)};
    return true;
}

void NetConnection::onReply(std::uint32_t callNumber, const RemotingTransport::Reply& reply) {
    auto it = pending_.find(callNumber);
    if (it == pending_.end()) return;
    // The entry is removed before anything is reported, so a responder or listener that closes the
    // connection or starts another call does not meet the call being answered.
    Responder responder = std::move(it->second.responder);
    pending_.erase(it);

    switch (reply.failure) {
        case RemotingTransport::Failure::None:
            break;
        case RemotingTransport::Failure::Io:
            notify(NetConnectionEvent::IO_ERROR, reply.error);
            return;
        case RemotingTransport::Failure::Security:
            notify(NetConnectionEvent::SECURITY_ERROR, reply.error);
            return;
        case RemotingTransport::Failure::HttpStatus:
            notify(NetConnectionEvent::NET_STATUS, reply.error, CODE_CALL_FAILED);
            return;
    }
    std::string error;
    auto packet = AmfPacket::decode(reply.body, &error);
    if (!packet) {
        notify(NetConnectionEvent::NET_STATUS, "unreadable reply: " + error, CODE_BAD_VERSION);
        return;
    }
    std::string prefix = "/";
    prefix += std::to_string(callNumber);
    // The closing slash keeps call 1 from taking an answer to call 12: "/12/onResult" starts with
    // "/1" but not with "/1/".
    prefix += '/';
    for (const auto& message : packet->messages) {
        if (message.target.rfind(prefix, 0) != 0) continue;
        if (endsWith(message.target, "/onResult")) {
            responder.result(message.body);
            return;
        }
        if (endsWith(message.target, "/onStatus")) {
            responder.fault(message.body);
            return;
        }
    }
    notify(NetConnectionEvent::ASYNC_ERROR, "reply without an answer for call " + prefix);
}

// Without a code the info stays a default Value; the NET_STATUS notices pass one and so carry the
// filled object.
void NetConnection::notify(const char* type, const std::string& text, const char* code) {
    Value info;
    if (code) {
        info = Value::object();
        info.set("code", code);
        info.set("level", "error");
        info.set("description", text);
    }
    dispatchEvent(std::make_shared<NetConnectionEvent>(type, text, info));
}

}  // namespace platform::net
