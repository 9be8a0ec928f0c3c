#pragma once

#include "core/view/popup/PopupMediator.h"

namespace bingo {

// Registers the PopupGeneric popup, which then builds its display.
class PopupGenericMediator : public core::PopupMediator {};

}  // namespace bingo
