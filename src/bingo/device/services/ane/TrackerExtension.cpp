/*
 * Stamps a caller's fields with the tracker's identity and passes the result to the installed
 * collector, giving up quietly when there is none.
 */
#include "bingo/device/services/ane/TrackerExtension.h"

#include "core/models/AppParams.h"
#include "platform/device/CollectorClient.h"
#include "platform/host/Host.h"

namespace bingo {

using platform::Value;
using platform::device::CollectorClient;

bool TrackerExtension::isSupported() const {
    return CollectorClient::installed() != nullptr;
}

void TrackerExtension::send(const std::string& type, const std::string& name, const Value& fields,
                            const std::shared_ptr<core::AppParams>& params) const {
    const auto& collector = CollectorClient::installed();
    if (!collector) return;
    // The parameter is read only while the collector has no address, so one already set is kept.
    if (params && collector->endpoint().empty()) {
        const Value url = params->getString(ENDPOINT_PARAM);
        if (url.isString()) collector->setEndpoint(url.toString());
    }
    Value hit = Value::object();
    if (fields.isObject()) {
        for (const auto& key : fields.keys())
            hit.set(key, fields.get(key));
    }
    // Set after the copied fields, so a caller's field called "type" can't replace the real one.
    hit.set("tracker", _tracker);
    hit.set("type", type);
    hit.set("name", name);
    if (auto* host = platform::host::Host::current()) hit.set("time", static_cast<double>(host->now()));
    collector->add(hit);
}

}  // namespace bingo
