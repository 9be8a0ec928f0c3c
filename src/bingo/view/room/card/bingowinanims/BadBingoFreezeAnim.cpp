/*
 * Shows the bad-bingo overlay and, when a freeze time is given, counts it down in seconds and then
 * runs the callback from its VOBingoAnimBadFreeze. play writes the starting time, lets the main
 * clip play or jump to its end, and only then starts countDown, which reschedules itself each
 * second. The shared _alive flag stops delayed steps once cleanUp has run.
 */
#include "bingo/view/room/card/bingowinanims/BadBingoFreezeAnim.h"

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/vo/room/VOBingoAnimBadFreeze.h"
#include "core/utils/Formatting.h"
#include "core/utils/UIUtils.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::BadBingoFreezeAnim, "com.torvik.bingo.view.room.card.bingowinanims::BadBingoFreezeAnim")

namespace bingo {

using namespace platform::display;

void BadBingoFreezeAnim::play() {
    BingoWinAnimBase::play();
    auto vo = std::dynamic_pointer_cast<VOBingoAnimBadFreeze>(_vo);
    // A value of -1 means no countdown: the timer clip goes to frame 2 and the callback is not
    // run. A time of 0 still runs the callback, as soon as the animation is over or skipped.
    int freezeTime = vo ? vo->freezeTime : -1;
    _remaining = freezeTime;
    auto cls = EmbeddedAssets_Core::getBingoAnimAsset("BAD");
    auto main = cls ? cls->create() : std::make_shared<Sprite>();
    _mainMc = std::dynamic_pointer_cast<MovieClip>(main);
    addChild(main);
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(main);
    auto timer = container ? std::dynamic_pointer_cast<MovieClip>(container->getChildByName("timerMc")) : nullptr;
    if (timer) timer->gotoAndStop(freezeTime >= 0 ? 1 : 2);
    if (freezeTime >= 0) showTimer(freezeTime);
    std::weak_ptr<bool> alive = _alive;
    auto start = [this, alive, freezeTime] {
        auto flag = alive.lock();
        if (flag && *flag && freezeTime >= 0) countDown();
    };
    if (_mainMc && !(_vo && _vo->skipAnim)) {
        _mainMc->gotoAndStop(1);
        core::UIUtils::playAnim(_mainMc, 0, platform::Callback(start));
    } else {
        if (_mainMc) _mainMc->gotoAndStop(_mainMc->totalFrames());
        start();
    }
}

void BadBingoFreezeAnim::showTimer(int seconds) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(_mainMc);
    auto timer =
        container ? std::dynamic_pointer_cast<DisplayObjectContainer>(container->getChildByName("timerMc")) : nullptr;
    auto field = timer ? std::dynamic_pointer_cast<TextField>(timer->getChildByName("txt")) : nullptr;
    if (field) field->setText(core::Formatting::getTimeString(static_cast<std::uint64_t>(seconds) * 1000));
}

// With a freeze time of 3 it shows 3, 2 and 1 a second apart, and the fourth call, three seconds
// after the first, runs the callback.
void BadBingoFreezeAnim::countDown() {
    if (_remaining > 0) {
        showTimer(_remaining);
        std::weak_ptr<bool> alive = _alive;
        platform::tween::TweenEngine::shared().delayedCall(1, [this, alive] {
            auto flag = alive.lock();
            if (flag && *flag) countDown();
        });
    } else if (auto vo = std::dynamic_pointer_cast<VOBingoAnimBadFreeze>(_vo); vo && vo->callback.isFunction()) {
        auto callback = vo->callback.callback();
        // Counted down before the callback, which may clean up or destroy this object; no member
        // is touched afterwards.
        --_remaining;
        if (callback) callback->call();
        return;
    }
    --_remaining;
}

void BadBingoFreezeAnim::cleanUp() {
    *_alive = false;
    BingoWinAnimBase::cleanUp();
}

}  // namespace bingo
