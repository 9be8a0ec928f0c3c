#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The gift-conveyor room's collection: each of its three levels is a picture whose pieces
// ("item_<n>") appear one by one as the player's gifts grow, in an order drawn once per level
// and kept on the server; the last level shows the tree as well, and its last piece comes last.
// The pieces the last round brought fly in.
class SplRoom17Collection : public PopupCollection {
public:
    static constexpr double FLY_X = 408, FLY_Y = 166, FLY_GROWTH = 70, FLY_PULSE = 5, FLY_STEP = 0.5;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // Its mediator hands it the player's collection of the room before init.
    void setRoomCollection(std::shared_ptr<RoomCollection> collection) { _collection = std::move(collection); }
    void setRandomSource(std::function<int(int)> randomBelow) { _randomBelow = std::move(randomBelow); }

    const std::vector<int>& order() const { return _order; }
    std::string counterText() const;
    int shown() const { return _shown; }
    // The level's piece n, none when the art has none.
    platform::display::DisplayObjectPtr piece(int level, int n) const;

protected:
    void setExtraUserData();
    void updateText(int count);
    void addNewItem(int count);

private:
    int row(int index) const;
    std::string counterWord() const;

    std::shared_ptr<RoomCollection> _collection;
    std::function<int(int)> _randomBelow;
    std::vector<int> _order;
    int _level = 1, _maxLevel = 3, _total = 0, _count = 0, _new = 0, _shown = 0;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::weak_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
