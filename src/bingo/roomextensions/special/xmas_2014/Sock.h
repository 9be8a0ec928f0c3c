#pragma once

#include <memory>

#include "bingo/roomextensions/special/xmas_2014/Ball.h"
#include "platform/tween/Tween.h"

namespace bingo {

// One of the five socks of a socks card: its art on the frame of its type, holding at most one
// ball, the first that landed in it.
class Sock : public core::FlashSprite {
public:
    static constexpr double ART_SCALE = 0.9;
    static constexpr double FULL_SCALE = 1.05;

    Sock(int type, std::shared_ptr<platform::art::ArtClass> artClass);

    int type() const { return _type; }
    bool hasBall() const { return _ball != nullptr; }
    const std::shared_ptr<Ball>& ball() const { return _ball; }
    const std::shared_ptr<platform::display::MovieClip>& art() const { return _art; }

    // Takes the ball into the art's "ballcontainer".
    void placeBall(const std::shared_ptr<Ball>& ball);
    // As placeBall, for a card set up again: the filled sock shows at once at its full size.
    void resume(const std::shared_ptr<Ball>& ball);
    // The art swells a little as a ball lands.
    void scaleUp();
    // A copy with its own copy of the ball, for the ring's turn.
    std::shared_ptr<Sock> clone() const;
    void cleanUp() override;

private:
    int _type;
    std::shared_ptr<platform::art::ArtClass> _artClass;
    std::shared_ptr<platform::display::MovieClip> _art;
    std::shared_ptr<Ball> _ball;
    platform::tween::TweenPtr _swell;
};

}  // namespace bingo
