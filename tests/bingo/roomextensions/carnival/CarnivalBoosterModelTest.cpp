/*
 * Runs the carnival booster meter through one continuous sequence of daubs, boosters, a reset and
 * a collect click, checking state, value and the number of UPDATE events after each. The steps
 * build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "bingo/events/PowerupEvent.h"
#include "bingo/roomextensions/carnival/CarnivalBoosterModel.h"
#include "bingo/support/ModelsFixture.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo::testing {
namespace {

class CarnivalBoosterModelTest : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        injector().mapClass<CarnivalBoosterModel>();
        meter = injector().getInstance<CarnivalBoosterModel>();
        meter->init(key);
        // Counting starts after init(), so the expected totals cover only what the steps cause.
        updates = count(PowerupEvent::UPDATE);
    }

    std::shared_ptr<CarnivalBoosterModel> meter;
    std::shared_ptr<int> updates;
};

// The room model fills the meter a third a daub, makes a booster ready, and resets it; a ready
// booster holds until another id replaces it.
TEST_F(CarnivalBoosterModelTest, FillsHoldsAndResetsAsTheRoomModelDrivesIt) {
    // updates is a running total, not a count per step. It stays at 3 when a daub or the same
    // booster id reaches a ready meter, and rises to 4 when BSTR_FCLL1 replaces BSTR_BUY.
    // Collecting goes idle but keeps the value 3, while reset sets it to 0; neither sends an
    // update.
    struct Step {
        const char* action;  // "daub n", "booster id", "reset", "collect"
        int arg;
        int state;
        double value;
        int updates;
    } steps[] = {
        {"daub", 1, PowerupMeterModel::STATE_PROGRESS, 1 / 3.0, 1},
        {"daub", 2, PowerupMeterModel::STATE_PROGRESS, 2 / 3.0, 2},
        {"booster", PowerupTypes::BSTR_BUY, PowerupMeterModel::STATE_ACTIVE, -1, 3},
        {"daub", 1, PowerupMeterModel::STATE_ACTIVE, -1, 3},
        {"booster", PowerupTypes::BSTR_BUY, PowerupMeterModel::STATE_ACTIVE, -1, 3},
        {"booster", PowerupTypes::BSTR_FCLL1, PowerupMeterModel::STATE_ACTIVE, 3, 4},
        {"collect", 0, PowerupMeterModel::STATE_IDLE, 3, 4},
        {"daub", 1, PowerupMeterModel::STATE_PROGRESS, 1 / 3.0, 5},
        {"reset", 0, PowerupMeterModel::STATE_IDLE, 0, 5},
        {"booster", PowerupTypes::BSTR_FCLL1, PowerupMeterModel::STATE_ACTIVE, 3, 6},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " " + std::to_string(step.arg));
        const std::string action = step.action;
        // Daubs, boosters and resets are direct calls; collecting arrives as an event, so that
        // step also proves the meter listens for it.
        if (action == "daub")
            meter->setDaubCount(step.arg);
        else if (action == "booster")
            meter->setBooster(step.arg);
        else if (action == "reset")
            meter->reset();
        else
            dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
        EXPECT_EQ(meter->state(), step.state);
        EXPECT_DOUBLE_EQ(meter->stateValue(), step.value);
        EXPECT_EQ(*updates, step.updates);
    }
    // No cool-down: nothing is left to fire later.
    host.advance(10000);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
}

}  // namespace
}  // namespace bingo::testing
