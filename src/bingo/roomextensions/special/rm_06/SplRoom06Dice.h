#pragma once

#include <functional>
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

// One die of a dice-match card, on its clip of the card art: frame 1 the blank die, frames 2 to
// the last its roll, the last the settled die; its child "mc" shows the face (frame n for n). A
// new roll stops the running one; the face is the new value from the roll's start.
class SplRoom06Dice {
public:
    static constexpr double ROLL_SECONDS = 0.4;
    using Callback = std::function<void(SplRoom06Dice&)>;

    explicit SplRoom06Dice(std::shared_ptr<platform::display::MovieClip> display);
    ~SplRoom06Dice();
    SplRoom06Dice(const SplRoom06Dice&) = delete;
    SplRoom06Dice& operator=(const SplRoom06Dice&) = delete;

    void spin(unsigned value, Callback callback = {});
    unsigned faceValue() const { return _faceValue; }
    // Shows the face at once, settled (0: the blank die).
    void setFaceValue(unsigned value);
    bool rolling() const { return _spinTween && _spinTween->active(); }
    void killSpinTween();
    const std::shared_ptr<platform::display::MovieClip>& display() const { return _display; }

private:
    void spinTweenUpdateListener();
    std::shared_ptr<platform::display::MovieClip> faceClip() const;

    std::shared_ptr<platform::display::MovieClip> _display;
    unsigned _faceValue = 0;
    platform::Value _spinTweenObj = platform::Value::object();
    platform::tween::TweenPtr _spinTween;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
