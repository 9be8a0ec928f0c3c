#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the gift-conveyor room's collection popup as every collection's data is filled, and
// hands it the player's collection of the room, whose piece order the popup shows and renews.
class SplRoom17CollectionMediator : public PopupCollectionMediator {
protected:
    void initView() override;
};

}  // namespace bingo
