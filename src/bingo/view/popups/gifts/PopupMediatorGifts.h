#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// Fills the gifts popup's data from the player's gift groups (chips, boosters, keys) and starts
// the popup.
class PopupMediatorGifts : public BingoPopupMediator, protected core::nsVOSetter::Open {
public:
    void onRegister() override;
};

}  // namespace bingo
