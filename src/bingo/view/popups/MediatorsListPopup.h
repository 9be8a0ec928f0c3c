#pragma once

#include "bingo/core/view/popups/MediatorsListBasePopups.h"
#include "platform/value/NativeObject.h"

namespace bingo {

// The popups' view-mediator table: the base popups, the general popups, then the store, sales,
// collection, gift, intro and advert popups.
class MediatorsListPopup : public MediatorsListBasePopups, public platform::NativeObject {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
