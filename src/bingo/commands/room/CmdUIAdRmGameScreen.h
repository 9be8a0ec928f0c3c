#pragma once

#include "bingo/commands/room/CmdRoom.h"

namespace bingo {

// Puts a new game screen of the room's class into the room view (the HUD goes), or takes it out
// (the room's home-button HUD comes back).
class CmdUIAdRmGameScreen : public CmdRoom {
protected:
    void run() override;

private:
    void add();
    void remove();
};

}  // namespace bingo
