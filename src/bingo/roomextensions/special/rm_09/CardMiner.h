#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCharacter.h"

namespace bingo {

// The miner of the miner room, on the card and (twice as large) in the collection: the walker's
// eight poses, each mirrored and placed for its facing so his feet stay on the cell.
class CardMiner : public SplRoomPFCharacter {
protected:
    void createAnims(const std::shared_ptr<RoomModel>& roomModel) override { buildStandardPoses(*roomModel); }
    void postStateUpdate() override;
};

}  // namespace bingo
