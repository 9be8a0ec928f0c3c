#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the diver room's collection popup as every collection's data is filled.
class SplRoom19CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
