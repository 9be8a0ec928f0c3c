#pragma once

#include "core/bootstrap/ViewMediatorsList.h"

namespace bingo {

// The game core's mediator table; it adds nothing of its own.
class MediatorsListBingoCore : public core::ViewMediatorsList {};

}  // namespace bingo
