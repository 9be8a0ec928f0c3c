/*
 * Hits enter the queue through add(), and schedule() arms at most one timer, which leads to
 * flush(). That posts copies of the oldest hits, and answered() removes them on success or
 * arranges a retry. Timer and reply callbacks hold a weak pointer to alive_, which expires with
 * the client.
 */
#include "platform/device/CollectorClient.h"

#include <algorithm>

#include "platform/host/Host.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/value/Json.h"

namespace platform::device {

CollectorClient::CollectorClient(net::HttpClient& http, Options options) : http_(http), options_(options) {}

CollectorClient::~CollectorClient() {
    *alive_ = false;
    if (auto* host = host::Host::current(); host && timer_) host->cancel(timer_);
}

std::shared_ptr<CollectorClient>& CollectorClient::installed() {
    static std::shared_ptr<CollectorClient> client;
    return client;
}

bool CollectorClient::setEndpoint(const std::string& url) {
    if (url == endpoint_) return true;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    endpoint_ = url;
    if (!queue_.empty()) schedule(options_.batchDelayMs);
    return true;
}

void CollectorClient::add(Value hit) {
    queue_.push_back(std::move(hit));
    while (queue_.size() > options_.maxQueued) {
        queue_.pop_front();
        ++dropped_;
    }
    // During a backoff the retry timer is left to do the sending, so new hits cannot shorten the
    // wait.
    if (backoffMs_ == 0) schedule(options_.batchDelayMs);
}

void CollectorClient::schedule(std::int64_t delayMs) {
    auto* host = host::Host::current();
    if (!host || timer_ || inFlight_) return;
    std::weak_ptr<bool> alive = alive_;
    timer_ = host->setTimeout(delayMs, [this, alive] {
        if (alive.expired()) return;
        timer_ = 0;
        flush();
    });
}

void CollectorClient::flush() {
    if (inFlight_ || queue_.empty() || endpoint_.empty()) return;
    if (auto* host = host::Host::current(); host && timer_) host->cancel(timer_);
    timer_ = 0;
    const std::size_t count = std::min(queue_.size(), options_.batchSize);
    Value hits = Value::array();
    for (std::size_t i = 0; i < count; ++i)
        hits.push(queue_[i]);
    Value body = Value::object();
    body.set("hits", hits);
    const std::string text = Json::stringify(body);
    inFlight_ = true;
    // Remembered so that answered() can tell how many hits were dropped while this batch was away.
    droppedAtSend_ = dropped_;
    std::weak_ptr<bool> alive = alive_;
    http_.send(
        net::HttpRequest::postBody(endpoint_, std::vector<std::uint8_t>(text.begin(), text.end()), "application/json"),
        [this, alive, count](const net::HttpResponse& response) {
            if (alive.expired()) return;
            answered(count, response.ok());
        });
}

void CollectorClient::answered(std::size_t count, bool ok) {
    // Cleared first, because schedule() does nothing while a batch is in flight.
    inFlight_ = false;
    if (!ok) {
        // With the default options the waits run 5000, 10000, 20000, 40000 and then 60000 ms.
        backoffMs_ = backoffMs_ == 0 ? options_.retryMs : std::min(backoffMs_ * 2, options_.longestRetryMs);
        schedule(backoffMs_);
        return;
    }
    backoffMs_ = 0;
    // Hits of the batch that gave way to newer ones meanwhile are gone from the queue already.
    const std::uint64_t gone = dropped_ - droppedAtSend_;
    // Drops take the front of the queue, where the batch lies: if 3 of 25 posted hits were dropped
    // meanwhile, only 22 remain to erase.
    const std::size_t sent = count > gone ? std::min<std::size_t>(count - gone, queue_.size()) : 0;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(sent));
    sent_ += sent;
    if (!queue_.empty()) schedule(0);
}

}  // namespace platform::device
