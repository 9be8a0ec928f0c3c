#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/profile/PopupCollectionMediator.h"
#include "platform/value/Value.h"

namespace bingo {

class SplRoom2014XmasCollection;
class SplRoom2014XmasCollectionVO;

// Builds the gift shop's record from the player's room collection and the room's catalogue, and
// buys: a gift's press asks the back end ("Collections.shop"), which prices and checks it from its
// own records; the shop changes only by the back end's answer, and a refusal leaves it as it was.
// A reset keeps the unspent money, as the back end does.
class SplRoom2014XmasCollectionMediator : public PopupCollectionMediator {
public:
    static constexpr const char* SHOP_CALL = "Collections.shop";
    static constexpr const char* RESET_CALL = "Collections.rstColl";

    void cleanUp() override;
    // A buy waits for its answer; no other is sent meanwhile.
    bool buying() const { return _buying; }

protected:
    void initView() override;

private:
    void buy(const std::string& itemId);
    void bought(const platform::Value& answer);
    void reset();
    void resetDone(const platform::Value& answer);
    // The collection's counts made equal to the back end's {item id: count}.
    void applyCounts(const platform::Value& items);
    std::shared_ptr<SplRoom2014XmasCollection> shopPopup() const;

    std::shared_ptr<SplRoom2014XmasCollectionVO> _shop;
    platform::events::ListenerId _buyListener = 0;
    platform::events::ListenerId _resetListener = 0;
    bool _buying = false;
    bool _resetting = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
