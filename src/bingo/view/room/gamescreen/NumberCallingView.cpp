/*
 * Shows called numbers as balls and, at the end of a round, a countdown. push() builds a ball and
 * passes it to animate(), which ends a slide in progress, slides the balls on show one place along
 * and only then inserts the new one at the front of _balls. Index 0 is therefore the newest ball,
 * and layout() derives the resting places from the index and _mainBallIndex. The step that follows
 * a slide waits in _shiftDone, which both the tween's end and finishShift() empty before running
 * it. init() has to come first, since it loads the art and the layout values.
 */
#include "bingo/view/room/gamescreen/NumberCallingView.h"

#include <exception>

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/vo/logger/LoggerType1XPVO.h"
#include "bingo/vo/room/VOPlayGameSoundNumberCall.h"
#include "core/GameEnvironment.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::NumberCallingView, "com.torvik.bingo.view.room.gamescreen::NumberCallingView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Does nothing when the parent is null, or when the named child is missing or isn't a TextField,
// so art without one of the fields still works.
void setField(const std::shared_ptr<DisplayObjectContainer>& parent, const char* name, const std::string& text) {
    if (auto field = parent ? std::dynamic_pointer_cast<TextField>(parent->getChildByName(name)) : nullptr)
        field->setText(text);
}

}  // namespace

void NumberCallingView::init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, int) {
    _bigX = UILayout::valueAt(UILayoutKeys::GAME_NUMBER_CALLING, 2, 58);
    _bigY = UILayout::valueAt(UILayoutKeys::GAME_NUMBER_CALLING, 3, 21);
    // The full-screen offset is taken off here, and push() adds it back when it switches to the
    // wide row.
    _rowX = UILayout::valueAt(UILayoutKeys::GAME_NUMBER_CALLING, 5, 233) - fullScreenOffset();
    _rowY = UILayout::valueAt(UILayoutKeys::GAME_NUMBER_CALLING, 6, 6);
    _spacing = UILayout::valueAt(UILayoutKeys::GAME_NUMBER_CALLING, 7, 70.25);
    _ballClasses.clear();
    // The order matters: makeBall() uses the call's colour as an index into this list. A null is
    // stored when there is no pool, so the list still has five entries and the indices stay valid.
    for (const char* key : {AssetsKeys::NUMBER_CALLING_BALL_PINK, AssetsKeys::NUMBER_CALLING_BALL_BLUE,
                            AssetsKeys::NUMBER_CALLING_BALL_GREEN, AssetsKeys::NUMBER_CALLING_BALL_YELLOW,
                            AssetsKeys::NUMBER_CALLING_BALL_RED})
        _ballClasses.push_back(pool ? pool->getAsset(key) : nullptr);
    _textClass = pool ? pool->getAsset(AssetsKeys::NUMBER_CALLING_BALL_TEXT) : nullptr;

    // Until the round's first call the big ball's place holds a ball waiting for its number, so
    // the caller never stands empty at the start.
    _waiting = std::make_shared<core::FlashSprite>();
    if (_ballClasses[VONumberCalling::COLOR_GREEN_1])
        _waiting->addChild(_ballClasses[VONumberCalling::COLOR_GREEN_1]->create());
    if (_textClass) {
        auto label = std::dynamic_pointer_cast<DisplayObjectContainer>(_textClass->create());
        setField(label, "letterTxt", "");
        setField(label, "numberTxt", "?");
        if (label) _waiting->addChild(label);
    }
    // The ball is display only, so it takes no input.
    _waiting->setEnabled(false);
    _waiting->setX(_bigX);
    _waiting->setY(_bigY);
    addChild(_waiting);

    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // The field is only prepared here. writeCountdown() adds it to the display the first time
    // there is a time to show.
    _countdown = FontsEmbed::getText(FontsEmbed::CHANGA_ONE);
    _countdown->setText("");
    _countdown->setMultiline(true);
    _countdown->setSelectable(false);
    _countdown->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 6 * s, 6 * s, 10),
                            std::make_shared<DropShadowFilter>(6 * s, 90, 0x000000, 1)});
}

// Builds the ball without adding it to the view or to _balls; animate() does both after the slide.
// A colour outside the list, including a negative one, which the cast turns into a huge index,
// gives a ball with a label but no coloured art.
NumberCallingView::Ball NumberCallingView::makeBall(const VONumberCalling& call) const {
    Ball ball;
    ball.number = call.value();
    ball.display = std::make_shared<core::FlashSprite>();
    const auto index = static_cast<std::size_t>(call.color());
    if (index < _ballClasses.size() && _ballClasses[index]) ball.display->addChild(_ballClasses[index]->create());
    if (_textClass) {
        auto label = std::dynamic_pointer_cast<DisplayObjectContainer>(_textClass->create());
        setField(label, "letterTxt", call.letter());
        setField(label, "numberTxt", std::to_string(call.value()));
        if (label) ball.display->addChild(label);
    }
    ball.display->setEnabled(false);
    return ball;
}

