#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the rocket room's collection popup as every collection's data is filled.
class SplRoom14CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
