#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Has the store library cached, then builds the store; turns a tap on a pack into a purchase
// whose callbacks veil the store while a chips or coins purchase runs.
class PopupStoreMediator : public BingoPopupMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void buyClick(platform::events::Event& event);

    platform::events::ListenerId _buyListener = 0;
};

}  // namespace bingo
