#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/profile/ProfileCollectionItem.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

class RoomModel;

// One room's collection at the level the player is collecting: the item grid with counts and
// patterns, the progress to the level's goal and one footer button, which claims the level's
// reward once the goal is met and, after the last level of a resettable collection, resets it.
// The base of every special room's collection popup: a room replaces init and keeps the claim,
// reset, post and reopen operations.
class PopupCollection : public BingoPopup, protected core::nsModelSetter::Open {
public:
    static constexpr int INDEX_MANDATORY_COUNT = 0;
    static constexpr int INDEX_USER_COUNT = 1;
    static constexpr int INDEX_REWARD_COUNT = 2;
    static constexpr int INDEX_REQUIRED_COUNT = 3;
    // Item states, also the frames of the item cell art.
    static constexpr int STATE_DONE = 1;
    static constexpr int STATE_STARTED = 2;
    static constexpr int STATE_NONE = 3;

    virtual void init(const std::shared_ptr<PopupVOCollection>& vo);
    void setRoomModel(std::shared_ptr<RoomModel> roomModel) { _roomModel = std::move(roomModel); }
    void resetData(int mastLevel, int resetLevel, bool isReset);
    void cleanUp() override;

    const std::vector<std::shared_ptr<ProfileCollectionItem>>& items() const { return _items; }
    std::shared_ptr<PopupVOCollection> data() const { return std::dynamic_pointer_cast<PopupVOCollection>(_vo); }

protected:
    void setCollectionAsset();
    void updateLevelProgressBar(const std::string& msgId = {});
    void rewardClickListener(platform::events::Event& event);
    void registerResetBtn(const std::shared_ptr<platform::display::SimpleButton>& button, bool force = false);
    void resetListener(platform::events::Event* event);
    void showResetPopUp(bool show);
    void closeBtnClickListener(platform::events::Event& event) override;
    virtual void showCollectionComplete();
    void sendingActions();
    void collectionCompleteAnimCallback();

    std::shared_ptr<RoomModel> _roomModel;
    int _mastLvl = -1;
    int _resetLvl = -1;
    bool _isReset = false;

private:
    void glowAni(const std::shared_ptr<ProfileCollectionItem>& cell, int before);
    // Turns and places the tutorial arrow at what the player can press now: the claim when it
    // pays out, else the close button that carries the tutorial on.
    void aimArrow(platform::display::MovieClip& arrow) const;
    void highlightWon(const PopupVOCollection& vo);
    std::shared_ptr<platform::display::DisplayObjectContainer> footer() const;

    std::vector<std::shared_ptr<ProfileCollectionItem>> _items;
    std::shared_ptr<platform::display::Sprite> _grid;
    std::shared_ptr<platform::display::SimpleButton> _rewardBtn;
    platform::events::ListenerId _rewardListener = 0;
    platform::events::ListenerId _resetListener = 0;
    bool _reopened = false;
};

}  // namespace bingo
