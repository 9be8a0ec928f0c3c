/*
 * Packs an event's type, value and extra JSON into the one data object that the getters,
 * setMetaData and toString all read.
 */
#include "bingo/vo/logger/UserAnalyticsEventVO.h"

#include "platform/value/Json.h"

namespace bingo {

namespace {

platform::Value dataOf(std::string eventType, std::string eventValue, platform::Value json) {
    platform::Value data = platform::Value::object();
    data.set("eventType", std::move(eventType));
    data.set("eventValue", std::move(eventValue));
    data.set("json", std::move(json));
    return data;
}

}  // namespace

UserAnalyticsEventVO::UserAnalyticsEventVO(std::string eventType, std::string eventValue, platform::Value json)
    : EventDataVO(dataOf(std::move(eventType), std::move(eventValue), std::move(json))) {}

void UserAnalyticsEventVO::setMetaData(core::nsVOSetter, const platform::Value& meta) {
    platform::Value target = json();
    // The new object is stored in _data before the keys are copied, so the merge relies on target
    // and the stored json sharing one object.
    if (target.isNullish()) {
        target = platform::Value::object();
        _data.set("json", target);
    }
    for (const auto& key : meta.keys())
        target.set(key, meta.get(key));
}

std::string UserAnalyticsEventVO::toString() const {
    std::string text = "{event: \"" + eventType() + "\", value: \"" + eventValue() + "\"";
    platform::Value extra = json();
    // Without json, type "a" and value "b" give {event: "a", value: "b"}.
    if (!extra.isNullish()) text += ", json: \"" + platform::Json::stringify(extra) + "\"";
    return text + "}";
}

}  // namespace bingo
