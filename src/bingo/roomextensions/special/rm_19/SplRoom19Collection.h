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

// The diver room's collection: three clam shells, one per level, each with a slot per pearl the
// level needs. The current level's shell shows the player's pearls and its claim button; the
// shells of later levels are shut. After a round that brought pearls they fly into their slots
// together and the counter counts them in.
class SplRoom19Collection : public PopupCollection {
public:
    static constexpr int LEVELS = 3;
    static constexpr double FLY_DELAY = 0.75;
    static constexpr double FLY_TIME = 1;

    void init(const std::shared_ptr<PopupVOCollection>& vo) override;
    void cleanUp() override;

    std::string counterText() const;
    platform::display::Point counterPlace() const;
    // The slot of pearl j (from 1) in level n's open shell.
    platform::display::DisplayObjectPtr slot(int level, int pearl) const;
    std::shared_ptr<platform::display::SimpleButton> claimButton(int level) const;
    platform::display::DisplayObjectPtr shell(int level, bool opened) const;
    int pearlsFlying() const { return _flying; }

private:
    void flyIn();
    int level(int row, int column) const;

    int _shown = 0;
    int _new = 0;
    int _target = 0;
    int _flying = 0;
    SplRoomCollectionWork _work;
};

}  // namespace bingo
