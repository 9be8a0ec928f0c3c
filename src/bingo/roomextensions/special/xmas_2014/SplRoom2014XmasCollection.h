#pragma once

#include <memory>
#include <vector>

#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollectionVO.h"
#include "bingo/roomextensions/special/xmas_2014/XmasCollectionItem.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The socks room's collection popup, a gift shop: twelve gifts in three rows of four, each with
// its price, bought with the room's money. Buying goes through the mediator, which asks the back
// end and shows what it answers. Once every gift is owned the level's chips are claimed, and then
// the shop offers to start again.
class SplRoom2014XmasCollection : public PopupCollection {
public:
    static constexpr const char* BUY_CLICK = "SplRoom2014XmasCollection.buyClick";
    static constexpr const char* RESET_CLICK = "SplRoom2014XmasCollection.resetClick";
    static constexpr const char* ART_ASSET = "126";

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void settRoomModel(std::shared_ptr<RoomModel> roomModel) { setRoomModel(std::move(roomModel)); }
    std::shared_ptr<SplRoom2014XmasCollectionVO> shop() const {
        return std::dynamic_pointer_cast<SplRoom2014XmasCollectionVO>(_vo);
    }
    void updateItemsState();
    void udpateMoneyLeft();
    void claimCompletionReward();
    // The balance the money text shows now.
    int shownMoney() const { return _shownMoney; }
    const std::vector<std::shared_ptr<XmasCollectionItem>>& slots() const { return _slots; }
    // The back end has reset the collection: the shop opens again as it now stands.
    void reopen() { collectionCompleteAnimCallback(); }
    void cleanUp() override;

private:
    // The reset goes to the back end first; the mediator applies its answer.
    void resetClicked();
    // The reset prompt, whose button resets the same way.
    void askToReset();
    void artLoaded(const platform::Value& classes);
    void showMoney(int value);

    std::vector<std::shared_ptr<XmasCollectionItem>> _slots;
    std::vector<platform::events::ListenerId> _slotListeners;
    std::shared_ptr<platform::display::SimpleButton> _resetBtn;
    platform::events::ListenerId _resetBtnListener = 0;
    int _shownMoney = 0;
    platform::Value _counter = platform::Value::object();
    platform::tween::TweenPtr _count;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
