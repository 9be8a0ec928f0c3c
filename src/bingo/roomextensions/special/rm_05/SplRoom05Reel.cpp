/*
 * Drives one reel by moving its strip vertically inside a mask. Positions are counted in symbol
 * steps, which are negative, so a resting strip sits in the second set and a spin brings y up
 * towards zero. spinTo records the target at once, tweens the strip with a bitmap in its place,
 * and finally re-homes it. Callbacks check a shared alive flag, since the tween engine may outlive
 * the reel.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05Reel.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomWholePixels.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using platform::Value;

SplRoom05Reel::SplRoom05Reel(std::shared_ptr<platform::display::DisplayObjectContainer> display, bool locked)
    : _display(std::move(display)),
      _locked(locked),
      _step(SYMBOL_STEP * UILayout::getNum(UILayoutKeys::OVERALL_SCALE)) {
    if (!_display) return;
    _strip = _display->getChildByName("mc");
    _fill = _display->getChildByName("fillMc");
    if (auto window = _display->getChildByName("maskMc"); window && _strip) _strip->setMask(window);
    if (_fill) _fill->setVisible(false);
    home(_currentSymbol);
}

SplRoom05Reel::~SplRoom05Reel() {
    *_alive = false;
    killTween();
}

void SplRoom05Reel::home(int symbol) {
    // Symbol 2 rests at (5 + 2) * -37.25 = -260.75 at scale 1, and shows the same picture as -74.5
    // in the first set.
    if (_strip) _strip->setY((UNIQUE_SYMBOLS + symbol) * _step);
}

void SplRoom05Reel::setCurrentSymbol(int symbol) {
    // The double remainder brings negative symbols into range too: -1 gives 4, and 7 gives 2.
    _currentSymbol = ((symbol % UNIQUE_SYMBOLS) + UNIQUE_SYMBOLS) % UNIQUE_SYMBOLS;
    home(_currentSymbol);
}

void SplRoom05Reel::setLocked(bool locked) {
    _locked = locked;
    if (_fill) _fill->setVisible(locked);
}

bool SplRoom05Reel::highlightShown() const {
    return _fill && _fill->visible();
}

double SplRoom05Reel::stripY() const {
    const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    return _strip && scale != 0 ? _strip->y() / scale : 0;
}

void SplRoom05Reel::killTween() {
    if (_reelTween) _reelTween->kill();
    _reelTween.reset();
    _picture.reset();
}

void SplRoom05Reel::spinTo(int symbol, bool lockAfter, std::function<void()> onDone) {
    if (_locked) return;
    const int target = ((symbol % UNIQUE_SYMBOLS) + UNIQUE_SYMBOLS) % UNIQUE_SYMBOLS;
    // A stopped spin had already recorded its target as the current symbol.
    killTween();
    home(_currentSymbol);
    // At least 1 and at most 9 symbols pass: from 2 to 4 it is 5 + 2 - 4 = 3, so 0.3 seconds; the
    // same symbol again takes a full turn of 5.
    const int symbols = UNIQUE_SYMBOLS + _currentSymbol - target;
    _currentSymbol = target;
    // Locked from the start, so further spins are refused while this one runs; the highlight waits
    // for the end.
    _locked = lockAfter;
    if (!_strip) {
        if (lockAfter && _fill) _fill->setVisible(true);
        if (onDone) onDone();
        return;
    }
    _spinFrom = _strip->y();
    if (auto strip = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_strip))
        _picture = std::make_unique<SplRoom05StripPicture>(strip);
    Value vars = Value::object();
    vars.set("y", target * _step);
    vars.set("ease", "Circ.easeOut");
    std::weak_ptr<bool> alive = _alive;
    vars.set(
        "onUpdate", Value::function(platform::Callback([this, alive] {
            if (auto flag = alive.lock(); !flag || !*flag || !_strip || !_display) return;
            // The tween has just written a fractional y; it is snapped before the picture is
            // placed, because place() reads the strip's position.
            _strip->setY(SplRoomWholePixels::from({_strip->x(), _strip->y()}, {_strip->x(), _spinFrom}, *_display).y);
            if (_picture) _picture->place();
        })));
    vars.set("onComplete", Value::function(platform::Callback([this, alive, target, lockAfter, onDone] {
                 auto flag = alive.lock();
                 if (!flag || !*flag) return;
                 // The tween and picture are let go before onDone runs, so onDone finds the reel
                 // at rest and may start another spin.
                 _reelTween.reset();
                 _picture.reset();
                 home(target);
                 if (lockAfter && _fill) _fill->setVisible(true);
                 if (onDone) onDone();
             })));
    _reelTween = platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_strip),
                                                           symbols * SECONDS_PER_SYMBOL, vars);
}

void SplRoom05Reel::cleanUp() {
    *_alive = false;
    killTween();
}

}  // namespace bingo
