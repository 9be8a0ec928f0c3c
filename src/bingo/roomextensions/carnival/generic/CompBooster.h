#pragma once

#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"

namespace bingo {

class CarnivalBoosterModel;

// The carnival screen's booster meter: the power-up meter at the carnival's place, without a
// cool-down; a tap on the ready free cell asks its mediator to place it.
class CompBooster : public PowerupMeter {
public:
    static constexpr const char* USE_BOOSTER = "CompBooster.userBooster";
    static constexpr const char* LABEL_READY = "12";

    CompBooster() { newPos = true; }

    // Back to idle without a fill, input off; the model is kept for the next use.
    void reset(CarnivalBoosterModel* model);
    void disableBooster(bool flag);
    CarnivalBoosterModel* model() const { return _model; }

protected:
    void dispatchCollect() override;
    void startCoolDown() override;

private:
    CarnivalBoosterModel* _model = nullptr;
};

}  // namespace bingo
