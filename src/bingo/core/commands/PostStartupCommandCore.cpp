/*
 * Starts the injected game timer, if there is one, before the base command runs.
 */
#include "bingo/core/commands/PostStartupCommandCore.h"

#include "core/services/GameTimer.h"

namespace bingo {

void PostStartupCommandCore::execute() {
    if (auto timer = getInjectedInstance<core::GameTimer>()) timer->startTimer();
    BingoCommand::execute();
}

}  // namespace bingo
