#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// Runs when the player's login-bonus countdown has run out: queues the login bonus popup with
// the base, level and collection bonus of the player data; closing it is the "login" advert
// trigger point. A brand-new player (experience 1) gets neither.
class CmdAppCheckLoginBonus : public BingoCommand, private core::nsVOSetter::Open {
public:
    void execute() override;
};

}  // namespace bingo
