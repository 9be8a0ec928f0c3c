#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the dig-blocks room's collection popup as every collection's data is filled.
class SplRoom08CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
