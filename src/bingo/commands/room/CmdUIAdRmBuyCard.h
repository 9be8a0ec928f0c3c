#pragma once

#include "bingo/commands/room/CmdRoom.h"

namespace bingo {

// Puts a new buy-card screen of the room's class into the room view, or takes it out.
class CmdUIAdRmBuyCard : public CmdRoom {
protected:
    void run() override;
};

}  // namespace bingo
