#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Queues the popup of one sale record: a direct-buy offer or one that leads into the store.
class CmdStoreOpenSalesPopup : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
