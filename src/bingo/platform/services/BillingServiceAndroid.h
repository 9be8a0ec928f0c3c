#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bingo/device/services/BingoAirInAppBase.h"
#include "core/ns/nsModelSetter.h"
#include "platform/device/BillingExtension.h"

namespace bingo {

// Store billing: buys a pack's product, has every owned purchase verified and credited by the
// server ("Gstore.get"), consumes it at the store once the server's verdict is final, and tells
// the game. Verifications run one at a time, each answer bound to its own order; a purchase that
// could not be verified for a passing reason stays owned and is tried again at the next
// delivery (the next purchase or the next start).
class BillingServiceAndroid : public BingoAirInAppBase, private core::nsModelSetter::Open {
public:
    static constexpr const char* API_VERIFY = "Gstore.get";
    static constexpr const char* SKU_PREFIX = "andp_";
    // How long a verification may take before the player is told and it waits for the next
    // delivery.
    static constexpr double VERIFY_TIMEOUT_MS = 30000;
    // The verdicts of the server besides success.
    static constexpr const char* STATUS_DELIVERED = "delivered";
    static constexpr const char* STATUS_RETRY = "retry";

    // The process's extension, made once and kept across reloads; on the desktop it is made from
    // the application parameter "billing_url" when nothing set one.
    static inline std::shared_ptr<platform::device::BillingExtension> extension;

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    bool isSupported() const override { return extension && extension->isSupported(); }
    std::optional<std::string> localizedPrice(const std::string& packId) const override;
    void timerListener(core::GameEvent& event) override;
    void cleanUp() override;

    // The owned purchases of the last inventory load, one per order.
    const std::vector<platform::device::BillingExtension::Purchase>& purchases() const { return _myPurchases; }
    bool verifying() const { return _current.has_value(); }

protected:
    void purchaseListener(const platform::Value& request) override;
    void purchaseItem(const std::string& sku) override;
    void preloaderCompleteListener() override;

private:
    void registerHandlers();
    void reloadInventory();
    void onInventoryLoaded(const std::vector<platform::device::BillingExtension::Purchase>& owned);
    void deliverNext();
    void updateBackendAbtPurchase(const platform::device::BillingExtension::Purchase& purchase);
    void amfPurchaseListener(const std::string& orderId, const platform::Value& reply);
    void verificationPending(const std::string& orderId, const std::string& why);
    void onConsumed(const std::string& sku);
    void onPurchaseFailed(const std::string& sku, const std::string& reason);
    void finishCurrent();
    void liftOverlay();
    void tellPlayer(const std::string& title, const std::string& body);
    void showPurchaseSheet(const std::string& sku, std::function<void(bool)> answer);
    void reconcile(const platform::Value& balances);
    std::shared_ptr<PopupVOStorePack> packOf(const std::string& sku) const;
    std::vector<std::string> cashSkus() const;

    std::vector<platform::device::BillingExtension::Purchase> _myPurchases;
    std::optional<platform::device::BillingExtension::Purchase> _currentPurchaseData;
    std::optional<std::string> _current;  // order id of the verification under way
    std::set<std::string> _deferred;      // orders left for the next delivery
    std::map<std::string, std::string> _prices;
    double _waitedMs = 0;
    bool _overlayHeld = false;
    bool _started = false;
    // Answers that arrive after clean-up find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
