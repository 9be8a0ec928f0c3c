#pragma once

#include "core/bootstrap/ViewMediatorsList.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// The lobby's views and their mediators.
class MediatorsListLobby : public platform::NativeObject, public core::ViewMediatorsList {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