void NumberCallingView::push(const std::shared_ptr<VONumberCalling>& call, int cardCount) {
    core::Guard::reported([&] {
        if (!call) return;
        // The null check comes first, so an empty call leaves the waiting ball in place.
        removeWaitingBall();
        auto env = core::GameEnvironment::current();
        const int f = fullScreenOffset();
        // The layout values are multiplied in place, so _wideChecked must stop a second pass from
        // enlarging them again. With fewer than three cards the default scale goes from 0.675 to
        // about 1.249 and the default spacing from 70.25 to about 129.96. The bigger balls need
        // more room, so fewer are kept. The flag is also set with three or more cards, which fixes
        // the normal row for good.
        if (!_wideChecked && env && env->getBool("isAIRBuild") && f != 0) {
            _wideChecked = true;
            if (cardCount < 3) {
                const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
                _rowX += f;
                _smallScale *= 1.85;
                _spacing *= 1.85;
                _rowY += 20 * s;
                _maxDisplayBalls = MAX_BALLS_WIDE;
            }
        }
        animate(makeBall(*call), call);
        dispatchContextEvent(std::make_shared<LoggerEvent>(
            LoggerEvent::TYPE_XP_1, std::make_shared<LoggerType1XPVO>("numberCall_" + std::to_string(call->value()))));
    });
}

void NumberCallingView::animate(const Ball& ball, const std::shared_ptr<VONumberCalling>& call) {
    // The earlier call's ball must be inserted before a new slide starts, because
    // pushExistingBalls() overwrites _shiftDone and that ball would be lost.
    finishShift();
    std::weak_ptr<bool> alive = _alive;
    pushExistingBalls([this, alive, ball, call] {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        addChild(ball.display);
        // Inserting at the front moves each older ball up one index. The ball that was big becomes
        // index 1, and layout() gives it the first place in the row, where the slide has just
        // taken it.
        _balls.insert(_balls.begin(), ball);
        layout();
        dispatchContextEvent(std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND,
                                                              std::make_shared<VOPlayGameSoundNumberCall>(*call)));
    });
}

// Tweens on the ball are killed before its display is cleaned up, so none goes on moving it. The
// reference points into _balls, so the pop has to come last.
void NumberCallingView::dropOldest() {
    if (_balls.empty()) return;
    auto& oldest = _balls.back().display;
    platform::tween::TweenEngine::shared().killTweensOf(platform::tween::DisplayTweenTarget(oldest));
    oldest->cleanUp();
    _balls.pop_back();
}

