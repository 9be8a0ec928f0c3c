#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"
#include "rules/special/PrinceRoomRules.h"

namespace bingo {

// The prince room's collection: the count of its item through three levels on one piece of art.
// Level 1 fills an item clip stage by stage; level 2 builds a bridge piece by piece in an order
// drawn once and kept on the server; level 3 plays a failed attempt for each new item until the
// count reaches a hidden target, drawn once and kept on the server, from which the level can be
// claimed even below its required count.
class SplRoom18Collection : public PopupCollection {
public:
    static constexpr double REVEAL_DELAY = 1.5;
    static constexpr double PIECE_STEP = 0.25;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // The player's collection of the room, whose saved list the popup reads and keeps.
    void setRoomCollection(std::shared_ptr<RoomCollection> collection) { _roomCollection = std::move(collection); }
    // The uniform [0, 1) source the orders and targets are drawn from.
    void setRandom(PrinceRoomRules::Random random) { _random = std::move(random); }

    const std::vector<int>& listArr() const { return _listArr; }
    int startNum() const { return _start_num; }
    const std::shared_ptr<core::ScriptAnimator>& collAnim() const { return _collAnim; }
    bool claimable() const { return _claimable; }

protected:
    void setExtraUserData(const std::shared_ptr<RoomCollection>& roomCollection, const PopupVOCollection& vo);

private:
    int row(int level, int index) const;
    void showLevel(int i);
    void showPicture();
    void reveal();
    void revealPiece(int n);
    void attemptStopped();
    void playCollTo(const std::string& label, std::function<void()> done = {});
    void glow(const platform::display::DisplayObjectPtr& art) const;
    void showPiece(int entry, bool shown);
    int target() const;
    void after(double seconds, std::function<void()> step);
    std::shared_ptr<platform::display::DisplayObjectContainer> bridge() const;

    int _level = 1, _maxLevel = 3, _won = 0, _count = 0, _before = 0, _required = 0;
    int _start_num = PrinceRoomRules::DEFAULT_START;
    int _attempts = 0, _attemptsStopped = 0;
    bool _claimable = false;
    std::vector<int> _listArr;
    std::shared_ptr<RoomCollection> _roomCollection;
    PrinceRoomRules::Random _random;
    std::shared_ptr<core::ScriptAnimator> _collAnim;
    std::vector<platform::tween::TweenPtr> _delays;
    std::weak_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
