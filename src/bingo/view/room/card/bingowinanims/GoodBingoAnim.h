/*
 * Extends BingoWinAnimBase with drawn layers and the tweens that move them; the inherited play()
 * reaches createUI(), which fills the members kept here.
 */
#pragma once

#include <vector>

#include "bingo/view/room/card/bingowinanims/BingoWinAnimBase.h"
#include "core/utils/Tweener.h"
#include "platform/display/Shape.h"

namespace bingo {

// The good-bingo overlay: a tinted panel, three turning glows and the place with its ordinal.
class GoodBingoAnim : public BingoWinAnimBase {
public:
    GoodBingoAnim();

    const platform::display::DisplayObjectPtr& circle() const { return _circle; }
    const platform::display::DisplayObjectPtr& yellowGlow() const { return _yellowGlow; }
    const std::shared_ptr<platform::display::Shape>& background() const { return _bg; }

    void cleanUp() override;

protected:
    void createUI() override;
    void run(const std::shared_ptr<core::Tweener>& steps);

    std::shared_ptr<platform::display::Shape> _bg;
    platform::display::DisplayObjectPtr _circle, _circleGlow, _yellowGlow;
    // Five figures for the panel, then the glows' shared x and y.
    std::vector<double> _positions;
    // Multiplies tween durations: 0.4 finishes in half the time of 0.8.
    double _animSpeed = 0.8;
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;
};

}  // namespace bingo
