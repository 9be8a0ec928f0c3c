#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/value/Value.h"

namespace platform::net {
class HttpClient;
}

namespace platform::device {

// Sends tracker hits to an analytics collector: hits wait in a bounded queue, go out in order in
// batches of JSON {"hits": [...]} posted to the endpoint, and stay queued while the collector
// cannot be reached, to be sent again later. The oldest hits give way when the queue is full.
// Runs on the host loop (its timers and the polled HTTP client).
class CollectorClient {
public:
    struct Options {
        std::size_t maxQueued = 2000;
        std::size_t batchSize = 25;
        // How long new hits gather before a batch goes.
        std::int64_t batchDelayMs = 500;
        // The first wait after a failure, doubled at each further failure up to the longest.
        std::int64_t retryMs = 5000;
        std::int64_t longestRetryMs = 60000;
    };

    CollectorClient(net::HttpClient& http, Options options);
    explicit CollectorClient(net::HttpClient& http) : CollectorClient(http, Options{}) {}
    ~CollectorClient();
    CollectorClient(const CollectorClient&) = delete;
    CollectorClient& operator=(const CollectorClient&) = delete;

    // Hits wait until an endpoint is known; an address other than http(s) is refused.
    bool setEndpoint(const std::string& url);
    const std::string& endpoint() const { return endpoint_; }
    void add(Value hit);
    // Sends what waits now, unless a batch is on its way.
    void flush();

    std::size_t queued() const { return queue_.size(); }
    std::uint64_t dropped() const { return dropped_; }
    std::uint64_t sent() const { return sent_; }

    // The process's collector, which the trackers' extensions use; none while unset.
    static std::shared_ptr<CollectorClient>& installed();

private:
    void schedule(std::int64_t delayMs);
    void answered(std::size_t count, bool ok);

    net::HttpClient& http_;
    Options options_;
    std::string endpoint_;
    std::deque<Value> queue_;
    std::uint64_t timer_ = 0;
    bool inFlight_ = false;
    std::int64_t backoffMs_ = 0;
    std::uint64_t dropped_ = 0, sent_ = 0, droppedAtSend_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::device
