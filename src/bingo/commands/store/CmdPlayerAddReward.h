#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// Grants a reward set given as JSON text ({reward type: quantity}). Text that does not parse
// grants nothing.
class CmdPlayerAddReward : public BingoCommand, private core::nsModelSetter::Open {
public:
    void execute() override;
};

}  // namespace bingo
