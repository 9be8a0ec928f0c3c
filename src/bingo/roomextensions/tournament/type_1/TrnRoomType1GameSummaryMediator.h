#pragma once

#include "bingo/view/popups/PopupGameSummaryMediator.h"

namespace bingo {

// Books the round's tournament points on the round's item, once, and only for a round whose
// cards this room's screen bought; then hands the three rounds' points to the summary.
class TrnRoomType1GameSummaryMediator : public PopupGameSummaryMediator {
protected:
    void assetLoadCallback() override;
    void unlockChests() override;
};

}  // namespace bingo
