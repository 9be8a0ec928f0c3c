#pragma once

#include "bingo/commands/room/CmdRoom.h"

namespace bingo {

// Makes one card view of the room's class per card model of the round and hands them to the game
// screen, then wishes good luck.
class CmdUIAdRmCardView : public CmdRoom {
public:
    // Played once when any card arrives with boosters on it.
    static constexpr const char* SOUND_CARD_BOOSTERS = "24";

protected:
    void run() override;
};

}  // namespace bingo
