#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCollectionWork.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The lights room's gift collection, level by level: each level a shelf of gift pictures with
// its counter and claim button. Earlier levels show full, later ones empty; the current one shows
// the gifts from before the last round, and 2 s after opening the round's new gifts fly in
// together, glowing, and the counter counts them in.
class SplRoom22Collection : public PopupCollection {
public:
    static constexpr double FLY_DELAY = 2;
    static constexpr double FLY_TIME = 1;
    static constexpr double FLY_FROM_X = 500.1, FLY_FROM_Y = 225.45;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    std::string counterText(int level) const;
    std::shared_ptr<platform::display::SimpleButton> claimButton(int level) const;
    std::shared_ptr<platform::display::DisplayObjectContainer> giftContainer(int level) const;
    platform::display::DisplayObjectPtr gift(int level, int j) const;
    int giftsFlying() const { return _flying; }

private:
    void flyIn();
    int levelCount(int level, int index) const;

    int _current = 1;
    int _shown = 0;
    int _new = 0;
    int _total = 0;
    int _flying = 0;
    SplRoomCollectionWork _work;
};

}  // namespace bingo
