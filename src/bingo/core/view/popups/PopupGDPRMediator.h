#pragma once

#include "core/view/popup/PopupMediator.h"

namespace bingo {

// Registers the PopupGDPR popup, which then builds its display.
class PopupGDPRMediator : public core::PopupMediator {};

}  // namespace bingo
