#pragma once

#include "core/mvc/BaseView.h"

namespace bingo {

// Base of the game's views that have, or may have, a mediator.
class BingoView : public core::BaseView {};

}  // namespace bingo
