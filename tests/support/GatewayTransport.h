/*
 * Turns each POST into a deferred call on the host, which hands the body to the gateway and the
 * result to the handler. While hold is set, posts queue up instead, and release() defers them in
 * the order they came. Cancelling only notes the id, which the deferred call looks up before it
 * reaches the gateway.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend/RemotingGateway.h"
#include "platform/host/Host.h"
#include "platform/net/remoting/RemotingTransport.h"

namespace bingotest {

// Remote calls straight into the loopback back end's gateway, answered on the next loop turn.
// While held, posts wait until released (or for ever).
class GatewayTransport : public platform::net::RemotingTransport {
public:
    GatewayTransport(backend::RemotingGateway& gateway, platform::host::Host& host) : gateway_(gateway), host_(host) {}

    RequestId post(const std::string& url, std::vector<std::uint8_t> body, Handler handler) override {
        (void)url;
        const RequestId id = next_++;
        if (hold) {
            held_.push_back({id, std::move(body), std::move(handler)});
            return id;
        }
        answerLater(id, std::move(body), std::move(handler));
        return id;
    }
    // Works for a held post as well as a deferred one, but a held one still counts in heldCount()
    // until release().
    void cancel(RequestId id) override { cancelled_.push_back(id); }

    void release() {
        hold = false;
        auto held = std::move(held_);
        held_.clear();
        for (auto& post : held)
            answerLater(post.id, std::move(post.body), std::move(post.handler));
    }
    std::size_t heldCount() const { return held_.size(); }

    bool hold = false;

private:
    struct Held {
        RequestId id;
        std::vector<std::uint8_t> body;
        Handler handler;
    };

    void answerLater(RequestId id, std::vector<std::uint8_t> body, Handler handler) {
        // The call captures this, so the transport must still exist when the host runs it.
        host_.defer([this, id, body = std::move(body), handler = std::move(handler)] {
            for (RequestId gone : cancelled_) {
                if (gone == id) return;
            }
            Reply reply;
            auto answer = gateway_.handle(body);
            // An empty answer reaches the handler as an Io failure, a filled one as status 200
            // with the gateway's bytes.
            if (!answer) {
                reply.failure = Failure::Io;
                reply.error = "not a remoting packet";
            } else {
                reply.status = 200;
                reply.body = std::move(*answer);
            }
            handler(reply);
        });
    }

    backend::RemotingGateway& gateway_;
    platform::host::Host& host_;
    RequestId next_ = 1;
    std::vector<Held> held_;
    std::vector<RequestId> cancelled_;
};

}  // namespace bingotest
