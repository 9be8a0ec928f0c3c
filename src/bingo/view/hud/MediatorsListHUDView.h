#pragma once

#include "bingo/core/view/BingoViewMediaorsList.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// The HUD's view-mediator table, mapped once at start-up.
class MediatorsListHUDView : public BingoViewMediaorsList, public platform::NativeObject {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
