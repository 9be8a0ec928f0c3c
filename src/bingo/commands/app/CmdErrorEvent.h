#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace platform {
class Value;
}

namespace bingo {

// Turns a remoting fault, a lost game-server link or a failed download into its record and a
// one-button popup; the button reloads the app or reconnects the link.
class CmdErrorEvent : public BingoCommand {
public:
    struct Outcome {
        std::string title, body, button;
        bool immediate = true;
        bool reconnect = false;
        std::string loggerName, errorType, errorMessage;
        std::string errorId, recordData;
        bool isFatal = true;
    };
    // What an error of that kind and data produces; an unknown kind produces an empty title.
    static Outcome outcomeOf(int kind, const platform::Value& data, double nowMs);

    void execute() override;
};

}  // namespace bingo
