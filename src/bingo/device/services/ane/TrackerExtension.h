#pragma once

#include <memory>
#include <string>

#include "platform/value/Value.h"

namespace core {
class AppParams;
}

namespace bingo {

// One analytics tracker's extension as the desktop provides it: its hits go to the collector the
// host installed (platform::device::CollectorClient), at the address of the application parameter
// "analytics_url". Without a collector the tracker is unsupported.
class TrackerExtension {
public:
    static constexpr const char* ENDPOINT_PARAM = "analytics_url";

    explicit TrackerExtension(std::string tracker) : _tracker(std::move(tracker)) {}

    bool isSupported() const;
    // Queues the hit {tracker, type, name, time, ...fields}; params, when given, supply the
    // collector's address.
    void send(const std::string& type, const std::string& name,
              const platform::Value& fields = platform::Value(nullptr),
              const std::shared_ptr<core::AppParams>& params = nullptr) const;

private:
    std::string _tracker;
};

}  // namespace bingo
