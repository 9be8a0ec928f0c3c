#pragma once

#include <memory>
#include <string>

#include "bingo/vo/purcahse/PopupVOStorePack.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// The result of a purchase: status 1 is a success. The pack bought and the store's order id
// travel with it when the payer knows them, so that overlapping purchases each log their own.
class PurchaseCallbackEventVO : public core::EventDataVO {
public:
    PurchaseCallbackEventVO(int status, const std::string& rewardJson, std::shared_ptr<PopupVOStorePack> pack = nullptr,
                            const std::string& orderId = "")
        : EventDataVO(platform::Value::object()) {
        _data.set("success", status == 1);
        _data.set("rewardJson", rewardJson);
        if (pack) _data.set("pack", platform::Value::native(pack));
        if (!orderId.empty()) _data.set("orderId", orderId);
    }

    bool success() const { return _data.get("success").toBool(); }
    std::string rewardJson() const { return _data.get("rewardJson").toString(); }
    // Null when the payer did not say which pack it was.
    std::shared_ptr<PopupVOStorePack> pack() const { return _data.get("pack").native<PopupVOStorePack>(); }
    // Empty when the payer has no order id (chips and coins purchases).
    std::string orderId() const {
        const platform::Value id = _data.get("orderId");
        return id.isNullish() ? std::string() : id.toString();
    }
};

}  // namespace bingo
