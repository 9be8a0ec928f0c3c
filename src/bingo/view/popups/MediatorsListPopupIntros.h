#pragma once

#include "bingo/core/view/popups/MediatorsListBingoCore.h"

namespace bingo {

// The welcome, how-to-play and tournament intro popups.
class MediatorsListPopupIntros : public MediatorsListBingoCore {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
