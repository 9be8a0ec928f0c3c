#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the lights room's gift collection as every collection's data is filled.
class SplRoom22CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
