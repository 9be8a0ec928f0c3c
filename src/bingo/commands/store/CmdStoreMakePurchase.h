#pragma once

#include <memory>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "platform/value/Value.h"

namespace bingo {

// Starts the purchase of one pack: cash packs go to the store billing; chips and coins packs are
// paid on the spot when the player can afford them and bought from the server with
// "StoreData.buy", whose answer the command waits for.
class CmdStoreMakePurchase : public BingoCommand {
public:
    static constexpr const char* API_BUY = "StoreData.buy";
    // The injector name of the pack whose purchase went ahead last.
    static constexpr const char* CURRENT_PURCHASE_PACK = "currentPurchasePack";

    void execute() override;

private:
    void buyWithCurrency(const std::shared_ptr<PopupVOStorePack>& pack, int balance, int statType, int tab);
    void recordCurrentPack(const std::shared_ptr<PopupVOStorePack>& pack);
    void bought(const platform::Value& reply);
    void refused(const platform::Value& reply);

    std::shared_ptr<PurchaseEventVO> _request;
    int _statType = 0;
    int _paid = 0;
};

}  // namespace bingo
