/*
 * Builds a money ball from an art class, which it keeps so that clone can create fresh art for a
 * second ball.
 */
#include "bingo/roomextensions/special/xmas_2014/Ball.h"

#include "platform/display/TextField.h"

namespace bingo {

Ball::Ball(int type, int value, std::shared_ptr<platform::art::ArtClass> artClass)
    : _type(type),
      _value(value),
      _artClass(std::move(artClass)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    _art = _artClass ? std::dynamic_pointer_cast<platform::display::MovieClip>(_artClass->create()) : nullptr;
    if (!_art) return;
    // The type doubles as the frame number, and frames count from 1.
    _art->gotoAndStop(type);
    // Art without a "txt" field still shows, only without its value.
    if (auto txt = std::dynamic_pointer_cast<platform::display::TextField>(_art->getChildByName("txt")))
        txt->setText("$" + std::to_string(value));
    addChild(_art);
}

std::shared_ptr<Ball> Ball::clone() const {
    return std::make_shared<Ball>(_type, _value, _artClass);
}

}  // namespace bingo
