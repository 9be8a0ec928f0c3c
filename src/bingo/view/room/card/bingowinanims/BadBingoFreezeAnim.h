#pragma once

#include <memory>

#include "bingo/view/room/card/bingowinanims/BingoWinAnimBase.h"

namespace bingo {

// The freeze overlay: the frozen card, with a count-down when the freeze is timed.
class BadBingoFreezeAnim : public BingoWinAnimBase {
public:
    void play() override;
    void cleanUp() override;
    int remaining() const { return _remaining; }

private:
    void showTimer(int seconds);
    void countDown();

    int _remaining = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
