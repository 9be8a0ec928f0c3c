#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Queues the room's collection popup, of the class the room model holds, with the event's data.
class CmdUIShowCollectionPopu : public BingoCommand {
public:
    void execute() override;
};

}  // namespace bingo
