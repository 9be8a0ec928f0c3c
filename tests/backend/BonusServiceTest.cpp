// The back end's bonuses: what each call pays, from the stored records, and when it refuses.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/BonusService.h"
#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Value.h"

namespace {

using backend::BonusService;
using platform::Value;

// Turns a day number into seconds since the epoch, so `100 * kDay` is the first second of day 100.
constexpr std::int64_t kDay = BonusService::DAY_SECONDS;

class BonusServiceTest : public ::testing::Test {
protected:
    // Both sets of tables must exist before the login stores a player. A failed assertion here
    // keeps the test body from running, so the cases can rely on `id`.
    void SetUp() override {
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(bonuses.createTables());
        // Made on the first day of the clock the cases count in, so every later day is a return.
        auto made = players.login("guest:device", "", "1970-01-01 10:00:00");
        ASSERT_TRUE(made);
        id = made->id;
        setChips(1000);
    }
    // Rewrites the stored player with the given chips and fixes the level at 3, which the expected
    // login bonus is built on. The xp of 250 lies above the 1 of a fresh player, so the bonuses
    // are not refused for that. Reading the record first keeps its other figures; `id` must name a
    // stored player.
    void setChips(std::int64_t chips) {
        auto p = players.find(id);
        p->chips = chips;
        p->level = 3;
        p->xp = 250;
        ASSERT_TRUE(players.saveProgress(*p));
    }
    // Reads the store again on each call, so it shows what a claim wrote and not an earlier copy.
    std::int64_t chips() { return players.find(id)->chips; }
    // The time is an argument, so a case moves through hours or days by passing another number and
    // waits for nothing.
    Value call(const std::string& api, std::int64_t now, const Value& params = Value::object()) {
        return bonuses.answer(api, params, id, now);
    }
    // A refusal is an ordinary answer that carries an "error" key; its wording is under "message".
    static bool failed(const Value& answer) { return answer.has("error"); }

    // The order matters: `players` and `bonuses` are built on `db`, and members are destroyed in
    // reverse, so the database goes last.
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    BonusService bonuses{db, players};
    std::int64_t id = 0;
};

// A player created moments ago, before a first game, is paid neither bonus whatever the client
// asks, and the user data offers no come-back day.
TEST_F(BonusServiceTest, BrandNewPlayersGetNeitherBonus) {
    auto made = players.login("guest:fresh", "", "2026-12-28 10:00:00");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->xp, 1);
    const std::int64_t now = 300 * kDay;
    EXPECT_EQ(bonuses.comeBackDay(made->id, now), 0);
    // `decorate` writes its figures into the "user_info" object, so the cases put one there first.
    Value data = Value::object();
    data.set("user_info", Value::object());
    bonuses.decorate(data, *made, now);
    EXPECT_EQ(data.get("user_info").get("fday_bonus").toInt64(), 0);
    for (const char* api : {"Progress.rwdBonus", "Progress.fDayRwdBonus"})
        EXPECT_TRUE(failed(bonuses.answer(api, Value::object(), made->id, now))) << api;
    // The record is read again after both refusals: chips and coins must still be the starting
    // amounts.
    const auto after = players.find(made->id);
    EXPECT_EQ(after->chips, backend::PlayerStore::kStartChips);
    EXPECT_EQ(after->coins, backend::PlayerStore::kStartCoins);
}