// Slides the front ball into the row and the others one place along, then runs the callback. With
// no balls there is nothing to move and the callback runs at once, before this method returns.
void NumberCallingView::pushExistingBalls(std::function<void()> callback) {
    auto& engine = platform::tween::TweenEngine::shared();
    if (_balls.empty()) {
        if (callback) callback();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _shiftDone = std::move(callback);
    // Ends the slide once: it does nothing if the view was cleaned up or finishShift() has already
    // taken the callback. The callback is moved out before it runs, so that it can start another
    // slide.
    auto finish = [this, alive] {
        auto flag = alive.lock();
        if (!flag || !*flag || !_shiftDone) return;
        _tweens.clear();
        setTweenValue(0);
        auto done = std::move(_shiftDone);
        _shiftDone = nullptr;
        // Resetting the shift value puts the row back at its starting places, so the balls are
        // laid out again. This matters most for the countdown, whose callback places no balls
        // itself.
        layout();
        done();
    };
    auto toRow = [this](double seconds, std::function<void()> end) {
        Value vars = Value::object();
        vars.set("scaleX", _smallScale);
        vars.set("scaleY", _smallScale);
        vars.set("x", _rowX);
        vars.set("y", _rowY);
        if (end) vars.set("onComplete", Value::function(platform::Callback(std::move(end))));
        return platform::tween::TweenEngine::shared().to(
            platform::tween::DisplayTweenTarget::of(_balls.front().display), seconds, vars);
    };
    // A lone ball has no row to push along, so its own tween carries the finish callback. With
    // more balls the progress tween carries it instead.
    if (_balls.size() == 1) {
        _tweens.push_back(toRow(0.2, finish));
        return;
    }
    // Trimming happens before the new ball is inserted, so the limit counts the small balls: with
    // a limit of 8, one big ball and eight small ones can be on show.
    while (static_cast<int>(_balls.size()) > _maxDisplayBalls)
        dropOldest();
    _tweens.push_back(toRow(0.3, nullptr));
    // The row is moved by one number running from 0 to 1, which onUpdate passes to
    // setTweenValue(), rather than by a tween for each ball.
    _progress.set("t", 0);
    Value vars = Value::object();
    vars.set("t", 1);
    Value progress = _progress;
    vars.set("onUpdate", Value::function(platform::Callback([this, alive, progress] {
                 auto flag = alive.lock();
                 if (flag && *flag) setTweenValue(progress.get("t").toNumber());
             })));
    vars.set("onComplete", Value::function(platform::Callback(finish)));
    _tweens.push_back(engine.to(platform::tween::TweenTarget::of(_progress), 0.3, vars));
}

// Jumps to the end of a running slide: the tweens are killed and the waiting callback runs now.
// Without a slide it does nothing.
void NumberCallingView::finishShift() {
    if (!_shiftDone) return;
    for (auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
    setTweenValue(0);
    auto done = std::move(_shiftDone);
    _shiftDone = nullptr;
    done();
}

// Places the small balls part of the way through a slide, 0 being the start and 1 one full place
// further. With the default row, ball 1 stands at 233 for 0 and at 303.25 for 1. Index 0 is left
// out because it has a tween of its own.
void NumberCallingView::setTweenValue(double value) {
    _tweenValue = value;
    for (std::size_t i = 1; i < _balls.size(); ++i)
        _balls[i].display->setX(_rowX + (static_cast<double>(i) - 1 + value) * _spacing);
}

void NumberCallingView::layout() {
    for (std::size_t i = 0; i < _balls.size(); ++i) {
        auto& display = _balls[i].display;
        if (static_cast<int>(i) == _mainBallIndex) {
            display->setX(_bigX);
            display->setY(_bigY);
            display->setScale(1);
        } else {
            // With the countdown in the big ball's place every ball is in the row.
            const double place = _mainBallIndex < 0 ? static_cast<double>(i) : static_cast<double>(i) - 1;
            display->setX(_rowX + place * _spacing);
            display->setY(_rowY);
            display->setScale(_smallScale);
        }
    }
}

void NumberCallingView::removeWaitingBall() {
    if (!_waiting) return;
    _waiting->cleanUp();
    _waiting.reset();
}

// The first call turns the big place over to the countdown by setting _mainBallIndex to -1, and
// slides the big ball into the row before the text appears. Later calls find the index changed and
// only rewrite the text.
void NumberCallingView::showCountdown(int seconds) {
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>("1"));
    removeWaitingBall();
    if (_mainBallIndex != 0) {
        writeCountdown(seconds);
        return;
    }
    // Set before finishShift(), so that a ball still waiting to be inserted is laid out in the row
    // and not under the countdown.
    _mainBallIndex = -1;
    finishShift();
    if (_balls.empty()) {
        writeCountdown(seconds);
        return;
    }
    // The big ball is about to join the row, so the oldest one makes room. If it was the only
    // ball, the list is now empty and the text is written without a slide.
    dropOldest();
    std::weak_ptr<bool> alive = _alive;
    pushExistingBalls([this, alive, seconds] {
        auto flag = alive.lock();
        if (flag && *flag) writeCountdown(seconds);
    });
}

void NumberCallingView::writeCountdown(int seconds) {
    if (!_countdown) return;
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // Negative seconds are raised to 0 before the cast to unsigned, which would otherwise make
    // them huge. The value passed on is in milliseconds, so 90 becomes 90000.
    const std::string time = core::Formatting::getTimeString(static_cast<std::uint64_t>(std::max(0, seconds)) * 1000);
    TextFormat first(FontsEmbed::CHANGA_ONE, 20 * s, 0xACDE00, true);
    first.align = TextFormatAlign::Center;
    TextFormat second = first;
    second.size = 40 * s;
    // Two lines of two sizes: the first line's format, then the time's in its own field.
    _countdown->setDefaultTextFormat(first);
    _countdown->setAutoSize(TextFieldAutoSize::Left);
    _countdown->setText("Game Ends in");
    // The time field has no member of its own. It is found again by name, so later updates reuse
    // it instead of adding another.
    auto timeField = std::dynamic_pointer_cast<TextField>(getChildByName("countdownTime"));
    if (!timeField) {
        timeField = FontsEmbed::getText(FontsEmbed::CHANGA_ONE);
        timeField->setName("countdownTime");
        timeField->setFilters(_countdown->filters());
        timeField->setAutoSize(TextFieldAutoSize::Left);
    }
    timeField->setDefaultTextFormat(second);
    timeField->setText(time);
    _countdown->setX(_bigX);
    _countdown->setY(_bigY);
    // The wider text starts at _bigX and the narrower one is centred against it: with widths of
    // 120 and 80, the narrower one moves 20 to the right. The widths are measured after both texts
    // are set.
    const double width = std::max(_countdown->width(), timeField->width());
    _countdown->setX(_bigX + (width - _countdown->width()) / 2);
    timeField->setX(_bigX + (width - timeField->width()) / 2);
    timeField->setY(_bigY + _countdown->height());
    if (!_countdown->parent()) addChild(_countdown);
    if (!timeField->parent()) addChild(timeField);
}

// The flag is cleared first, so that a late tween callback sees it and leaves the view alone. A
// waiting callback is dropped rather than run, since it would add a ball or text to a view being
// taken down.
void NumberCallingView::cleanUp() {
    *_alive = false;
    for (auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
    _shiftDone = nullptr;
    removeWaitingBall();
    for (auto& ball : _balls)
        ball.display->cleanUp();
    _balls.clear();
    GameScreenComponent::cleanUp();
}

}  // namespace bingo
