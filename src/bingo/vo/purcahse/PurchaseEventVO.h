/*
 * Packs a purchase request into an untyped object, so the pack travels as a native value beside
 * the two callbacks. The typed pack getter undoes that wrapping.
 */
#pragma once

#include <memory>

#include "bingo/vo/purcahse/PopupVOStorePack.h"

namespace bingo {

// The request to buy one pack, with the callbacks of the store that asked.
class PurchaseEventVO : public core::EventDataVO {
public:
    PurchaseEventVO(std::shared_ptr<PopupVOStorePack> pack, platform::Value callback = platform::Value(nullptr),
                    platform::Value callbackBeforePurchase = platform::Value(nullptr))
        : EventDataVO(platform::Value::object()) {
        // All three keys are set even when a value is missing; a null pack is stored as an
        // explicit null.
        _data.set("pack", pack ? platform::Value::native(pack) : platform::Value(nullptr));
        _data.set("callback", std::move(callback));
        _data.set("callbackBeforePurchase", std::move(callbackBeforePurchase));
    }

    // The type asked for here has to match the one the constructor wrapped.
    std::shared_ptr<PopupVOStorePack> pack() const { return _data.get("pack").native<PopupVOStorePack>(); }
    platform::Value callback() const { return _data.get("callback"); }
    platform::Value callbackBeforePurchase() const { return _data.get("callbackBeforePurchase"); }
};

}  // namespace bingo
