/*
 * Plays a die's roll by tweening a number and showing the matching frame of the clip. spin()
 * stores the new value, starts the tween on _spinTweenObj and returns; each update moves the clip
 * through spinTweenUpdateListener(), and completion settles it through setFaceValue() before the
 * caller's callback runs. The tween callbacks also hold a weak reference to _alive, so they do
 * nothing once the die is destroyed.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06Dice.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/ValueTweenTarget.h"
#include "rules/special/DiceMatchRules.h"

namespace bingo {

using platform::Value;
using platform::display::MovieClip;

SplRoom06Dice::SplRoom06Dice(std::shared_ptr<MovieClip> display) : _display(std::move(display)) {
    _spinTweenObj.set("val", 1);
}

// The flag is cleared before the tween is killed, so a callback that still comes finds it false
// and leaves the die alone.
SplRoom06Dice::~SplRoom06Dice() {
    *_alive = false;
    killSpinTween();
}

std::shared_ptr<MovieClip> SplRoom06Dice::faceClip() const {
    return _display ? std::dynamic_pointer_cast<MovieClip>(_display->getChildByName("mc")) : nullptr;
}

void SplRoom06Dice::killSpinTween() {
    if (_spinTween) _spinTween->kill();
    _spinTween.reset();
}

void SplRoom06Dice::spin(unsigned value, Callback callback) {
    core::Guard::reported([&] {
        killSpinTween();
        // Values above the last face are cut to it, so the face clip is never sent past it.
        value = std::min<unsigned>(value, DiceMatchRules::FACES);
        _faceValue = value;
        if (!_display) {
            // With no clip there is nothing to roll, and the callback runs at once, inside spin()
            // itself.
            if (callback) callback(*this);
            return;
        }
        _display->gotoAndStop(2);
        // A value of 0 rolls with face 1 showing and turns blank only when the roll settles.
        if (auto face = faceClip()) face->gotoAndStop(static_cast<int>(std::max(1u, value)));
        _spinTweenObj.set("val", 2);
        Value vars = Value::object();
        vars.set("val", _display->totalFrames());
        vars.set("ease", "Linear.easeNone");
        std::weak_ptr<bool> alive = _alive;
        vars.set("onUpdate", Value::function([this, alive] {
                     if (auto flag = alive.lock(); flag && *flag) spinTweenUpdateListener();
                 }));
        vars.set("onComplete", Value::function([this, alive, callback] {
                     auto flag = alive.lock();
                     if (!flag || !*flag) return;
                     setFaceValue(_faceValue);
                     if (callback) callback(*this);
                 }));
        _spinTween = platform::tween::TweenEngine::shared().to(
            std::make_shared<platform::tween::ValueTweenTarget>(_spinTweenObj), ROLL_SECONDS, vars);
    });
}

void SplRoom06Dice::spinTweenUpdateListener() {
    try {
        // The tweened value is fractional: on a 12-frame clip it runs from 2 to 12 and passes 7
        // halfway. Updates that land on the frame already shown are skipped.
        const int frame = static_cast<int>(std::floor(_spinTweenObj.get("val").toNumber()));
        if (_display && frame != _display->currentFrame()) _display->gotoAndStop(frame);
    } catch (const std::exception&) {
        // A step that fails leaves the roll to its next step.
    }
}

void SplRoom06Dice::setFaceValue(unsigned value) {
    value = std::min<unsigned>(value, DiceMatchRules::FACES);
    _faceValue = value;
    auto face = faceClip();
    if (face) face->gotoAndStop(1);
    if (!_display) return;
    if (value == 0) {
        _display->gotoAndStop(1);
        return;
    }
    _display->gotoAndStop(_display->totalFrames());
    if (face) face->gotoAndStop(static_cast<int>(value));
}

}  // namespace bingo
