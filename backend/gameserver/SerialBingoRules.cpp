/*
 * Forwards both calls to the shared rules under the same mutex, so a deal and a bingo search from
 * two rooms cannot overlap either.
 */
#include "backend/gameserver/SerialBingoRules.h"

namespace backend {

std::vector<std::vector<int>> SerialBingoRules::dealCards(const GameRoomSettings& room, int count) {
    std::lock_guard lock(mutex_);
    return rules_->dealCards(room, count);
}

bingo::BingoRoundRules::Bingo SerialBingoRules::findBingo(const GameRoomSettings& room,
                                                          const std::vector<bool>& marked) {
    std::lock_guard lock(mutex_);
    return rules_->findBingo(room, marked);
}

}  // namespace backend
