#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/BingoPopupMediator.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// Has the login bonus art cached and the popup built with its collection tip; on the claim asks
// the server for the bonus and credits what the server answers it paid.
class PopupLoginBonusMediator : public BingoPopupMediator, private core::nsModelSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

    // The tip that points to the first available collection whose first level, not yet done,
    // pays a collection bonus; empty when none qualifies.
    std::string collectionTip() const;

private:
    void initView();
    void claimListener();

    platform::events::ListenerId _claimListener = 0;
    // Gone with the mediator, so that a late callback finds it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
