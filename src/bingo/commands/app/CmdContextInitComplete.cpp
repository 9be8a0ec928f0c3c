/*
 * Enables the viewport's containers, when a viewport is mapped, then runs the base command.
 */
#include "bingo/commands/app/CmdContextInitComplete.h"

#include "bingo/core/view/BingoViewPort.h"

namespace bingo {

void CmdContextInitComplete::execute() {
    if (auto viewport = getInjectedInstance<BingoViewPort>()) viewport->setContainersEnabled(true);
    BingoCommand::execute();
}

}  // namespace bingo
