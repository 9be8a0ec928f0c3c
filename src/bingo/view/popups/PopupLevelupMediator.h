#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Works out what the new level means for the rooms, then has the popup library cached and the
// popup built; once a button has closed the popup, asks for the level-up advert.
class PopupLevelupMediator : public BingoPopupMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    bool _adTriggered = false;
};

}  // namespace bingo
