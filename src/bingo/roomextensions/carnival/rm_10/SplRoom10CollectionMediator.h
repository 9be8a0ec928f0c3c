#pragma once

#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo {

class SplRoom10Collection;

// Fills the balloon collection as every collection's data is filled, and keeps its countdown of
// the week running from the player model's steps; the week's end opens the popup afresh.
class SplRoom10CollectionMediator : public PopupCollectionMediator {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    void initView() override;

private:
    void timerUpdateCarnivallistener();
    void timerResetCarnivalListener();
    std::shared_ptr<SplRoom10Collection> balloons() const;

    platform::events::ListenerId _updateListener = 0;
    platform::events::ListenerId _resetListener = 0;
};

}  // namespace bingo
