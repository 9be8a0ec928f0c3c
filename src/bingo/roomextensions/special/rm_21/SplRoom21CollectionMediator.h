#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the nut room's collection popup as every collection's data is filled, and hands it the
// player's collection of the room, whose counts and claims it shows.
class SplRoom21CollectionMediator : public PopupCollectionMediator {
protected:
    void initView() override;
};

}  // namespace bingo
