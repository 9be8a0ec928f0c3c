#pragma once

#include "bingo/view/room/powerup/PowerupAwardAnim.h"

namespace bingo {

// Draw five: the icon flies to each card, which then shows its five drawn values.
class PowerupAwardAnimTypeDraw5 : public PowerupAwardAnim {
public:
    using PowerupAwardAnim::PowerupAwardAnim;

protected:
    void applyForCard(const std::shared_ptr<CardView>& card) override;
};

}  // namespace bingo
