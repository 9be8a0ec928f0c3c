#pragma once

#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"

namespace bingo {

// The socks room's win: the room's own art, its badge reading the money the socks hold ("$" and
// the sum), popping in unless the card shows a win it had already.
class SplRoom2014XmasBingoAnim : public GoodBingoAnim {
public:
    const platform::display::DisplayObjectPtr& art() const { return _art; }

protected:
    void createUI() override;

private:
    platform::display::DisplayObjectPtr _art;
};

}  // namespace bingo
