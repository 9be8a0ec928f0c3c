#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backend/BillingKey.h"
#include "backend/Database.h"
#include "backend/FormFields.h"
#include "backend/SessionSigner.h"
#include "backend/StoreCatalog.h"

namespace backend {

// Stands in for the device's store billing: it sells the catalogue's cash packs as products
// ("andp_" and the pack id), records every order, signs each purchase receipt with its own key,
// lists what a player owns and has not consumed, and consumes. A product that is owned and not
// consumed cannot be bought again. Every request names the player by id and session signature.
//   POST /billing/status, /billing/inventory, /billing/purchase {sku}, /billing/consume {sku},
//   /billing/details {skus: comma-separated}
class BillingStandIn {
public:
    static constexpr const char* SKU_PREFIX = "andp_";
    static constexpr const char* PACKAGE = "com.torvik.bingo";

    struct Order {
        std::string orderId;
        std::int64_t userId = 0;
        std::string sku;
        std::string receipt;
        std::string signature;
        bool consumed = false;
        bool credited = false;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Now = std::function<std::int64_t()>;  // seconds since 1970

    BillingStandIn(Database& db, StoreCatalog& catalog, const SessionSigner& signer, const BillingKey& key, Now now)
        : db_(db),
          catalog_(catalog),
          signer_(signer),
          key_(key),
          now_(std::move(now)) {}

    bool createTables();
    Reply handle(const std::string& action, const FormFields& form);

    std::optional<Order> findOrder(const std::string& orderId);
    // Marks the order credited; false when it was credited already (or is unknown).
    bool markCredited(const std::string& orderId);
    const BillingKey& key() const { return key_; }

private:
    Reply purchase(std::int64_t userId, const std::string& sku);
    Reply inventory(std::int64_t userId);
    Reply consume(std::int64_t userId, const std::string& sku);
    Reply details(const std::string& skus);
    std::string newOrderId();

    Database& db_;
    StoreCatalog& catalog_;
    const SessionSigner& signer_;
    const BillingKey& key_;
    Now now_;
};

}  // namespace backend
