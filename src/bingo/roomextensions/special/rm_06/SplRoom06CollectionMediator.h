#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the dice-match room's collection popup as every collection's data is filled.
class SplRoom06CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
