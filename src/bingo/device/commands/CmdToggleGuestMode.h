#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// The HUD's social-network toggle: stores the other login type for the next start ("fb" for a
// guest, "guest" for a Facebook player), holds the loading overlay for 2 s, then reloads.
class CmdToggleGuestMode : public BingoCommand {
public:
    static constexpr std::int64_t RELOAD_DELAY_MS = 2000;

    void execute() override;
};

}  // namespace bingo
