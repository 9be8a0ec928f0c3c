#pragma once

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCharacter.h"

namespace bingo {

// The gift walker: the walker's eight poses, mirrored and shifted for its facing.
class Santa : public SplRoomPFCharacter {
protected:
    void createAnims(const std::shared_ptr<RoomModel>& roomModel) override { buildStandardPoses(*roomModel); }
    void postStateUpdate() override;
};

}  // namespace bingo
