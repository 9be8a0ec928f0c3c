#pragma once

#include <string>

#include "core/vo/EventDataVO.h"

namespace bingo {

// The result of a purchase: status 1 is a success.
class PurchaseCallbackEventVO : public core::EventDataVO {
public:
    PurchaseCallbackEventVO(int status, const std::string& rewardJson) : EventDataVO(platform::Value::object()) {
        _data.set("success", status == 1);
        _data.set("rewardJson", rewardJson);
    }

    bool success() const { return _data.get("success").toBool(); }
    std::string rewardJson() const { return _data.get("rewardJson").toString(); }
};

}  // namespace bingo
