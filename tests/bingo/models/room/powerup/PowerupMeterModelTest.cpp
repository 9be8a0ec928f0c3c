#include <gtest/gtest.h>

#include "bingo/events/PowerupEvent.h"
#include "bingo/models/room/powerup/PowerupMeterModel.h"
#include "bingo/support/ModelsFixture.h"

namespace bingo::testing {
namespace {

using core::BingoSFSEvent;

class PowerupMeterModelTest : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        injector().mapClass<PowerupMeterModel>();
        meter = injector().getInstance<PowerupMeterModel>();
        meter->init(key);
        updates = count(PowerupEvent::UPDATE);
    }
    void ack(int daubCntr, int booster) {
        reply(BingoSFSEvent::ACK_DAUB, R"({"daub_cntr":)" + std::to_string(daubCntr) + R"(,"booster":)" +
                                           std::to_string(booster) + R"(,"cid":0,"pos":3})");
    }
    void collect() { dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK)); }

    std::shared_ptr<PowerupMeterModel> meter;
    std::shared_ptr<int> updates;
};

TEST_F(PowerupMeterModelTest, FillsThenHoldsAndSwitchesBoosters) {
    for (int cntr = 1; cntr <= 3; ++cntr) {
        ack(cntr, 0);
        EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_PROGRESS);
        EXPECT_DOUBLE_EQ(meter->stateValue(), cntr / 3.0);
        EXPECT_EQ(*updates, cntr);
    }
    ack(0, -1);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(meter->stateValue(), -1);
    ack(0, 7);
    EXPECT_EQ(meter->stateValue(), 7);
    EXPECT_EQ(*updates, 5);
    ack(2, 0);
    ack(2, 7);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(*updates, 5);
}

TEST_F(PowerupMeterModelTest, CoolDownReturnsToIdleSilentlyAfterTheDelay) {
    ack(0, 3);
    collect();
    host.advance(4999);
    ack(0, 3);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
    const int before = *updates;
    host.advance(1);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_IDLE);
    EXPECT_EQ(*updates, before);
    ack(0, 0);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_PROGRESS);
    EXPECT_EQ(meter->stateValue(), 0);
}

TEST_F(PowerupMeterModelTest, OneCoolDownAndNeverOverANewBooster) {
    ack(0, 3);
    collect();
    host.advance(3000);
    collect();  // a second tap restarts the one cool-down
    host.advance(2500);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
    host.advance(2500);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_IDLE);

    ack(0, 3);
    collect();
    ack(0, 8);  // granted during the cool-down of the booster collected before
    host.advance(10000);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(meter->stateValue(), 8);

    collect();
    meter->cleanCurrentGameData(key);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_IDLE);
    EXPECT_EQ(meter->stateValue(), 0);
    ack(0, 1);
    host.advance(10000);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
}

TEST_F(PowerupMeterModelTest, RoundJoinWithoutARoomKeepsTheCoolDown) {
    reply(BingoSFSEvent::JOIN_GAME, R"({"daub_cntr":2,"booster":0,"cards":{}})");
    EXPECT_EQ(meter->coolDownDelay(), 5);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_PROGRESS);
    EXPECT_DOUBLE_EQ(meter->stateValue(), 2 / 3.0);
}

TEST_F(PowerupMeterModelTest, ACleanedMeterNoLongerListens) {
    ack(0, 3);
    collect();
    meter->cleanUp();
    host.advance(10000);
    ack(1, 0);
    EXPECT_EQ(meter->state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(*updates, 1);
}

}  // namespace
}  // namespace bingo::testing
