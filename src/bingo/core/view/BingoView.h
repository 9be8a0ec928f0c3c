#pragma once

#include "core/mvc/BaseView.h"

namespace bingo {

// Base of the game's views that have, or may have, a mediator; native objects through their base,
// so that a room's class map can make them by their registered names.
class BingoView : public core::BaseView {};

}  // namespace bingo
