#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/net/remoting/RemotingTransport.h"

namespace testsupport {

// A remoting transport that keeps each POST until the test answers it.
class FakeRemotingTransport : public platform::net::RemotingTransport {
public:
    struct Post {
        RequestId id;
        std::string url;
        std::vector<std::uint8_t> body;
        Handler handler;
    };

    RequestId post(const std::string& url, std::vector<std::uint8_t> body, Handler handler) override;
    void cancel(RequestId id) override;

    // Answers the oldest open POST; false when none is open.
    bool answer(const Reply& reply);
    bool answerBody(std::vector<std::uint8_t> body);
    // Answers one POST, by its id; false when it is not open.
    bool answerBodyTo(RequestId id, std::vector<std::uint8_t> body);
    bool fail(Failure failure, std::string error = "failed");

    const std::vector<Post>& sent() const { return sent_; }
    std::size_t open() const { return open_.size(); }
    std::size_t cancelled() const { return cancelled_; }

private:
    RequestId nextId_ = 1;
    std::vector<Post> sent_;
    std::map<RequestId, Handler> open_;
    std::size_t cancelled_ = 0;
};

}  // namespace testsupport