TEST_F(BonusServiceTest, LoginBonusIsPaidOnceAPeriodAndNotAtTheChipLimit) {
    const std::int64_t t0 = 100 * kDay;
    Value first = call("Progress.rwdBonus", t0);
    ASSERT_FALSE(failed(first));
    // The level is 3 from `setChips`, so the bonus is the base plus three times the amount for a
    // level.
    const std::int64_t paid = BonusService::BASE_BONUS + 3 * BonusService::LEVEL_BONUS_PER_LEVEL;
    EXPECT_EQ(first.get("chips_paid").toInt64(), paid);
    EXPECT_EQ(first.get("bonus_time_left").toInt64(), BonusService::LOGIN_BONUS_SECONDS);
    EXPECT_EQ(chips(), 1000 + paid);

    EXPECT_TRUE(failed(call("Progress.rwdBonus", t0 + 60))) << "a second claim is refused";
    EXPECT_EQ(chips(), 1000 + paid);
    // The period runs from the paid claim. The refused one a minute later does not restart it, so
    // exactly 60 seconds are gone.
    EXPECT_EQ(bonuses.loginBonusTimeLeft(id, t0 + 60), BonusService::LOGIN_BONUS_SECONDS - 60);

    // The first second at which the period is over; the claim is due from this moment on, not one
    // second later.
    const std::int64_t later = t0 + BonusService::LOGIN_BONUS_SECONDS;
    setChips(BonusService::NON_PAYER_CHIP_LIMIT);
    EXPECT_TRUE(failed(call("Progress.rwdBonus", later))) << "at the chip limit";
    EXPECT_EQ(chips(), BonusService::NON_PAYER_CHIP_LIMIT);
    // Same moment, fewer chips: the claim now succeeds, so the limit alone refused the one before,
    // and that refusal did not use up the period.
    setChips(10);
    EXPECT_FALSE(failed(call("Progress.rwdBonus", later)));
    EXPECT_EQ(chips(), 10 + paid);
}

TEST_F(BonusServiceTest, ComeBackSeriesCountsConsecutiveDays) {
    struct Step {
        std::int64_t day;       // days since the epoch of the claim
        std::int64_t expected;  // the day of the series paid, 0 when refused
    };
    // Day 200 starts the series and its second claim is refused. Days 201 to 204 pay 2 to 5, and
    // 205 wraps round to 1. Day 206 is missed, so 207 pays 1 again where an unbroken series would
    // pay 2.
    const std::vector<Step> steps{{200, 1}, {200, 0}, {201, 2}, {202, 3}, {203, 4},
                                  {204, 5}, {205, 1}, {207, 1}, {208, 2}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.day);
        const std::int64_t now = s.day * kDay + 3600;
        // Asked before the claim, since a paid claim changes the answer; the day announced must be
        // the day then paid.
        EXPECT_EQ(bonuses.comeBackDay(id, now), s.expected);
        const auto before = players.find(id);
        Value answer = call("Progress.fDayRwdBonus", now);
        if (s.expected == 0) {
            EXPECT_TRUE(failed(answer));
            continue;
        }
        ASSERT_FALSE(failed(answer));
        EXPECT_EQ(answer.get("day").toInt64(), s.expected);
        const auto after = players.find(id);
        const Value reward = answer.get("reward");
        // In the reward, key "1" holds chips and "2" coins. A day may leave one out, which counts
        // as 0, so the balance must not move for it.
        EXPECT_EQ(after->chips - before->chips, reward.get("1").isNullish() ? 0 : reward.get("1").toInt64());
        EXPECT_EQ(after->coins - before->coins, reward.get("2").isNullish() ? 0 : reward.get("2").toInt64());
        // Day 3 is checked against fixed figures as well, because the comparison above would
        // accept any reward that matches what was credited.
        if (s.expected == 3) {
            EXPECT_EQ(reward.get("1").toInt64(), 10);
            EXPECT_EQ(reward.get("2").toInt64(), 1500);
        }
    }
}

