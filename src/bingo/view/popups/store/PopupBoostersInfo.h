#pragma once

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// Explains the nine boosters: a name and a description for each.
class PopupBoostersInfo : public BingoPopup {
public:
    // The load callback of the mediator, with the art of settings asset "97".
    void init(const platform::display::DisplayObjectPtr& display);
};

}  // namespace bingo
