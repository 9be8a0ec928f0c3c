/*
 * Lists the item bought, what was spent and the transaction after the base's gained counters.
 */
#include "bingo/vo/logger/LoggerTypePurchaseVO.h"

namespace bingo {

void LoggerTypePurchaseVO::listFields(Fields& fields) const {
    // Chips, coins, boosters and keys gained come from this call, so the lines below must not add
    // those names a second time.
    LoggerTypeStatChange::listFields(fields);
    fields.emplace_back("storeItemId", text(storeItemId));
    fields.emplace_back("itemType", text(itemType));
    fields.emplace_back("discount", discount);
    fields.emplace_back("storeType", text(storeType));
    fields.emplace_back("mg", mg);
    fields.emplace_back("mgTotal", mgTotal);
    fields.emplace_back("mgGained", mgGained);
    fields.emplace_back("chipsSpent", chipsSpent);
    fields.emplace_back("coinsSpent", coinsSpent);
    fields.emplace_back("dollarSpent", dollarSpent);
    fields.emplace_back("currency", text(currency));
    fields.emplace_back("transactionId", text(transactionId));
}

}  // namespace bingo
