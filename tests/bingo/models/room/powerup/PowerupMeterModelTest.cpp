#include <gtest/gtest.h>

#include "bingo/models/room/powerup/PowerupMeterModel.h"
#include "platform/value/Json.h"

using bingo::PowerupMeterModel;
using platform::Json;
using platform::Value;

namespace {

class ManualTimer : public bingo::CoolDownTimer {
public:
    void start(int delayMs, std::function<void()> onElapsed) override {
        starts.push_back(delayMs);
        pending = std::move(onElapsed);
    }
    void cancel() override { pending = nullptr; }
    void fire() {
        auto fn = std::move(pending);
        pending = nullptr;
        if (fn) fn();
    }
    std::function<void()> pending;
    std::vector<int> starts;
};

class Meter : public PowerupMeterModel {
public:
    explicit Meter(std::shared_ptr<ManualTimer> t) : PowerupMeterModel(std::move(t)) {}
    void ack(int daubCntr, int booster) {
        daubAckListener(*Json::parse(R"({"daub_cntr":)" + std::to_string(daubCntr) + R"(,"booster":)" +
                                     std::to_string(booster) + "}"));
    }
    void join(const Value& roomDelay) { gameJoinListener(*Json::parse(R"({"daub_cntr":0,"booster":0})"), roomDelay); }
    void collect() { startCoolingDown(); }
    int updates = 0;

protected:
    void dispatchUpdate() override { ++updates; }
};

}  // namespace

TEST(PowerupMeterModel, FillsThenHoldsAndSwitchesBoosters) {
    auto timer = std::make_shared<ManualTimer>();
    Meter meter(timer);
    for (int cntr = 1; cntr <= 3; ++cntr) {
        meter.ack(cntr, 0);
        EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_PROGRESS);
        EXPECT_DOUBLE_EQ(meter.stateValue(), cntr / 3.0);
        EXPECT_EQ(meter.updates, cntr);
    }
    meter.ack(0, -1);
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(meter.stateValue(), -1);
    meter.ack(0, 7);
    EXPECT_EQ(meter.stateValue(), 7);
    EXPECT_EQ(meter.updates, 5);
    meter.ack(2, 0);
    meter.ack(2, 7);
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(meter.updates, 5);
}

TEST(PowerupMeterModel, CoolDownReturnsToIdleSilently) {
    auto timer = std::make_shared<ManualTimer>();
    Meter meter(timer);
    meter.ack(0, 3);
    meter.collect();
    meter.ack(0, 3);
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_ACTIVE);
    const int updates = meter.updates;
    timer->fire();
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_IDLE);
    EXPECT_EQ(meter.updates, updates);
    meter.ack(0, 0);
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_PROGRESS);
    EXPECT_EQ(meter.stateValue(), 0);
    EXPECT_EQ(timer->starts, (std::vector<int>{5000}));
}

TEST(PowerupMeterModel, AStaleCoolDownNeverResetsANewBooster) {
    auto timer = std::make_shared<ManualTimer>();
    Meter meter(timer);
    meter.ack(0, 3);
    meter.collect();
    meter.ack(0, 8);
    timer->fire();
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(meter.stateValue(), 8);

    meter.collect();
    meter.cleanCurrentGameData();
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_IDLE);
    meter.ack(0, 1);
    timer->fire();
    EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_ACTIVE);
}

TEST(PowerupMeterModel, RoundJoinTakesTheRoomCoolDown) {
    struct Case { Value delayMs; int seconds; };
    const Case cases[] = {{Value(2500), 2}, {Value(0), 0}, {Value(), 5}};
    for (const auto& c : cases) {
        auto timer = std::make_shared<ManualTimer>();
        Meter meter(timer);
        meter.join(c.delayMs);
        EXPECT_EQ(meter.coolDownDelay(), c.seconds);
        EXPECT_EQ(meter.state(), PowerupMeterModel::STATE_PROGRESS);
    }
}
