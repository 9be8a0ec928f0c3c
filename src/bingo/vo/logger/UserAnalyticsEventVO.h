#pragma once

#include <string>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// One funnel step or screen view. The values live in the data object under "eventType",
// "eventValue" and "json", and that object is what the funnel record sends.
class UserAnalyticsEventVO : public core::EventDataVO {
public:
    UserAnalyticsEventVO(std::string eventType, std::string eventValue = "",
                         platform::Value json = platform::Value(nullptr));

    std::string eventType() const { return _data.get("eventType").toString(); }
    std::string eventValue() const { return _data.get("eventValue").toString(); }
    platform::Value json() const { return _data.get("json"); }

    // Copies every key of meta into json (made an empty object first when null); a key already
    // there is replaced.
    void setMetaData(core::nsVOSetter, const platform::Value& meta);

    // {event: "...", value: "...", json: "..."} for the log; json only when set.
    std::string toString() const;
};

}  // namespace bingo
