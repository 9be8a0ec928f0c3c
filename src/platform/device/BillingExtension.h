#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::device {

// The store billing extension's operations and result events, as the device offers them.
class BillingExtension {
public:
    // One owned purchase: the receipt is the JSON text exactly as the store signed it.
    struct Purchase {
        std::string sku;
        std::string orderId;
        std::string receipt;
        std::string signature;
    };
    struct ItemDetails {
        std::string sku;
        std::string title;
        std::string description;
        // The store's own price text, in the player's currency ("$4.99").
        std::string price;
    };
    // The ten result events; each runs later, on the host loop, never inside the call that led to it.
    struct Handlers {
        std::function<void()> serviceReady;
        std::function<void()> serviceUnsupported;
        std::function<void(const std::string& sku)> purchaseSucceeded;
        std::function<void(const std::string& sku, const std::string& reason)> purchaseFailed;
        std::function<void(const std::vector<Purchase>&)> inventoryLoaded;
        std::function<void(const std::string& id, const std::string& text)> inventoryFailed;
        std::function<void(const std::string& sku)> consumed;
        std::function<void(const std::string& id, const std::string& text)> consumeFailed;
        std::function<void(const std::vector<ItemDetails>&)> itemDetails;
        std::function<void(const std::string& id, const std::string& text)> detailsFailed;
    };

    virtual ~BillingExtension() = default;

    virtual bool isSupported() const = 0;
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void clearHandlers() = 0;
    virtual bool isServiceRunning() const = 0;
    virtual void startBillingService(const std::string& publicKey) = 0;
    virtual void stopBillingService() = 0;
    virtual void loadInventory() = 0;
    virtual void purchase(const std::string& sku) = 0;
    virtual void consume(const std::string& sku) = 0;
    virtual void getItemDetails(const std::vector<std::string>& skus) = 0;
};

}  // namespace platform::device
