#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// The core layer of the start-up chain: the game clock starts.
class PostStartupCommandCore : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
