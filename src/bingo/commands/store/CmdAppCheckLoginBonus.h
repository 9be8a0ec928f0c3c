#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// Runs when the player's login-bonus countdown has run out: queues the login bonus popup with
// the base, level and collection bonus of the player data; closing it is the "login" advert
// trigger point. A brand-new player (experience 1) gets neither. A bonus held back at the chip
// limit is announced once: while it stays held, later starts open no popup for it.
class CmdAppCheckLoginBonus : public BingoCommand, private core::nsVOSetter::Open {
public:
    // Local store key: the id of the player whose held bonus was announced.
    static constexpr const char* KEY_HELD_BONUS_SHOWN = "loginBonusHeldShown";

    void execute() override;
};

}  // namespace bingo
