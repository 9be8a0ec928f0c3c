// Launch-link and notification rewards: issued by the back end, each claim validated and paid once.
#include <gtest/gtest.h>

#include <string>

#include "backend/Database.h"
#include "backend/DeviceRewards.h"
#include "backend/PlayerStore.h"
#include "platform/value/Json.h"

namespace {

using platform::Value;

// The fixture runs PlayerStore and DeviceRewards directly on one in-memory database, with no
// server between. gtest builds a new fixture for each test, so links, hashes and balances start
// fresh every time.
class DeviceRewardsTest : public ::testing::Test {
protected:
    // The player table has to exist before the logins that fill alice and bob. A failed ASSERT
    // here makes gtest skip the test body, so no test runs with an id of 0.
    void SetUp() override {
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(rewards.createTables());
        alice = players.login("device-alice", "", "2026-01-01 00:00:00")->id;
        bob = players.login("device-bob", "", "2026-01-01 00:00:00")->id;
    }
    static Value chips(int n) {
        Value r = Value::object();
        r.set("1", n);
        return r;
    }
    // The feed_rwd field holds JSON as text inside the reply, so it is parsed a second time here.
    // Text that does not parse becomes a default Value instead of stopping the test.
    Value collect(std::int64_t user, const std::string& url) {
        Value params = Value::object();
        params.set("url", url);
        return platform::Json::parseOr(rewards.collectLink(user, params).get("feed_rwd").toString(), Value());
    }
    // The hash is taken as a Value rather than a string so that a test can also send a number in
    // its place.
    Value claim(std::int64_t user, const Value& hash, const char* type = "notification") {
        Value params = Value::object();
        params.set("type", type);
        params.set("hash", hash);
        return rewards.collectPush(user, params);
    }
    // Looks the player up again on each call, so a balance paid a moment ago is seen. The result
    // is dereferenced unchecked: the id must belong to a player who has logged in.
    std::int64_t chipsOf(std::int64_t user) { return players.find(user)->chips; }

    // The order of these members matters: both stores take db, and rewards takes players too, so
    // each is built after what it uses and destroyed before it.
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    backend::DeviceRewards rewards{db, players};
    std::int64_t alice = 0, bob = 0;
};

TEST_F(DeviceRewardsTest, ALinkPaysEachPlayerOnce) {
    const std::string link = rewards.issueLink(chips(500), "Gift", "From a friend");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the link begins with the prefix.
    ASSERT_EQ(link.rfind(backend::DeviceRewards::LINK_PREFIX, 0), 0u);
    const auto start = chipsOf(alice);

    Value first = collect(alice, link);
    EXPECT_EQ(first.get("show_popup").toInt(), 1);
    EXPECT_EQ(first.get("title").toString(), "Gift");
    EXPECT_EQ(first.get("rwds").get("1").toInt(), 500);
    EXPECT_EQ(chipsOf(alice), start + 500);

    EXPECT_EQ(collect(alice, link).get("show_popup").toInt(), 0) << "the same player again";
    EXPECT_EQ(chipsOf(alice), start + 500);
    EXPECT_EQ(collect(bob, link).get("show_popup").toInt(), 1) << "another player may collect it too";
}

// The back end pays each device reward type as the game shows it: "7" is experience, and "5" (a
// login bonus, not a device good) pays nothing.
TEST_F(DeviceRewardsTest, EachRewardTypePaysItsOwnGoods) {
    // The amounts all differ, so goods credited to the wrong balance show up as a mismatch. The
    // 999 of type "5" would also break an exact comparison below if it reached any of the five
    // balances.
    Value all = platform::Json::parseOr(R"({"1": 10, "2": 20, "3": 3, "4": 4, "5": 999, "7": 70})", Value());
    const std::string link = rewards.issueLink(all, "All", "Everything");
    const auto before = *players.find(alice);
    const Value answer = collect(alice, link);
    EXPECT_FALSE(answer.get("rwds").has("5"));
    const auto after = *players.find(alice);
    struct Paid {
        const char* type;
        std::int64_t gained;
    };
    for (const Paid& p : {Paid{"1", after.chips - before.chips}, Paid{"2", after.coins - before.coins},
                          Paid{"3", after.boosters - before.boosters}, Paid{"4", after.keys - before.keys},
                          Paid{"7", after.xp - before.xp}})
        EXPECT_EQ(p.gained, all.get(p.type).toInt64()) << "type " << p.type;
}

TEST_F(DeviceRewardsTest, LinksThatAreNotOursOrMalformedPayNothing) {
    const std::string link = rewards.issueLink(chips(500), "Gift", "From a friend");
    const auto start = chipsOf(alice);
    // In turn: the right code behind a foreign prefix, a code one character short, one character
    // long, one followed by quoted text, 64 letters that are no hex digits, an empty string and
    // 5000 characters.
    for (const std::string& url : {std::string("https://example.invalid/?feed=") + link.substr(link.find('=') + 1),
                                   link.substr(0, link.size() - 1), link + "0", link + "' OR '1'='1",
                                   std::string(backend::DeviceRewards::LINK_PREFIX) + std::string(64, 'g'),
                                   std::string(), std::string(5000, 'a')}) {
        EXPECT_EQ(collect(alice, url).get("show_popup").toInt(), 0) << url.substr(0, 80);
    }
    Value params = Value::object();
    params.set("url", 12);
    EXPECT_TRUE(rewards.collectLink(alice, params).get("feed_rwd").isString()) << "a number is no link";
    // One check after all the attempts is enough, since a payment by any of them would have moved
    // the balance.
    EXPECT_EQ(chipsOf(alice), start);
}

TEST_F(DeviceRewardsTest, APushHashPaysItsOwnPlayerOnce) {
    Value mixed = chips(250);
    mixed.set("4", 2);
    mixed.set("9", 1000);  // no such kind: never paid
    const std::string hash = rewards.issuePush(alice, mixed, "Daily", "Come play");
    ASSERT_EQ(hash.size(), 64u);
    const auto aliceChips = chipsOf(alice), bobChips = chipsOf(bob);

    // The two refused claims come before the good one on purpose: the hash must still pay
    // afterwards, so a claim by the wrong player or with the wrong type may not use it up.
    EXPECT_EQ(claim(bob, Value(hash)).get("show_popup").toInt(), 0) << "not bob's notification";
    EXPECT_EQ(claim(alice, Value(hash), "feed").get("show_popup").toInt(), 0) << "wrong claim type";
    Value answer = claim(alice, Value(hash));
    EXPECT_EQ(answer.get("show_popup").toInt(), 1);
    EXPECT_EQ(answer.get("message").toString(), "Come play");
    EXPECT_FALSE(answer.get("rwds").has("9"));
    // Exactly 250 more: the 1000 of kind "9" must not end up in the chips either.
    EXPECT_EQ(chipsOf(alice), aliceChips + 250);
    EXPECT_EQ(players.find(alice)->keys, backend::PlayerStore::kStartKeys + 2);

    Value again = claim(alice, Value(hash));
    EXPECT_EQ(again.get("show_popup").toInt(), 0);
    EXPECT_TRUE(again.get("rwds").isArray()) << "the client then shows and grants nothing";
    EXPECT_EQ(chipsOf(alice), aliceChips + 250);
    EXPECT_EQ(chipsOf(bob), bobChips);
    EXPECT_EQ(claim(alice, Value(12)).get("show_popup").toInt(), 0);
}

}  // namespace