// A player counts as new only until its first game, but the come-back series rewards coming back:
// a guest that played its first game minutes ago has been away no day and is offered and paid
// nothing until the next day. Each refusal is logged once with its reason.
TEST_F(BonusServiceTest, TheComeBackBonusWaitsForADayAway) {
    struct Case {
        const char* made;      // the player's creation date
        // 1798761600 is midnight UTC at the start of 2027-01-01, and 1798761599 the second before
        // it. The table shows that the calendar date counts and not 24 hours: a player made at
        // 23:59:59 is paid under twelve hours later.
        std::int64_t seconds;  // now, since the epoch
        std::int64_t due;      // the day offered and paid, 0 when refused
        const char* refusal;
    } cases[] = {
        {"2026-12-31 11:50:00", 1798718820, 0, "no come-back bonus on the day the player was made"},  // 17 min
        {"2026-12-31 11:50:00", 1798761599, 0, "no come-back bonus on the day the player was made"},
        {"2026-12-31 11:50:00", 1798761600, 1, nullptr},
        {"2026-12-30 23:59:59", 1798717200, 1, nullptr},
        {"not a date", 1798761600, 0, "no come-back bonus on the day the player was made"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.made) + " at " + std::to_string(c.seconds));
        // Each case logs in a player of its own, so a series begun in one case cannot change the
        // day due in the next.
        auto made = players.login("guest:comeback" + std::to_string(++n), "", c.made);
        ASSERT_TRUE(made);
        // With xp above the starting 1 the player no longer counts as new, which leaves the
        // creation date as the only ground for a refusal.
        made->xp = 40;
        ASSERT_TRUE(players.saveProgress(*made));
        Value data = Value::object();
        data.set("user_info", Value::object());
        bonuses.decorate(data, *made, c.seconds);
        EXPECT_EQ(data.get("user_info").get("fday_bonus").toInt64(), c.due);

        std::ostringstream log;
        // `std::clog` writes into `log` for this one call. Its own buffer is put back before any
        // check runs, so nothing can leave the stream pointing at a buffer that has gone.
        auto* previous = std::clog.rdbuf(log.rdbuf());
        const Value answer = bonuses.answer("Progress.fDayRwdBonus", Value::object(), made->id, c.seconds);
        std::clog.rdbuf(previous);
        const auto after = players.find(made->id);
        if (c.refusal) {
            EXPECT_EQ(answer.get("message").toString(), c.refusal);
            EXPECT_EQ(after->coins, made->coins) << "nothing is paid";
            // The whole text is compared, so a second line or a different reason fails too.
            EXPECT_EQ(log.str(), "[BonusService] Progress.fDayRwdBonus of player " + std::to_string(made->id) +
                                     " refused: " + c.refusal + "\n");
        } else {
            EXPECT_EQ(answer.get("day").toInt64(), 1);
            EXPECT_EQ(after->coins - made->coins, 1000);
            EXPECT_EQ(log.str(), "");
        }
    }
}

TEST_F(BonusServiceTest, UserDataCarriesTheStoredFigures) {
    EXPECT_FALSE(bonuses.ratingPopupShown(id));
    EXPECT_FALSE(failed(call("User.updUsrRatPopShown", 50 * kDay)));
    EXPECT_TRUE(bonuses.ratingPopupShown(id));

    Value data = Value::object();
    data.set("user_info", Value::object());
    // Before any claim there is no waiting time and day 1 is on offer. "lgn_bonus" holds only the
    // part for the level, without the base amount.
    bonuses.decorate(data, *players.find(id), 50 * kDay);
    EXPECT_EQ(data.get("user_info").get("bonus_time_left").toInt64(), 0);
    EXPECT_EQ(data.get("user_info").get("fday_bonus").toInt64(), 1);
    EXPECT_EQ(data.get("user_info").get("lgn_bonus").toInt64(), 3 * BonusService::LEVEL_BONUS_PER_LEVEL);
    ASSERT_FALSE(failed(call("Progress.rwdBonus", 50 * kDay)));
    ASSERT_FALSE(failed(call("Progress.fDayRwdBonus", 50 * kDay)));
    // The same object is decorated again: the figures from before the claims must be replaced.
    bonuses.decorate(data, *players.find(id), 50 * kDay + 10);
    EXPECT_EQ(data.get("user_info").get("bonus_time_left").toInt64(), BonusService::LOGIN_BONUS_SECONDS - 10);
    EXPECT_EQ(data.get("user_info").get("fday_bonus").toInt64(), 0);
    EXPECT_TRUE(failed(bonuses.answer("Progress.rwdBonus", Value::object(), id + 99, 0))) << "no such player";
}

}  // namespace
