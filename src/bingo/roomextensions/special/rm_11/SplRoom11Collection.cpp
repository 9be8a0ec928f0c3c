/*
 * Shows the tree as it stood before the last round, then reveals the new items. init hides every
 * slot above the old count and, if there are new items, blocks the mouse and schedules
 * showNewItems; that pops the slots in, and the last one to finish starts glowAnim, which writes
 * the new total. Delayed steps check a shared alive flag that cleanUp lowers, so they do nothing
 * once the popup is gone.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11Collection, "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

std::shared_ptr<GlowFilter> whiteGlow() {
    // The scale is rounded to a whole number before it sizes the blur: 1.4 gives 20 and 1.6 gives
    // 40.
    const double s = std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    return std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5);
}

}  // namespace

// A count of 93 reads "80/80", and a negative one "0/80".
std::string SplRoom11Collection::counterText(int count) {
    return std::to_string(std::clamp(count, 0, SLOTS)) + "/" + std::to_string(SLOTS);
}

// Slots are numbered from 1. A number outside 1 to 80, or a popup without art, gives null, so
// callers must check the result.
DisplayObjectPtr SplRoom11Collection::slot(int number) const {
    if (number < 1 || number > SLOTS || !_display) return nullptr;
    return _display->getChildByName("mc_" + std::to_string(number));
}

// Reads the text on screen, which stays at the old count until glowAnim replaces it; empty when
// the field is missing.
std::string SplRoom11Collection::shownCount() const {
    auto counter = part<DisplayObjectContainer>(_display, "countTxt");
    auto field = part<TextField>(counter, "count");
    return field ? field->text() : std::string();
}

void SplRoom11Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    _count = vo->items().empty() ? 0 : std::max(0, vo->items().front()->count);
    const Value added = vo->recentlyAddedItems.get("1");
    // New items can't outnumber those owned, so the old count below never falls under zero. A
    // value that is neither number nor string counts as none.
    _newItems = added.isNumber() || added.isString() ? std::clamp(added.toInt(), 0, _count) : 0;
    const int before = _count - _newItems;
    // With 12 owned and 3 of them new, slots 80 down to 10 are hidden and the counter starts at
    // "9/80".
    for (int number = SLOTS; number > before; --number)
        if (auto s = slot(number)) s->setVisible(false);
    auto counter = part<DisplayObjectContainer>(_display, "countTxt");
    setText(part<TextField>(counter, "count"), counterText(before));
    setText(part<TextField>(_display, "titleTxt"), msg("231") + " " + msg("281"));
    setText(part<TextField>(_display, "decTxt"), msg("300"));
    registerShareCheck(part<MovieClip>(_display, "shareCheck"));
    auto reward = part<SimpleButton>(_display, "rewardBtn");
    if (reward) {
        core::ButtonTexts::setBtnText(*reward, vo->rewardQty());
        // The button takes clicks only for a completed level whose reward is still unclaimed.
        if (vo->completed() && !vo->claimed()) {
            _rewardListeners.push_back(reward->addEventListener(
                MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); }));
        } else {
            // Claimed below the last level does not arise while each claim moves the level on.
            core::UIUtils::enableDisplay(reward, false);
        }
    }
    if (_newItems > 0) {
        // Clicks inside the popup stay blocked until showNewItems runs and allows them again.
        _display->setMouseChildren(false);
        std::weak_ptr<bool> alive = _alive;
        _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(NEW_ITEMS_DELAY, [this, alive] {
            // The flag is tested before isCleaned(), which would touch a destroyed popup if it
            // were called first.
            if (auto flag = alive.lock(); flag && *flag && !isCleaned()) showNewItems();
        }));
    }
    registerResetBtn(reward);
}

void SplRoom11Collection::showNewItems() {
    if (_display) _display->setMouseChildren(true);
    const int before = _count - _newItems;
    std::weak_ptr<bool> alive = _alive;
    // The count-up follows the last slot that exists, so it always runs once.
    int lastShown = 0;
    // With 82 owned and 4 new, slots 79 and 80 exist but 81 and 82 do not, so the last shown is
    // 80.
    for (int i = 0; i < _newItems; ++i)
        if (slot(before + 1 + i)) lastShown = before + 1 + i;
    // When every new item lies beyond the last slot nothing can pop in, so the counter is animated
    // at once.
    if (lastShown == 0) {
        glowAnim();
        return;
    }
    for (int i = 0; i < _newItems; ++i) {
        const int number = before + 1 + i;
        auto s = slot(number);
        if (!s) continue;
        core::Guard::logged([&] {
            s->setVisible(true);
            s->setFilters({whiteGlow()});
            s->setScaleX(3);
            s->setScaleY(3);
            platform::Callback done;
            // Only the last slot's chain carries the callback. It takes the glow off all the new
            // slots together and then starts the counter.
            if (number == lastShown) {
                done = platform::Callback([this, alive, before, lastShown] {
                    auto flag = alive.lock();
                    if (!flag || !*flag || isCleaned()) return;
                    for (int n = before + 1; n <= lastShown; ++n)
                        if (auto each = slot(n)) each->setFilters({});
                    glowAnim();
                });
            }
            auto chain = std::make_shared<core::Tweener>(s, done);
            // Every slot pulses through the same steps, 4 times 0.3 and then 0.6 back to normal
            // size, so the chains last 1.8 each and finish together.
            for (double scale : {2.0, 3.0, 2.0, 3.0})
                chain->push(0.3, core::scaledVars(scale));
            chain->push(0.6, core::scaledVars(1));
            chain->start();
            _tweeners.push_back(chain);
        });
    }
}

void SplRoom11Collection::glowAnim() {
    auto counter = part<DisplayObjectContainer>(_display, "countTxt");
    if (!counter) return;
    core::Guard::logged([&] {
        counter->setFilters({whiteGlow()});
        std::weak_ptr<bool> alive = _alive;
        auto chain = std::make_shared<core::Tweener>(counter);
        Value grow = core::scaledVars(1.25);
        // The new total is written when the counter is at its largest, after 0.5, and the next
        // step shrinks it back to normal size.
        grow.set("onComplete", Value::function([this, alive, counter] {
                     auto flag = alive.lock();
                     if (flag && *flag) setText(part<TextField>(counter, "count"), counterText(_count));
                 }));
        chain->push(0.5, grow);
        chain->push(0.25, core::scaledVars(1));
        chain->start();
        _tweeners.push_back(chain);
    });
}

// The flag drops first, so a callback that still fires while the delays and chains are being
// stopped finds it false and leaves the popup alone. The shared clean-up comes last.
void SplRoom11Collection::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& chain : _tweeners)
        if (chain) chain->cleanUp();
    _tweeners.clear();
    PopupCollection::cleanUp();
}

}  // namespace bingo
