#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the gift-walker room's collection popup as every collection's data is filled.
class SplRoom11CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
