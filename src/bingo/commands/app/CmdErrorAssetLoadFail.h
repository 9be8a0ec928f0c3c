#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Decides whether a failed download stops the app: sounds never do, pictures from outside the
// game's resource base never do, and only downloads that allowed a reload do; a fatal one raises
// the no-internet error.
class CmdErrorAssetLoadFail : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
