#pragma once

#include "bingo/view/room/powerup/PowerupAwardAnim.h"

namespace bingo {

// Wild: the icon flies to each card, which then arms the wild.
class PowerupAwardAnimTypeWild : public PowerupAwardAnim {
public:
    using PowerupAwardAnim::PowerupAwardAnim;

protected:
    void applyForCard(const std::shared_ptr<CardView>& card) override;
};

}  // namespace bingo
