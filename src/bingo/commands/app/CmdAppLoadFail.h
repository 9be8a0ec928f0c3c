#pragma once

#include <string>

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// A start-up step that failed for good: one error record, then a reload after 5 s, with nothing
// shown in between. When the start-up before already ended so, the failure is not passing: the
// player gets the no-internet popup and its Reload instead of a splash that reloads for ever.
class CmdAppLoadFail : public BingoCommand {
public:
    static constexpr std::int64_t RELOAD_DELAY_MS = 5000;

    // The record text of a failure reason; empty for an unknown reason.
    static std::string recordText(int reason);

    void execute() override;
};

}  // namespace bingo
