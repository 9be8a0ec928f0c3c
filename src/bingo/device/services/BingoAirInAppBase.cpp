/*
 * Listens for purchase requests where the store is supported and turns results into
 * PURCHASE_CALLBACK events. A request's data passes from the listener to the virtual
 * purchaseListener(), which here only puts up the loading overlay; the work with a store and the
 * call to dispatchPurchaseCallback() are left to derived classes.
 */
#include "bingo/device/services/BingoAirInAppBase.h"

#include "bingo/device/events/BingoAIREvent.h"
#include "core/events/InAppPurchaseEvent.h"

namespace bingo {

using platform::Value;

void BingoAirInAppBase::initService(const Value& params) {
    BingoANEServices::initService(params);
    // The inherited isSupported() returns false, so a derived class hears requests only if it
    // overrides it. The second test keeps a repeated start from adding another listener, which
    // would handle each request twice.
    if (!isSupported() || _purchaseListener) return;
    _purchaseListener = addEventListener(core::InAppPurchaseEvent::PURCHASE, [this](platform::events::Event& e) {
        auto* request = dynamic_cast<core::GameEvent*>(&e);
        if (request && request->eventData()) purchaseListener(request->eventData()->data());
    });
}

std::optional<std::string> BingoAirInAppBase::localizedPrice(const std::string& packId) const {
    (void)packId;
    return std::nullopt;
}

void BingoAirInAppBase::purchaseListener(const Value& request) {
    (void)request;
    addLoadingScreen();
}

void BingoAirInAppBase::dispatchPurchaseCallback(bool success, const std::string& rwd,
                                                 const std::shared_ptr<PopupVOStorePack>& pack,
                                                 const std::string& orderId) {
    Value data = Value::object();
    data.set("status", success ? 1 : 0);
    data.set("rwd", rwd);
    // Left out when null, as orderId is when empty, so a reader has to test for these keys.
    if (pack) data.set("pack", Value::native(pack));
    if (!orderId.empty()) data.set("orderId", orderId);
    dispatch(std::make_shared<BingoAIREvent>(BingoAIREvent::PURCHASE_CALLBACK, data));
}

void BingoAirInAppBase::cleanUp() {
    if (_purchaseListener) removeEventListener(_purchaseListener);
    _purchaseListener = 0;
    BingoANEServices::cleanUp();
}

}  // namespace bingo
