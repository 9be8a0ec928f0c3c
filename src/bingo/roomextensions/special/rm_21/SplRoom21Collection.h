#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCollectionWork.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

class RoomCollection;

// The nut-cracking room's collection: its five nut kinds, each a nut that fills up as the player's
// count of the kind grows, a counter and a button for the kind's own reward. The back end pays a
// kind's reward ("Collections.compSubItm") from its own records, takes the kind's count down and
// records the claim in the collection's list of claims; the popup credits and shows what it
// answers and reopens. A kind's claim never completes the level: the main button claims the level
// once it is complete, and once every kind has been claimed it resets the collection.
class SplRoom21Collection : public PopupCollection {
public:
    static constexpr int ITEMS = 5;
    static constexpr double GLOW_DELAY = 1;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    // Its mediator hands it the player's collection of the room before init.
    void setRoomCollection(std::shared_ptr<RoomCollection> collection) { _collection = std::move(collection); }

    int kindTarget() const { return _target; }
    const std::vector<int>& claims() const { return _claims; }
    std::string countText(int item) const;
    std::string nutLabel(int item) const;
    bool rewardShown(int item) const;
    bool claimShown(int item) const;
    bool glowing(int item) const;

private:
    void claimKind(int item);
    void claimAnswered(int item, const platform::Value& answer);
    void showKind(int item, int count);
    void storeClaims(const std::vector<int>& claims);
    int countOf(int item) const;
    std::shared_ptr<platform::display::DisplayObjectContainer> group(int item) const;
    std::shared_ptr<platform::display::SimpleButton> kindButton(int item) const;

    std::shared_ptr<RoomCollection> _collection;
    int _target = 0;
    std::vector<int> _claims;
    std::vector<int> _new;
    std::vector<platform::Value> _subRewards;
    bool _claimOut = false;
    SplRoomCollectionWork _work;
};

}  // namespace bingo
