#pragma once

#include <cstdint>

#include "backend/BillingStandIn.h"
#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "backend/StoreCatalog.h"
#include "platform/value/Value.h"

namespace backend {

// The server's side of every purchase. "StoreData.buy" sells a chips or coins pack: it checks the
// stored balance, takes the price and pays the pack's rewards in one unit of work. "Gstore.get"
// credits a cash purchase only for a receipt whose signature checks out against the billing
// public key, whose order the billing recorded for this very player and product, and which was
// neither consumed nor credited before; an order is credited once.
// Both answer {success, rwd, balances}; a refusal carries "status" and a readable "message".
class StoreService {
public:
    StoreService(Database& db, PlayerStore& players, StoreCatalog& catalog, BillingStandIn& billing)
        : db_(db),
          players_(players),
          catalog_(catalog),
          billing_(billing) {}

    platform::Value buy(const platform::Value& params, std::int64_t userId);
    platform::Value verifyPurchase(const platform::Value& params, std::int64_t userId);
    StoreCatalog& catalog() { return catalog_; }

private:
    Database& db_;
    PlayerStore& players_;
    StoreCatalog& catalog_;
    BillingStandIn& billing_;
};

}  // namespace backend
