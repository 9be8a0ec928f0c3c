#pragma once

#include <memory>

#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace bingo {

// One block of the miner's collection grid: rock, earth still to dig, earth being dug (with its
// crack and the digs still needed) or cleared, and a reward badge on the blocks that end a level.
class CollectionItemBlock : public core::FlashSprite {
public:
    static constexpr int FRAME_ROCK = 1;
    static constexpr int FRAME_UNDUG = 2;
    static constexpr int FRAME_DIGGING = 3;
    static constexpr int FRAME_CLEARED = 4;
    static constexpr int EMPTY = 0;
    static constexpr int REWARD = 90;
    static constexpr int ROCK = 100;

    void init(const platform::Value& artClass, int weight);
    void addReward(const platform::display::DisplayObjectPtr& badge);
    void clearPath();
    void setAsUnDug();
    void setState(int weight, int digs, unsigned direction);

    int weight() const { return _weight; }
    int frame() const { return _art ? _art->currentFrame() : 0; }
    const std::shared_ptr<platform::display::MovieClip>& art() const { return _art; }
    const platform::display::DisplayObjectPtr& badge() const { return _badge; }

private:
    std::shared_ptr<platform::display::MovieClip> _art;
    platform::display::DisplayObjectPtr _badge;
    int _weight = 0;
};

}  // namespace bingo
