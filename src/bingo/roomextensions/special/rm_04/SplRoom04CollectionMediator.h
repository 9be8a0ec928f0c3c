#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the cracking-blocks room's collection popup as every collection's data is filled.
class SplRoom04CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
