#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/BingoPopupMediator.h"
#include "core/ns/nsModelSetter.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

class PopupGameSummary;

// Loads the summary's art, asks the server what the round's chests hold, shares the first chest
// reward of each kind and logs the unlock. A reply that is no list, or none at all within the
// wait, lets the popup go on without opening chests.
class PopupGameSummaryMediator : public BingoPopupMediator, private core::nsModelSetter::Open {
public:
    static constexpr const char* API = "Chest.unlockBox";
    // Longer than the remote-call layer's own wait, which normally fails the call first.
    static constexpr double REPLY_TIMEOUT_SECONDS = 35;

    void onRegister() override;
    void cleanUp() override;

protected:
    virtual void assetLoadCallback();
    virtual void unlockChests();
    void chestRewardCb(const platform::Value& reply);

private:
    std::shared_ptr<PopupGameSummary> summary() const;
    void noReply();

    std::string _collectionItems;
    platform::tween::TweenPtr _timeout;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
