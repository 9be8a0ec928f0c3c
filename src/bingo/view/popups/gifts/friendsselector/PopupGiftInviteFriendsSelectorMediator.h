#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Loads the selector's art (settings asset "198") under the loading overlay and hands it to the
// popup.
class PopupGiftInviteFriendsSelectorMediator : public BingoPopupMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
