#pragma once

#include <memory>
#include <string>

#include "bingo/core/commands/BingoCommand.h"
#include "bingo/vo/purcahse/PopupVOStorePack.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

class LoggerTypePurchaseVO;
class RewardData;

// Shows what a successful purchase gave, grants it when that popup closes and writes the
// purchase record. A combo sale ends the session's sale offers at once.
class CmdStorePurchaseCallback : public BingoCommand, private core::nsModelSetter::Open {
public:
    void execute() override;

    // 15 decimal digits, zero-padded, from a fraction in [0, 1).
    static std::string transactionIdOf(double fraction);

private:
    std::shared_ptr<LoggerTypePurchaseVO> record(const std::shared_ptr<PopupVOStorePack>& pack,
                                                 const std::string& orderId) const;
    void showReward(const std::shared_ptr<RewardData>& rewards, const std::shared_ptr<LoggerTypePurchaseVO>& record);
};

}  // namespace bingo
