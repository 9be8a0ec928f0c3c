#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsModelSetter.h"

namespace platform {
class Value;
}

namespace bingo {

// Fetches the logged-in player with "User.get", fills the player model, starts the game timer's
// server clock and, for a player at the very start, checks for a first session after install.
class CmdAppUserGet : public BingoCommand, protected core::nsModelSetter::Open {
public:
    static constexpr double FRESH_INSTALL_MS = 5 * 60 * 1000;

    void execute() override;

private:
    void userGetResult(const platform::Value& result);
    void userGetFault(const platform::Value& response);
};

}  // namespace bingo
