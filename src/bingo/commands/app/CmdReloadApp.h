#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Tears the context down for a reload: the splash goes, every actor cleans itself up, remote
// calls stop; then the device root is told to start everything again.
class CmdReloadApp : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
