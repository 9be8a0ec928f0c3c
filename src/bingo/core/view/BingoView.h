#pragma once

#include "core/mvc/BaseView.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// Base of the game's views that have, or may have, a mediator. Views are native objects so that
// a room's class map can make them by their registered names.
class BingoView : public core::BaseView, public platform::NativeObject {};

}  // namespace bingo
