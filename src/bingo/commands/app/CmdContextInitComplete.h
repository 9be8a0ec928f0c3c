#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Start-up has its first screen's art: the screen layers take input from now on.
class CmdContextInitComplete : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
