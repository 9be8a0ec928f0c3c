/*
 * Records each POST twice, as a lasting entry in the sent log and as an open handler keyed by its
 * id. Ids only rise and the map is ordered, so its first entry is the oldest open request.
 * Answering or cancelling removes the handler but leaves the log as it was.
 */
#include "support/FakeRemotingTransport.h"

#include <utility>

namespace testsupport {

FakeRemotingTransport::RequestId FakeRemotingTransport::post(const std::string& url, std::vector<std::uint8_t> body,
                                                             Handler handler) {
    RequestId id = nextId_++;
    sent_.push_back({id, url, body, handler});
    open_[id] = std::move(handler);
    return id;
}

void FakeRemotingTransport::cancel(RequestId id) {
    if (open_.erase(id)) ++cancelled_;
}

bool FakeRemotingTransport::answer(const Reply& reply) {
    if (open_.empty()) return false;
    // The entry is erased before the handler runs, so the handler may itself post or cancel
    // without disturbing this one.
    auto handler = std::move(open_.begin()->second);
    open_.erase(open_.begin());
    handler(reply);
    return true;
}

bool FakeRemotingTransport::answerBody(std::vector<std::uint8_t> body) {
    Reply reply;
    reply.status = 200;
    reply.body = std::move(body);
    return answer(reply);
}

bool FakeRemotingTransport::answerBodyTo(RequestId id, std::vector<std::uint8_t> body) {
    auto it = open_.find(id);
    if (it == open_.end()) return false;
    auto handler = std::move(it->second);
    open_.erase(it);
    Reply reply;
    reply.status = 200;
    reply.body = std::move(body);
    handler(reply);
    return true;
}

bool FakeRemotingTransport::fail(Failure failure, std::string error) {
    Reply reply;
    reply.failure = failure;
    reply.error = std::move(error);
    return answer(reply);
}

}  // namespace testsupport
