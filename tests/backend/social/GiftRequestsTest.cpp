// The social network stand-in's gift records: what a player's data lists, and accepting within
// the day's allowances, granted from the server's own records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Database.h"
#include "backend/LoginService.h"
#include "backend/PlayerStore.h"
#include "backend/SessionSigner.h"
#include "backend/social/GiftRequests.h"
#include "backend/social/SocialNetwork.h"

namespace {

using platform::Value;

// Two accounts and their players over one in-memory database. The network and the gifts read the
// time through lambdas on the field now, so a test moves the clock by changing that field.
class GiftRequestsTest : public ::testing::Test {
protected:
    // The tables come first, as accounts and logins are stored in them. A player is tied to an
    // account by logging in as "fb:" plus the account's id, which is how a gift addressed to the
    // account reaches the player.
    void SetUp() override {
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(network.createTables());
        alice = *network.accountNamed("Alice");
        bob = *network.accountNamed("Bob");
        bobPlayer = *players.login("fb:" + bob.id, bob.id, "2026-12-29 10:00:00");
        alicePlayer = *players.login("fb:" + alice.id, alice.id, "2026-12-29 10:00:00");
    }
    // Reads the player anew, so it shows what accepting has changed; bobPlayer and alicePlayer
    // stay as they were at login.
    backend::Player stored(std::int64_t id) { return *players.find(id); }
    Value accept(const std::vector<std::int64_t>& ids, const std::string& action = "accept") {
        return acceptAs(bobPlayer.id, ids, action);
    }
    // Puts the ids into one comma-separated text, as the request carries them: {4, 5} becomes
    // "4,5".
    Value acceptAs(std::int64_t playerId, const std::vector<std::int64_t>& ids, const std::string& action = "accept") {
        std::string text;
        for (auto id : ids)
            text += (text.empty() ? "" : ",") + std::to_string(id);
        Value params = Value::object();
        params.set("req_id", text);
        params.set("action", action);
        return gifts.accept(params, playerId);
    }

