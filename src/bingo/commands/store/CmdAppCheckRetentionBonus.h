#pragma once

#include <memory>
#include <vector>

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsVOSetter.h"
#include "platform/value/Value.h"

namespace bingo {

// Once per start: queues the come-back bonus popup for the day of the five-day series that the
// server counts ("fday_bonus"), unless the player is brand-new or is shown an advert at login.
class CmdAppCheckRetentionBonus : public BingoCommand,
                                  private core::nsModelSetter::Open,
                                  private core::nsVOSetter::Open {
public:
    static constexpr int DAYS = 5;
    // The reward object of each day of the series, day 1 first.
    static const std::vector<platform::Value>& dayRewards();

    void execute() override;

private:
    int dueDay() const;
};

}  // namespace bingo
