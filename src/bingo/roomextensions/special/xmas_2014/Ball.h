#pragma once

#include <memory>

#include "core/view/FlashSprite.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"

namespace bingo {

// A money ball of the socks room: the ball art on the frame of its type, reading "$" and its value.
class Ball : public core::FlashSprite {
public:
    Ball(int type, int value, std::shared_ptr<platform::art::ArtClass> artClass);

    int type() const { return _type; }
    int value() const { return _value; }
    const std::shared_ptr<platform::display::MovieClip>& art() const { return _art; }
    std::shared_ptr<Ball> clone() const;

private:
    int _type;
    int _value;
    std::shared_ptr<platform::art::ArtClass> _artClass;
    std::shared_ptr<platform::display::MovieClip> _art;
};

}  // namespace bingo
