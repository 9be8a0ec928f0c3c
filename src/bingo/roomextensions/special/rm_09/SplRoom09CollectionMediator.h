#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the miner room's collection popup as every collection's data is filled.
class SplRoom09CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
