/*
 * Each store operation becomes a form post to the back end, and its reply is turned into a call to
 * the matching handler. All requests go through post(), which adds the account and settles success
 * or failure, so the operations only read their own results. Handlers are looked up when a reply
 * arrives, so the ones set at that time are called, and an unset one is skipped.
 */
#include "platform/device/DesktopBillingExtension.h"

#include "platform/value/Json.h"

namespace platform::device {

namespace {

// The reason the stand-in gave, or the transport's.
std::string reasonOf(const Value& reply, const std::string& fallback) {
    const Value error = reply.get("error");
    return error.isNullish() ? fallback : error.toString();
}

}  // namespace

DesktopBillingExtension::DesktopBillingExtension(net::HttpClient& http, std::string baseUrl)
    : http_(http),
      baseUrl_(std::move(baseUrl)) {}

void DesktopBillingExtension::setAccount(std::string userId, std::string signature) {
    userId_ = std::move(userId);
    signature_ = std::move(signature);
}

// The object must be owned by a shared_ptr, otherwise weak_from_this() is empty and replies are
// dropped. Because a reply is passed on only while the extension lives, the callers' lambdas can
// capture a plain this.
void DesktopBillingExtension::post(const std::string& path, net::HttpFields fields, Reply reply) {
    fields.emplace_back("user_id", userId_);
    fields.emplace_back("user_sig", signature_);
    std::weak_ptr<DesktopBillingExtension> weak = weak_from_this();
    http_.send(net::HttpRequest::postForm(baseUrl_ + path, std::move(fields)),
               [weak, reply = std::move(reply)](const net::HttpResponse& response) {
                   if (weak.expired()) return;
                   const std::string body = response.text();
                   const Value parsed = Json::parseOr(body, Value::object());
                   // Success needs both a good HTTP status and an ok field of 1 in the body, so a
                   // refusal sent with a good status still counts as a failure.
                   const bool ok = response.ok() && parsed.get("ok").toInt() == 1;
                   const std::string fallback = response.error.empty() ? "refused" : response.error;
                   reply(ok, body, ok ? std::string() : reasonOf(parsed, fallback));
               });
}

void DesktopBillingExtension::startBillingService(const std::string& publicKey) {
    (void)publicKey;
    if (running_) return;
    // Set when the start is asked for, not when the answer comes, so a second call in between
    // sends no second request.
    running_ = true;
    post("/status", {}, [this](bool ok, const std::string&, const std::string&) {
        if (ok && handlers_.serviceReady) handlers_.serviceReady();
        if (!ok && handlers_.serviceUnsupported) handlers_.serviceUnsupported();
    });
}

void DesktopBillingExtension::stopBillingService() {
    // Only the flag changes; requests already under way still report to the handlers.
    running_ = false;
}

void DesktopBillingExtension::loadInventory() {
    post("/inventory", {}, [this](bool ok, const std::string& body, const std::string& error) {
        if (!ok) {
            if (handlers_.inventoryFailed) handlers_.inventoryFailed("inventory", error);
            return;
        }
        std::vector<Purchase> owned;
        const Value list = Json::parseOr(body, Value::object()).get("purchases");
        for (const Value& entry : list.elements()) {
            // The braces fill Purchase by position, so this order must match the order of its
            // fields.
            owned.push_back({entry.get("sku").toString(), entry.get("orderId").toString(),
                             entry.get("receipt").toString(), entry.get("signature").toString()});
        }
        if (handlers_.inventoryLoaded) handlers_.inventoryLoaded(owned);
    });
}

void DesktopBillingExtension::purchase(const std::string& sku) {
    // Without a sheet the purchase goes ahead with no question asked.
    if (!sheet_) {
        pay(sku);
        return;
    }
    // The dialog may be answered after the extension is gone, so the answer holds only a weak
    // pointer and then does nothing.
    std::weak_ptr<DesktopBillingExtension> weak = weak_from_this();
    sheet_(sku, [weak, sku](bool paid) {
        auto self = weak.lock();
        if (!self) return;
        if (paid) {
            self->pay(sku);
        } else if (self->handlers_.purchaseFailed) {
            self->handlers_.purchaseFailed(sku, "User canceled");
        }
    });
}

void DesktopBillingExtension::pay(const std::string& sku) {
    post("/purchase", {{"sku", sku}}, [this, sku](bool ok, const std::string&, const std::string& error) {
        if (ok && handlers_.purchaseSucceeded) handlers_.purchaseSucceeded(sku);
        if (!ok && handlers_.purchaseFailed) handlers_.purchaseFailed(sku, error);
    });
}

void DesktopBillingExtension::consume(const std::string& sku) {
    post("/consume", {{"sku", sku}}, [this, sku](bool ok, const std::string&, const std::string& error) {
        if (ok && handlers_.consumed) handlers_.consumed(sku);
        // The first argument names the failed operation, not the sku.
        if (!ok && handlers_.consumeFailed) handlers_.consumeFailed("consume", error);
    });
}

void DesktopBillingExtension::getItemDetails(const std::vector<std::string>& skus) {
    std::string list;
    // The skus travel as one comma-separated field: "a" and "b" give "a,b". An empty vector still
    // sends the request, with an empty field.
    for (const auto& sku : skus)
        list += (list.empty() ? "" : ",") + sku;
    post("/details", {{"skus", list}}, [this](bool ok, const std::string& body, const std::string& error) {
        if (!ok) {
            if (handlers_.detailsFailed) handlers_.detailsFailed("details", error);
            return;
        }
        std::vector<ItemDetails> items;
        const Value list = Json::parseOr(body, Value::object()).get("items");
        for (const Value& entry : list.elements()) {
            items.push_back({entry.get("sku").toString(), entry.get("title").toString(),
                             entry.get("description").toString(), entry.get("price").toString()});
        }
        if (handlers_.itemDetails) handlers_.itemDetails(items);
    });
}

}  // namespace platform::device
