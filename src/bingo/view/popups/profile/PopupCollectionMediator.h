#pragma once

#include <memory>

#include "bingo/view/popups/BingoPopupMediator.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

class PopupVOCollection;

// Has the collection library cached, then fills the popup's data from the player's room
// collection and builds the popup. A room's mediator calls initView first, then hands its view
// its own data.
class PopupCollectionMediator : public BingoPopupMediator, protected core::nsVOSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    virtual void initView();
    void fill(PopupVOCollection& vo);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
