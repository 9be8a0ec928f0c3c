#pragma once

#include "core/bootstrap/ViewMediatorsList.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// The tutorial steps of ids 1 to 10 and the bare step, each with the step mediator; the buy-card
// and summary hints (ids 11 and 12) go without one.
class MediatorsListTutorial : public platform::NativeObject, public core::ViewMediatorsList {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
