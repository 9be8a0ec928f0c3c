#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Tears the open room down: the game screen and the HUD go, then the room view, its mediator
// pairs, the room model and the model's own classes; answers with CLEAN_ROOM_COMPLETE even when
// no room was open.
class CmdUICleanRoom : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
