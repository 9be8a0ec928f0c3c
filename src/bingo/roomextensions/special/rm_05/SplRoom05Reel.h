#pragma once

#include <functional>
#include <memory>

#include "bingo/roomextensions/special/rm_05/SplRoom05StripPicture.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Tween.h"

namespace bingo {

// One slot reel of the card art: a strip "mc" of the five symbols twice over, seen through the
// reel's window "maskMc", and the lock highlight "fillMc". A spin always runs the strip down to
// its target in the first set, then puts it at the same picture in the second set, so the next
// spin can run down again.
class SplRoom05Reel {
public:
    static constexpr int UNIQUE_SYMBOLS = 5;
    static constexpr int SETS_IN_REEL = 2;
    static constexpr double SYMBOL_STEP = -37.25;
    static constexpr double SECONDS_PER_SYMBOL = 0.1;

    SplRoom05Reel(std::shared_ptr<platform::display::DisplayObjectContainer> display, bool locked = false);
    ~SplRoom05Reel();
    SplRoom05Reel(const SplRoom05Reel&) = delete;
    SplRoom05Reel& operator=(const SplRoom05Reel&) = delete;

    int currentSymbol() const { return _currentSymbol; }
    void setCurrentSymbol(int symbol);
    bool locked() const { return _locked; }
    void setLocked(bool locked);
    bool spinning() const { return _reelTween && _reelTween->active(); }
    bool highlightShown() const;
    // The strip's y in base units (the overall scale divided out).
    double stripY() const;

    // Does nothing on a locked reel. A spin under way jumps to its end first; while it runs, the
    // strip moves in whole device pixels, shown as one picture of it.
    void spinTo(int symbol, bool lockAfter, std::function<void()> onDone = {});
    void cleanUp();

private:
    void killTween();
    void home(int symbol);

    std::shared_ptr<platform::display::DisplayObjectContainer> _display;
    platform::display::DisplayObjectPtr _strip;
    platform::display::DisplayObjectPtr _fill;
    int _currentSymbol = 0;
    bool _locked = false;
    double _step;
    platform::tween::TweenPtr _reelTween;
    std::unique_ptr<SplRoom05StripPicture> _picture;
    double _spinFrom = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
