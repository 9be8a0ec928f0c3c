#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the prince room's collection popup as every collection's data is filled, and hands it
// the player's collection of the room, whose saved list it reads and keeps.
class SplRoom18CollectionMediator : public PopupCollectionMediator {
protected:
    void initView() override;
};

}  // namespace bingo
