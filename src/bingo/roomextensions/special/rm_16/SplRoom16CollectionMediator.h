#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the gems-and-baskets collection popup as every collection's data is filled.
class SplRoom16CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
