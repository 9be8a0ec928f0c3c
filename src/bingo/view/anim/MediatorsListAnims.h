#pragma once

#include "bingo/core/view/BingoViewMediaorsList.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// The animations that load their art by asset id, with their mediators. Start-up makes it by its
// registered name, so it is a native object.
class MediatorsListAnims : public BingoViewMediaorsList, public platform::NativeObject {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
