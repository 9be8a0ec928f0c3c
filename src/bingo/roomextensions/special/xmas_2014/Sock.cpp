/*
 * Shows one sock and takes in the first ball offered to it. The ball is moved out of its old
 * parent into the art, so it then travels with the sock; clone repeats sock and ball for the
 * ring's turn.
 */
#include "bingo/roomextensions/special/xmas_2014/Sock.h"

#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using platform::Value;

Sock::Sock(int type, std::shared_ptr<platform::art::ArtClass> artClass) : _type(type), _artClass(std::move(artClass)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    _art = _artClass ? std::dynamic_pointer_cast<platform::display::MovieClip>(_artClass->create()) : nullptr;
    if (!_art) return;
    _art->gotoAndStop(type);
    _art->setScaleX(ART_SCALE);
    _art->setScaleY(ART_SCALE);
    // The ring moves its socks every frame of a turn: each is one raster, not its many parts.
    _art->setCacheAsBitmap(true);
    addChild(_art);
}

void Sock::placeBall(const std::shared_ptr<Ball>& ball) {
    // A second ball is refused and stays where it is, still under its old parent.
    if (!ball || _ball) return;
    _ball = ball;
    if (auto parent = ball->parent()) parent->removeChild(ball);
    auto holder = _art ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                             _art->getChildByName("ballcontainer"))
                       : nullptr;
    // Position and scale carried over from the fall belong to the old parent, so the ball starts
    // afresh in the sock.
    ball->setX(0);
    ball->setY(0);
    ball->setScale(1);
    if (holder)
        holder->addChild(ball);
    else
        addChild(ball);
}

void Sock::resume(const std::shared_ptr<Ball>& ball) {
    placeBall(ball);
    setScale(FULL_SCALE);
}

void Sock::scaleUp() {
    if (!_art) return;
    Value vars = Value::object();
    vars.set("scaleX", FULL_SCALE);
    vars.set("scaleY", FULL_SCALE);
    // Two running tweens would both write the art's scale.
    if (_swell) _swell->kill();
    _swell = platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_art), 0.2, vars);
}

std::shared_ptr<Sock> Sock::clone() const {
    // The copy's art starts at ART_SCALE even if this sock has swollen; moveSocks calls scaleUp on
    // filled copies for that.
    auto copy = std::make_shared<Sock>(_type, _artClass);
    if (_ball) copy->placeBall(_ball->clone());
    return copy;
}

void Sock::cleanUp() {
    if (_swell) _swell->kill();
    _swell.reset();
    _ball.reset();
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
