#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the slot-reels room's collection popup as every collection's data is filled.
class SplRoom05CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
