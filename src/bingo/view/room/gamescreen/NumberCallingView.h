#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/view/room/gamescreen/GameScreenComponent.h"
#include "bingo/vo/room/VONumberCalling.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The ball caller: the newest number as a big ball in its column's colour, the earlier ones in a
// row of small balls that slide one place at every call, and the round's final countdown in the
// big ball's place.
class NumberCallingView : public GameScreenComponent {
public:
    static constexpr double SMALL_SCALE = 0.675;
    static constexpr int MAX_BALLS = 8;
    static constexpr int MAX_BALLS_WIDE = 6;

    // One ball on show: the colour's art with the letter and number on top.
    struct Ball {
        std::shared_ptr<core::FlashSprite> display;
        int number = 0;
    };

    using GameScreenComponent::init;
    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, int cards);
    void push(const std::shared_ptr<VONumberCalling>& call, int cardCount);
    double tweenValue() const { return _tweenValue; }
    void setTweenValue(double value);
    const std::vector<Ball>& balls() const { return _balls; }
    void showCountdown(int seconds);
    const std::shared_ptr<platform::display::TextField>& countdownText() const { return _countdown; }
    // The ball in the big ball's place before the round's first call; null once a call came.
    const std::shared_ptr<core::FlashSprite>& waitingBall() const { return _waiting; }
    double smallScale() const { return _smallScale; }
    int maxDisplayBalls() const { return _maxDisplayBalls; }
    void cleanUp() override;

protected:
    void animate(const Ball& ball, const std::shared_ptr<VONumberCalling>& call);
    void pushExistingBalls(std::function<void()> callback = nullptr);
    void layout();
    Ball makeBall(const VONumberCalling& call) const;
    void writeCountdown(int seconds);
    // A slide still running ends at once, so that calls closer together than a slide keep order.
    void finishShift();
    void dropOldest();
    void removeWaitingBall();

    std::vector<Ball> _balls;
    int _mainBallIndex = 0;
    int _maxDisplayBalls = MAX_BALLS;
    double _bigX = 58, _bigY = 21;
    double _rowX = 233, _rowY = 6, _spacing = 70.25;
    double _smallScale = SMALL_SCALE;
    bool _wideChecked = false;
    double _tweenValue = 0;
    std::vector<platform::art::ArtClassPtr> _ballClasses;
    platform::art::ArtClassPtr _textClass;
    std::shared_ptr<platform::display::TextField> _countdown;
    std::shared_ptr<core::FlashSprite> _waiting;

private:
    std::function<void()> _shiftDone;
    std::vector<platform::tween::TweenPtr> _tweens;
    platform::Value _progress = platform::Value::object();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
