#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the plane room's suitcase popup as every collection's data is filled.
class SplRoom15CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
