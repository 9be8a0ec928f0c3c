/*
 * Keeps small flags as named injector values, so commands that share the injector can see them
 * without holding references to each other. The round flag is replaced at each change, while a
 * mark is set once and has no way back here.
 */
#include "bingo/commands/room/RoundMarks.h"

#include "core/services/sfs/BingoSFSProConnector.h"

namespace bingo {

using core::BingoSFSProConnector;

bool RoundMarks::isRoundActive(platform::mvc::Injector& injector) {
    const auto active = injector.getInstance<bool>(BingoSFSProConnector::KEY_IS_ROUND_ACTIVE);
    // A flag that was never set reads as inactive.
    return active && *active;
}

void RoundMarks::setRoundActive(platform::mvc::Injector& injector, bool active) {
    // The old value is unmapped first, so one mapping stands under the key.
    if (injector.hasMapping<bool>(BingoSFSProConnector::KEY_IS_ROUND_ACTIVE))
        injector.unmap<bool>(BingoSFSProConnector::KEY_IS_ROUND_ACTIVE);
    injector.mapValue<bool>(std::make_shared<bool>(active), BingoSFSProConnector::KEY_IS_ROUND_ACTIVE);
}

bool RoundMarks::hasMark(platform::mvc::Injector& injector, const std::string& name) {
    return injector.hasMapping<int>(name);
}

void RoundMarks::setMark(platform::mvc::Injector& injector, const std::string& name) {
    if (!injector.hasMapping<int>(name)) injector.mapValue<int>(std::make_shared<int>(1), name);
}

}  // namespace bingo
