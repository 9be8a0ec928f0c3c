#pragma once

#include "bingo/vo/logger/LoggerTypeStatChange.h"

namespace bingo {

class LoggerTypePurchaseVO : public LoggerTypeStatChange {
public:
    std::optional<std::string> storeItemId;
    std::optional<std::string> itemType;
    int discount = 0;
    std::optional<std::string> storeType;
    int mg = 0;
    int mgTotal = 0;
    int mgGained = 0;
    int chipsSpent = 0;
    int coinsSpent = 0;
    // The price paid in dollars, kept to the cent (4.99, not 4).
    double dollarSpent = 0;
    std::optional<std::string> currency;
    std::optional<std::string> transactionId;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
