#pragma once

#include <memory>

#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"

namespace bingo {

// The tutorial's bouncing arrow, pointing at (x, y) in base units from the given side.
class Arrow : public core::FlashSprite {
public:
    static constexpr int DIR_TOP = 0;
    static constexpr int DIR_RIGHT = 1;
    static constexpr int DIR_BOTTOM = 2;
    static constexpr int DIR_LEFT = 3;
    // How far the arrow stands off its target, in base units.
    static constexpr double OFFSET = 10;

    Arrow(double x, double y, int direction);
    void show();
    const std::shared_ptr<platform::display::MovieClip>& clip() const { return _clip; }
    int direction() const { return _direction; }
    void cleanUp() override;

private:
    std::shared_ptr<platform::display::MovieClip> _clip;
    int _direction;
};

}  // namespace bingo
