#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the bomb room's collection popup as every collection's data is filled.
class SplRoom07CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
