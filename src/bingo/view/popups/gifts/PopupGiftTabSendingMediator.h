#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Puts the send tab's context events, the social gift post above all, on the application's bus.
class PopupGiftTabSendingMediator : public BingoMediator {};

}  // namespace bingo
