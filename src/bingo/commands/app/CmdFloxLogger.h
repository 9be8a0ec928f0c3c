#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Completes a logger event's payload, sends its "ANALYTICS" record to the back end and passes it
// on to the trackers as GameEvent::LOG_ANALYTICS {name, properties}.
class CmdFloxLogger : public BingoCommand {
public:
    void execute() override;

private:
    void record();
};

}  // namespace bingo