    // Members are initialised in the order they are declared, so the clock and db must stay above
    // the services that are built on them.
    std::int64_t now = 1'800'000'000;
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    backend::SocialNetwork network{db, [this] { return now; }, [] { return std::string("http://127.0.0.1:1"); }};
    // Requests a day for each kind, as the tests below show: three of "1" (chips), two of "3"
    // (boosters) and one of "4" (keys).
    backend::GiftRequests gifts{db, [this] { return now; }, backend::GiftRequests::Allowances{3, 2, 1}};
    backend::SocialNetwork::Account alice, bob;
    backend::Player alicePlayer, bobPlayer;
};

// The allowance counts requests, not what they hold. In the last case three requests bring 5 + 2 +
// 4 = 11 chips, and the one with 7 stays pending.
TEST_F(GiftRequestsTest, AcceptsWithinTheDaysAllowanceAndLeavesTheRestPending) {
    struct Case {
        const char* name;
        std::vector<int> quantities;  // chips gifts to Bob, in order
        std::vector<std::string> acceptedIndexes;
        std::int64_t granted;
        std::size_t pendingAfter;
    };
    const std::vector<Case> cases = {
        {"fewer than the allowance", {1, 1}, {"0", "1"}, 2, 0},
        {"as many as the allowance", {1, 1, 1}, {"0", "1", "2"}, 3, 0},
        {"more than the allowance", {1, 1, 1, 1, 1}, {"0", "1", "2"}, 3, 2},
        {"quantities above 1 count as one request each", {5, 2, 4, 7}, {"0", "1", "2"}, 11, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A recipient of its own for every case.
        const auto account = *network.accountNamed("Recipient " + std::to_string(++n));
        // A player of its own starts with an unused allowance and no pending gifts; a shared one
        // would carry both over from the case before.
        const auto player = *players.login("fb:" + account.id, account.id, "2026-12-29 10:00:00");
        std::vector<std::int64_t> ids;
        for (int qty : c.quantities)
            ids.push_back(gifts.addGift(alice.id, account.id, "1", qty, "hi"));
        const auto chipsBefore = stored(player.id).chips;
        Value reply = acceptAs(player.id, ids);
        ASSERT_FALSE(reply.has("error")) << reply.get("message").toString();
        std::vector<std::string> accepted;
        for (const auto& id : reply.get("accepted").elements())
            accepted.push_back(id.toString());
        // The ids are known only once the gifts are stored, so a case names them by position. The
        // comparison also fixes the order: gifts are accepted in the order they were asked for.
        std::vector<std::string> expected;
        for (const auto& i : c.acceptedIndexes)
            expected.push_back(std::to_string(ids[std::stoul(i)]));
        EXPECT_EQ(accepted, expected);
        EXPECT_EQ(reply.get("granted").get("1").toInt64(), c.granted);
        EXPECT_EQ(stored(player.id).chips, chipsBefore + c.granted);
        EXPECT_EQ(gifts.giftsInfo(stored(player.id)).get("result").length(), c.pendingAfter);

        // The same requests again, the same day: nothing more is granted.
        Value again = acceptAs(player.id, ids);
        // Nothing comes for two different reasons. In the first case one request of the allowance
        // is left but no gift is pending; in the third, two gifts are pending but the allowance is
        // used up.
        EXPECT_EQ(again.get("accepted").length(), 0u);
        EXPECT_EQ(stored(player.id).chips, chipsBefore + c.granted);

        // The next day the rest can be taken.
        now += 86400;
        // All the ids are sent again, those already accepted too, and only the pending ones count:
        // the third case sends five and gets two.
        Value nextDay = acceptAs(player.id, ids);
        EXPECT_EQ(nextDay.get("accepted").length(), std::min<std::size_t>(c.pendingAfter, 3));
        // Set back so that every case starts on the same day.
        now -= 86400;
    }
}

// Three booster gifts meet an allowance of two, so 2 boosters are granted. Two key gifts of 2 each
// meet an allowance of one, so the 2 keys come from a single request. Chips stay untouched, which
// shows that each kind is paid into its own counter.
TEST_F(GiftRequestsTest, EachKindHasItsOwnAllowanceAndCounter) {
    std::vector<std::int64_t> ids = {gifts.addGift(alice.id, bob.id, "3", 1), gifts.addGift(alice.id, bob.id, "3", 1),
                                     gifts.addGift(alice.id, bob.id, "3", 1), gifts.addGift(alice.id, bob.id, "4", 2),
                                     gifts.addGift(alice.id, bob.id, "4", 2)};
    const auto before = stored(bobPlayer.id);
    Value reply = accept(ids);
    EXPECT_EQ(reply.get("granted").get("3").toInt64(), 2);
    EXPECT_EQ(reply.get("granted").get("4").toInt64(), 2);
    EXPECT_EQ(stored(bobPlayer.id).boosters, before.boosters + 2);
    EXPECT_EQ(stored(bobPlayer.id).keys, before.keys + 2);
    EXPECT_EQ(stored(bobPlayer.id).chips, before.chips);
}

// An id that belongs to someone else, or to no gift at all, is passed over without failing the
// request: of the three ids only Bob's own is accepted, and the 50 chips meant for Alice do not
// reach him.
TEST_F(GiftRequestsTest, OnlyTheRecipientsOwnPendingGiftsCount) {
    const auto toAlice = gifts.addGift(bob.id, alice.id, "1", 50);
    const auto toBob = gifts.addGift(alice.id, bob.id, "1", 1);
    const auto before = stored(bobPlayer.id).chips;
    Value reply = accept({toAlice, toBob, 999999});
    ASSERT_EQ(reply.get("accepted").length(), 1u);
    EXPECT_EQ(reply.get("accepted").at(0).toString(), std::to_string(toBob));
    EXPECT_EQ(stored(bobPlayer.id).chips, before + 1);

    Value ignored = accept({toAlice}, "ignore");
    EXPECT_EQ(ignored.get("ignored").length(), 0u) << "Bob cannot decline Alice's gift";
    // Still pending for Alice after Bob has tried both to accept and to decline it.
    EXPECT_EQ(gifts.giftsInfo(stored(alicePlayer.id)).get("result").length(), 1u);

    Value params = Value::object();
    params.set("req_id", std::to_string(toAlice));
    // Alice owns this gift and it is pending, so the error can only come from the action.
    params.set("action", "grant");
    EXPECT_TRUE(gifts.accept(params, alicePlayer.id).has("error"));
}

TEST_F(GiftRequestsTest, ListsTheNetworksSenderNotTheClientsWord) {
    // A request sent through the network: the client's data names someone else as the sender.
    Value form = Value::object();
    // The reward is taken from this data but the sender is not. No quantity is given, and the gift
    // is then listed with 1.
    form.set("data", R"({"sender":"424242","rwd_id":"4"})");
    form.set("message", "Free keys");
    form.set("filters", "app_users");
    const auto to = network.sendRequest(alice, form);
    // Without a "to" the filter alone picks the recipients, and Bob is the only other account that
    // has a player.
    ASSERT_EQ(to, std::vector<std::string>{bob.id});
    Value list = gifts.giftsInfo(stored(bobPlayer.id)).get("result");
    ASSERT_EQ(list.length(), 1u);
    const Value gift = list.at(0);
    // Two ids for the same person: the data names Alice's player, while "from" names her account
    // on the network.
    EXPECT_EQ(gift.get("json").get("data").get("sender").toString(), std::to_string(alicePlayer.id));
    EXPECT_EQ(gift.get("from").get("id").toString(), alice.id);
    EXPECT_EQ(gift.get("from").get("name").toString(), "Alice");
    EXPECT_EQ(gift.get("json").get("data").get("rwd_id").toString(), "4");
    EXPECT_EQ(gift.get("json").get("data").get("qty").toInt(), 1);

    // A guest has no account on the network; the list is then empty and not an error.
    backend::Player guest = *players.login("guest:device", "device", "2026-12-29 10:00:00");
    EXPECT_EQ(gifts.giftsInfo(guest).get("result").length(), 0u);
}

TEST_F(GiftRequestsTest, GameRequestsGoOnlyToFriendsTheFilterAllows) {
    Value form = Value::object();
    form.set("data", R"({"sender":"1"})");
    form.set("filters", "app_non_users");
    const auto invited = network.sendRequest(alice, form);
    EXPECT_FALSE(invited.empty());
    for (const auto& id : invited)
        EXPECT_NE(id, bob.id) << "Bob plays already";
    form.set("filters", "app_users");
    // Three candidates: a friend who does not play, Bob, and a text that is no account id. An
    // explicit "to" does not get round the filter, so only Bob is left.
    form.set("to", invited.front() + "," + bob.id + ",abc");
    EXPECT_EQ(network.sendRequest(alice, form), std::vector<std::string>{bob.id});
}

}  // namespace

namespace {

// Follows the whole way to a token: startAuthorisation gives a code, approve ties the code to a
// named account, and token exchanges it for the access token and the account's id. The login
// service then asks the network whether the two belong together.
TEST(SocialLoginTest, ASocialLoginNeedsATokenTheNetworkGaveToThatAccount) {
    std::int64_t now = 1'800'000'000;
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    ASSERT_TRUE(players.createTables());
    backend::SocialNetwork network{db, [&now] { return now; }, [] { return std::string("http://127.0.0.1:1"); }};
    ASSERT_TRUE(network.createTables());
    backend::SessionSigner signer("secret");
    backend::LoginService login(players, signer, [] { return std::string("2026-12-29 10:00:00"); });
    // The check receives the account first, while tokenBelongsTo takes the token first. Both are
    // strings, so the compiler would not notice them swapped.
    login.setSocialCheck([&network](const std::string& account, const std::string& token) {
        return network.tokenBelongsTo(token, account);
    });

    const auto started = network.startAuthorisation();
    ASSERT_TRUE(network.approve(started.code, "Dana", false));
    const auto granted = network.token(started.code);
    const std::string token = granted.get("access_token").toString();
    const std::string account = granted.get("user_id").toString();
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(network.token(started.code).has("error")) << "a code gives one token";

    // A real account, so that its case below fails because token and account do not match, not
    // because the account is unknown.
    const auto other = *network.accountNamed("Eve");
    struct Case {
        const char* name;
        std::string user, token;
        int status;
    };
    for (const auto& c : std::vector<Case>{{"the account's own token", account, token, 200},
                                           {"another account's id", other.id, token, 400},
                                           {"no token", account, "", 400},
                                           {"a made-up token", account, "feedc0de", 400}}) {
        SCOPED_TRACE(c.name);
        backend::FormFields form{
            {"type", "fb"}, {"net_usr_id", c.user}, {"fbook_access_token", c.token}, {"device_id", "android-x"}};
        EXPECT_EQ(login.login(form).status, c.status);
    }

    const auto late = network.startAuthorisation();
    // One second past the lifetime. The network reads now by reference, so the code started above
    // has already run out when it is approved.
    now += backend::SocialNetwork::CODE_LIFETIME_S + 1;
    EXPECT_FALSE(network.approve(late.code, "Dana", false)) << "an authorisation not finished in time is dropped";
    EXPECT_FALSE(network.approve("unknown", "Dana", false));
    // A fresh code, so the refusal comes from the name and not from the code.
    EXPECT_FALSE(network.approve(network.startAuthorisation().code, "<script>", false)) << "names are checked";
}

}  // namespace
