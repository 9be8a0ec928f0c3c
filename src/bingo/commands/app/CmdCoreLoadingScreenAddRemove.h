#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Shows the loading overlay while at least one request for it is open: counts the
// "BingoEvent.loadingAnimationAdd" and "...Remove" requests in the injector's named int
// "loadingAnimationStatusCounter" and covers the GPU layer while the overlay is up.
class CmdCoreLoadingScreenAddRemove : public BingoCommand {
public:
    static constexpr const char* COUNTER_NAME = "loadingAnimationStatusCounter";

    void execute() override;
};

}  // namespace bingo
