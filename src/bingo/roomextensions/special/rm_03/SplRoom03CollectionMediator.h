#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the gem room's collection popup as every collection's data is filled.
class SplRoom03CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
