#pragma once

#include "bingo/view/room/powerup/PowerupAwardAnim.h"

namespace bingo {

// Boosters that land on cells: one icon flies to each named cell of each card.
class PowerupAwardAnimTypeTwo : public PowerupAwardAnim {
public:
    using PowerupAwardAnim::PowerupAwardAnim;

protected:
    void applyForCard(const std::shared_ptr<CardView>& card) override;
};

}  // namespace bingo
