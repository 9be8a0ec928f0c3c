#pragma once

#include "bingo/view/room/powerup/PowerupAwardAnim.h"

namespace bingo {

// Double coins: the award art and the icon fly to every card; nothing lands on them.
class PowerupAwardAnimTypeOne : public PowerupAwardAnim {
public:
    using PowerupAwardAnim::PowerupAwardAnim;

protected:
    void createMainIcon() override;
    void applyForCard(const std::shared_ptr<CardView>& card) override;

private:
    std::shared_ptr<platform::display::Sprite> awardSprite() const;
};

}  // namespace bingo
