#pragma once

#include "core/view/popup/PopupMediator.h"

namespace bingo {

// Base of the mediators of the game's popups.
class BingoBasePopupMediator : public core::PopupMediator {};

}  // namespace bingo
