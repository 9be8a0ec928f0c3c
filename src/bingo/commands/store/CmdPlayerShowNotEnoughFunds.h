#pragma once

#include <memory>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"

namespace bingo {

// Where every shortage of currency ends: the notice of a store pack the player cannot pay, or
// the store opened on the tab of the missing goods, after the advert rules have had the chance
// to make an offer instead.
class CmdPlayerShowNotEnoughFunds : public BingoCommand, private core::nsVOSetter::Open {
public:
    static constexpr const char* ON_ZERO_TRIGGERS[] = {"on_zero_credits", "on_zero_coins", "on_zero_boosters",
                                                       "on_zero_keys"};
    static constexpr const char* SCREEN_NAMES[] = {"RanOutOfChips", "RanOutOfCoins", "RanOutOfBoosters",
                                                   "RanOutOfKeys"};

    void execute() override;

private:
    void showCannotPay(int tab, const platform::Value& callback);
    void askForAnOffer(const std::shared_ptr<VONotEnoughFunds>& request, const platform::Value& storeData);
    void openStore(const std::shared_ptr<VONotEnoughFunds>& request, const platform::Value& storeData);
};

}  // namespace bingo
