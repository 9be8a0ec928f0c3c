#pragma once

#include <string>

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// A start-up step that failed for good: one error record, then a reload after 5 s, with nothing
// shown in between.
class CmdAppLoadFail : public BingoCommand {
public:
    static constexpr std::int64_t RELOAD_DELAY_MS = 5000;

    // The record text of a failure reason; empty for an unknown reason.
    static std::string recordText(int reason);

    void execute() override;
};

}  // namespace bingo
