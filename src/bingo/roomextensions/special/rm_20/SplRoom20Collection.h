#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCollectionWork.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace bingo {

class RoomCollection;

// The photo room's collection: the 30 pictures on a strip that scrolls sideways, five in view,
// in the order the player collects them; collected ones in their own colours, the others as faded
// negatives. The pictures the last game brought are revealed one by one; a reset draws and saves
// a new order.
class SplRoom20Collection : public PopupCollection {
public:
    static constexpr int POSITIONS = 30;
    static constexpr int IN_VIEW = 5;
    static constexpr int LAST_OFFSET = POSITIONS - IN_VIEW;
    static constexpr double REVEAL_TIME = 0.5;
    static constexpr double SCROLL_TIME = 1;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // Its mediator hands it the player's collection of the room before init.
    void setRoomCollection(std::shared_ptr<RoomCollection> collection) { _collection = std::move(collection); }
    void setRandomSource(std::function<int(int)> randomBelow) { _randomBelow = std::move(randomBelow); }

    std::string counterText() const;
    // The strip's scroll offset in steps (may be between two while it moves).
    double offset() const;
    bool collectedLook(int position) const;
    int pictureFrame(int position) const;
    const std::vector<int>& order() const { return _order; }
    platform::display::DisplayObjectPtr arrow(bool right) const;

private:
    void setExtraUserData();
    void revealNext();
    void scrollTo(int steps, double seconds, std::function<void()> done);
    void updateArrows();
    void arrowTap(bool right);
    void setLook(int position, bool collected);
    double step() const;

    std::shared_ptr<RoomCollection> _collection;
    std::function<int(int)> _randomBelow;
    std::vector<int> _order;
    int _shown = 0;
    int _new = 0;
    int _target = 0;
    int _revealed = 0;
    int _offset = 0;
    std::shared_ptr<platform::display::Sprite> _strip;
    std::vector<platform::display::DisplayObjectPtr> _stands, _pictures;
    SplRoomCollectionWork _work;
};

}  // namespace bingo
