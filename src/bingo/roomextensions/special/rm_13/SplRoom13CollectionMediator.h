#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

// Fills the ice-cream room's cone collection as every collection's data is filled.
class SplRoom13CollectionMediator : public PopupCollectionMediator {};

}  // namespace bingo
