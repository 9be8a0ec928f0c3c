#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bingo/device/services/BingoANEServices.h"
#include "bingo/vo/purcahse/PopupVOStorePack.h"

namespace bingo {

// The store-neutral part of store billing: takes the purchase requests of cash packs and answers
// each verified purchase with the billing result event.
class BingoAirInAppBase : public BingoANEServices {
public:
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    // The store's own price text of a pack, when the store gave one.
    virtual std::optional<std::string> localizedPrice(const std::string& packId) const;
    void cleanUp() override;

protected:
    virtual void purchaseListener(const platform::Value& request);
    virtual void purchaseItem(const std::string& sku) { (void)sku; }
    // Raises the billing result; the pack and order id travel with it when known.
    void dispatchPurchaseCallback(bool success, const std::string& rwd,
                                  const std::shared_ptr<PopupVOStorePack>& pack = nullptr,
                                  const std::string& orderId = "");

    std::shared_ptr<PopupVOStorePack> _activePackVO;
    std::optional<std::string> _activePurchaseId;
    std::string PACK_ID_PREFIX;

private:
    platform::events::ListenerId _purchaseListener = 0;
};

}  // namespace bingo
