#pragma once

#include "backend/gameserver/BingoRules.h"

#include <memory>
#include <mutex>

namespace backend {

// The zone's one set of rules, shared by rooms on several game threads: its calls take turns, so a
// dealing random source is drawn from by one room at a time and the deals stay those of one source.
class SerialBingoRules : public BingoRules {
public:
    explicit SerialBingoRules(std::shared_ptr<BingoRules> rules) : rules_(std::move(rules)) {}

    std::vector<std::vector<int>> dealCards(const GameRoomSettings& room, int count) override;
    bingo::BingoRoundRules::Bingo findBingo(const GameRoomSettings& room, const std::vector<bool>& marked) override;

private:
    std::shared_ptr<BingoRules> rules_;
    std::mutex mutex_;
};

}  // namespace backend
