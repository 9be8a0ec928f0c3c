#pragma once

#include <climits>
#include <optional>
#include <string>

#include "core/vo/EventDataVO.h"
#include "platform/value/Callback.h"

namespace core {

// A social share request. Posts with a key are counted per key for the run of the application
// and dropped once the count has reached maxCount; posts without a key are never counted.
class EventVOViralPost : public EventDataVO {
public:
    static constexpr int NO_LIMIT = INT_MAX;

    EventVOViralPost(std::string id, std::optional<std::string> key = std::nullopt, int maxCount = NO_LIMIT,
                     platform::Callback callback = {}, platform::Callback modifier = {},
                     platform::Value data = platform::Value(nullptr))
        : EventDataVO(std::move(data)),
          _id(std::move(id)),
          _key(std::move(key)),
          _maxCount(maxCount),
          _callback(std::move(callback)),
          _modifier(std::move(modifier)) {}

    // The id of a record of the settings document's viral section.
    const std::string& id() const { return _id; }
    const std::optional<std::string>& key() const { return _key; }
    int maxCount() const { return _maxCount; }
    // Called by the social connector when the post is done.
    const platform::Callback& callback() const { return _callback; }
    // Applied to the post's data before it is sent; answers the data to send.
    const platform::Callback& modifier() const { return _modifier; }

private:
    std::string _id;
    std::optional<std::string> _key;
    int _maxCount;
    platform::Callback _callback;
    platform::Callback _modifier;
};

}  // namespace core
