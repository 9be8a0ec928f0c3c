#pragma once

#include "backend/gameserver/BingoRules.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

#include <cstdint>

namespace backend {

// The game's own rules, the same the local emulation plays by: the offline card generator deals,
// the card marks' bingo test judges against the room's patterns.
class GameBingoRules : public BingoRules {
public:
    explicit GameBingoRules(std::uint64_t seed);

    std::vector<std::vector<int>> dealCards(const GameRoomSettings& room, int count) override;
    bingo::BingoRoundRules::Bingo findBingo(const GameRoomSettings& room, const std::vector<bool>& marked) override;

private:
    bingo::OfflineSFSRandom random_;
};

}  // namespace backend
