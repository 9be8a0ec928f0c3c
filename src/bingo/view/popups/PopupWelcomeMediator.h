#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// The welcome popup fetches its own art: its mediator does what every game popup's does.
class PopupWelcomeMediator : public BingoPopupMediator {};

}  // namespace bingo
