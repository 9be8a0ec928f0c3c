/*
 * Sends stat changes and reward texts through their commands and compares all five player counters
 * after each one, so a change that lands in the wrong counter shows up as well as one that is
 * missing. The table tests put the player back to the same start before every row, while the
 * overspending test relies on the reset made during set-up.
 */
#include <gtest/gtest.h>

#include <array>

#include "bingo/commands/store/CmdPlayerAddReward.h"
#include "bingo/commands/store/CmdPlayerChangeStat.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/support/PlayerFixture.h"

namespace bingo::testing {
namespace {

using platform::mvc::ClassRef;

class PlayerStatCommandsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        context->commandMap()->mapEvent(PlayerStatChangeEvent::SET_VALUES, ClassRef::of<CmdPlayerChangeStat>());
        context->commandMap()->mapEvent(PlayerEvent::ADD_REWARD, ClassRef::of<CmdPlayerAddReward>());
        reset();
    }
    void reset() {
        // Boosters and keys are not in the data and start at 0, so each row begins from {100, 10,
        // 0, 50, 0} in the order of counters().
        player->initData(key, parse(R"({"user_info": {"chips": 100, "coins": 10, "xp": 50}, "soloBingo": {}})"));
    }
    std::array<int, 5> counters() const {
        return {player->chips(), player->coins(), player->boosters(), player->xp(), player->keys()};
    }
};

TEST_F(PlayerStatCommandsTest, EachStatTypeChangesItsOwnCounter) {
    struct Case {
        int type;
        int qty;
        std::array<int, 5> after;
        int changes;
    };
    const Case cases[] = {
        {PlayerStatChangeEvent::TYPE_CHIPS, -30, {70, 10, 0, 50, 0}, 1},
        {PlayerStatChangeEvent::TYPE_COINS, 5, {100, 15, 0, 50, 0}, 1},
        {PlayerStatChangeEvent::TYPE_BOOSTERS, 2, {100, 10, 2, 50, 0}, 1},
        {PlayerStatChangeEvent::TYPE_XP, 7, {100, 10, 0, 57, 0}, 1},     // 3 is experience
        {PlayerStatChangeEvent::TYPE_KEYS, 3, {100, 10, 0, 50, 3}, 1},   // 4 is keys
        {PlayerStatChangeEvent::TYPE_CHIPS, 0, {100, 10, 0, 50, 0}, 1},  // a change of 0 still announces
        {5, 9, {100, 10, 0, 50, 0}, 0},
        {-1, 9, {100, 10, 0, 50, 0}, 0},
    };
    for (const auto& c : cases) {
        reset();
        // Counting starts after the reset, so only changes announced by the dispatch below are
        // counted.
        auto changes = count(PlayerEvent::CHANGE);
        dispatch(std::make_shared<PlayerStatChangeEvent>(c.type, c.qty));
        EXPECT_EQ(counters(), c.after) << "type " << c.type << " qty " << c.qty;
        EXPECT_EQ(*changes, c.changes) << "type " << c.type;
    }
}

TEST_F(PlayerStatCommandsTest, ASpendBeyondTheBalanceIsRefused) {
    // One chip more than the 100 held: the spend is refused whole, not cut down to the balance.
    dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_CHIPS, -101));
    EXPECT_EQ(player->chips(), 100);
}

TEST_F(PlayerStatCommandsTest, RewardTextGrantsItsCounters) {
    struct Case {
        const char* text;
        std::array<int, 5> after;
    };
    // Reward keys have their own numbering: "7" is experience here, while the stat type for it is
    // 3. Its amount may be text, so "5" takes 50 to 55. The key "5" grants nothing.
    const Case cases[] = {
        {R"({"1": 100, "4": 2})", {200, 10, 0, 50, 2}},
        {R"({"2": 3, "3": 1, "7": "5"})", {100, 13, 1, 55, 0}},
        {R"({"5": 10})", {100, 10, 0, 50, 0}},
        {R"({"1": 100)", {100, 10, 0, 50, 0}},  // does not parse: nothing
        {"", {100, 10, 0, 50, 0}},
    };
    for (const auto& c : cases) {
        reset();
        dispatch(std::make_shared<PlayerEvent>(PlayerEvent::ADD_REWARD, platform::Value(std::string(c.text))));
        EXPECT_EQ(counters(), c.after) << c.text;
    }
}

}  // namespace
}  // namespace bingo::testing
