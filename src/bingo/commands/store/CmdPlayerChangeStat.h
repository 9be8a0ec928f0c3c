#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// The one way the rest of the game changes the player's chips, coins, boosters, experience and
// keys: a signed amount for one stat type. An unknown type changes nothing.
class CmdPlayerChangeStat : public BingoCommand, private core::nsModelSetter::Open {
public:
    void execute() override;
};

}  // namespace bingo
