#pragma once

#include "bingo/core/commands/BingoCommand.h"

namespace bingo {

// Puts a new HUD from the request's creation options into the viewport's HUD layer, or takes the
// current one down.
class UICommandAddRemoveHUD : public BingoCommand {
public:
    void execute() override;

private:
    void addHUD();
    void removeHUD();
};

}  // namespace bingo
