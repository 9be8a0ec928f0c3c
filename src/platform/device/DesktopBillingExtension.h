#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/BillingExtension.h"
#include "platform/net/HttpClient.h"

namespace platform::device {

// The billing extension of the desktop build: the store is the loopback back end's billing
// stand-in, reached over HTTP, and the store's purchase sheet is a dialog the game shows. Every
// request names the signed-in player, whom the stand-in checks.
class DesktopBillingExtension : public BillingExtension, public std::enable_shared_from_this<DesktopBillingExtension> {
public:
    // Asks the player to pay for the sku; answer(true) pays, answer(false) cancels.
    using PurchaseSheet = std::function<void(const std::string& sku, std::function<void(bool pay)> answer)>;

    DesktopBillingExtension(net::HttpClient& http, std::string baseUrl);

    void setAccount(std::string userId, std::string signature);
    void setPurchaseSheet(PurchaseSheet sheet) { sheet_ = std::move(sheet); }
    const std::string& baseUrl() const { return baseUrl_; }

    bool isSupported() const override { return !baseUrl_.empty(); }
    void setHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void clearHandlers() override { handlers_ = {}; }
    bool isServiceRunning() const override { return running_; }
    void startBillingService(const std::string& publicKey) override;
    void stopBillingService() override;
    void loadInventory() override;
    void purchase(const std::string& sku) override;
    void consume(const std::string& sku) override;
    void getItemDetails(const std::vector<std::string>& skus) override;

private:
    using Reply = std::function<void(bool ok, const std::string& body, const std::string& error)>;
    void post(const std::string& path, net::HttpFields fields, Reply reply);
    void pay(const std::string& sku);

    net::HttpClient& http_;
    std::string baseUrl_;
    std::string userId_;
    std::string signature_;
    PurchaseSheet sheet_;
    Handlers handlers_;
    bool running_ = false;
};

}  // namespace platform::device
