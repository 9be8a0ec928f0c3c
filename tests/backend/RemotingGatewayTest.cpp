/*
 * Runs a Backend on an in-memory database, posts batches of calls to its gateway and compares the
 * replies with what the player store holds afterwards. The fixture logs one player in; envelope()
 * builds a batch with that player's id and a signature, and call() sends it as AMF over HTTP and
 * hands back the single reply message. A test that wants a repeated request carried out again
 * gives the batch a new comm_sig, since the same id with the same requests is answered from the
 * kept reply. The last test calls a gateway object directly, without a socket, to measure how many
 * bytes those kept replies take.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>

#include "backend/Backend.h"
#include "backend/PlayerRecord.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/value/Json.h"

using backend::Backend;
using backend::BackendOptions;
using platform::Value;
using platform::net::AmfPacket;

namespace {

class RemotingGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.db = ":memory:";
        o.secret = "gateway-secret";
        // The clock is fixed, so the reply's server_time can be compared with an exact number.
        server = std::make_unique<Backend>(o, [] { return std::int64_t{1700000000}; });
        ASSERT_TRUE(server->start());
        // The player is made straight in the store, before any request. The time given here comes
        // back as created_at, and the name in the reply is built from the id.
        auto player = server->players().login("guest:hash", "hash", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        // The id travels as text, both in the envelope and as the text that is signed; tests turn
        // it back into a number to look the player up.
        userId = std::to_string(player->id);
        client = std::make_unique<httplib::Client>("127.0.0.1", server->httpPort());
    }

    // The signature is a parameter so that a test can send a wrong one. The default batch id is
    // the same for each call, so a test that repeats equal requests and wants them carried out
    // must pass its own commSig.
    Value envelope(const std::string& signature, std::initializer_list<Value> requests,
                   const std::string& commSig = "3") {
        Value meta = Value::array();
        meta.set("comm_sig", commSig);
        meta.set("user_id", userId);
        meta.set("user_sig", signature);
        Value env = Value::array();
        env.set("meta", meta);
        env.set("requests", Value::array(requests));
        return env;
    }

    // Posts one "Process.action" call and answers the reply message.
    platform::net::AmfMessage call(const Value& env) {
        AmfPacket packet;
        // The gateway builds the reply's target from the "/5" given here, which is how a caller
        // matches an answer to its call. The envelope is the only argument, hence the array of
        // one.
        packet.messages.push_back({"Process.action", "/5", Value::array({env})});
        auto bytes = packet.encode();
        auto res = client->Post("/gateway", std::string(bytes.begin(), bytes.end()), "application/x-amf");
        EXPECT_TRUE(res);
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/x-amf");
        auto reply = AmfPacket::decode(std::vector<std::uint8_t>(res->body.begin(), res->body.end()));
        EXPECT_TRUE(reply);
        EXPECT_EQ(reply->messages.size(), 1u);
        return reply->messages.at(0);
    }

    // Signed by the running server's own signer, so the gateway accepts it for this player and no
    // other.
    std::string signature() { return server->signer().sign(userId); }

    // Declared before the client, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<Backend> server;
    std::unique_ptr<httplib::Client> client;
    std::string userId;
};

TEST_F(RemotingGatewayTest, AnswersOneResponsePerRequestWithTheBatchId) {
    Value params = Value::array();
    params.set("new_level", 2);
    // One known operation, one unknown and one entry that is not even an array. Each gets its own
    // place in the response, in the order asked, so a bad entry does not spoil its neighbours.
    auto reply = call(envelope(
        signature(), {Value::array({"User.get"}), Value::array({"Store.unknown", params}), Value("not a request")}));
    EXPECT_EQ(reply.target, "/5/onResult");
    EXPECT_EQ(reply.response, "null");
    Value body = reply.body;
    EXPECT_EQ(body.get("meta").get("comm_sig").toString(), "3");
    Value responses = body.get("response");
    ASSERT_EQ(responses.length(), 3u);

    Value player = responses.at(0);
    EXPECT_FALSE(player.has("error"));
    Value info = player.get("user_info");
    EXPECT_EQ(info.get("name").toString(), "Guest " + userId);
    EXPECT_EQ(info.get("chips").toInt(), backend::PlayerStore::kStartChips);
    EXPECT_EQ(info.get("level").toInt(), 1);
    EXPECT_EQ(info.get("created_at").toString(), "2026-12-26 10:00:00");
    EXPECT_EQ(player.get("server_time").toInt64(), 1700000000);
    // Only the presence of these keys is required here, not what they hold.
    for (const char* key : {"level_range", "viral_info", "gifts_info", "exclude_ids", "collections", "soloBingo",
                            "store_data", "show_ads", "is_payer", "last_played_room", "show_rat_pp_at_lvl"}) {
        EXPECT_TRUE(player.has(key)) << key;
    }
    EXPECT_NE(responses.at(1).get("error").toInt(), 0) << "operations the back end does not know fail";
    EXPECT_NE(responses.at(2).get("error").toInt(), 0);
}

TEST_F(RemotingGatewayTest, ASignatureOfAnotherUserRefusesTheWholeBatch) {
    // A genuine signature, but for another id: for player 7 this signs "70". It shows that the
    // signature is tied to the user_id in the envelope and not merely well formed.
    std::string otherSig = server->signer().sign(userId + "0");
    for (const std::string& sig : {otherSig, std::string(), std::string("forged")}) {
        Value body = call(envelope(sig, {Value::array({"User.get"})})).body;
        // A refused batch has one error at the top of the body and no response list at all, unlike
        // a failed request, whose error sits in its own place in the list.
        EXPECT_FALSE(body.get("error").get("message").isNullish()) << sig;
        EXPECT_FALSE(body.has("response")) << sig;
    }
}

TEST_F(RemotingGatewayTest, OtherMethodsGetAFault) {
    AmfPacket packet;
    packet.messages.push_back({"Other.method", "/1", Value::array({Value(1)})});
    auto bytes = packet.encode();
    auto res = client->Post("/gateway", std::string(bytes.begin(), bytes.end()), "application/x-amf");
    ASSERT_TRUE(res);
    auto reply = AmfPacket::decode(std::vector<std::uint8_t>(res->body.begin(), res->body.end()));
    ASSERT_TRUE(reply);
    // The refusal still comes as a readable AMF message. The ending of the target tells the two
    // apart: onStatus for a fault, onResult for an answer.
    EXPECT_EQ(reply->messages.at(0).target, "/1/onStatus");
}

TEST_F(RemotingGatewayTest, ABatchOverTheLimitIsRefusedWholeAndTheGatewayGoesOnServing) {
    Value env = envelope(signature(), {});
    // The loop includes the limit itself, so with a limit of 100 it pushes 101 requests, the
    // smallest batch that must be refused. The pushes reach the envelope because get() gives
    // access to the stored array.
    for (std::size_t i = 0; i <= backend::RemotingGateway::MAX_CALLS_PER_BATCH; ++i)
        env.get("requests").push(Value::array({"User.get"}));
    Value body = call(env).body;
    EXPECT_NE(body.get("error").get("message").toString().find("at most 100 calls"), std::string::npos);
    EXPECT_FALSE(body.has("response"));
    // A batch of one under the same batch id is carried out, so the refusal left nothing behind
    // that blocks the player.
    EXPECT_EQ(call(envelope(signature(), {Value::array({"User.get"})})).body.get("response").length(), 1u);
}

TEST_F(RemotingGatewayTest, ABatchSentAgainGetsTheFirstAnswerUntilTheNextLogin) {
    const auto chipsIn = [](const Value& body) {
        return body.get("response").at(0).get("user_info").get("chips").toInt();
    };
    const int first = chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "1")).body);
    backend::DatabaseLedger ledger(server->database());
    ASSERT_TRUE(ledger.createTables());
    // Takes 10 chips directly in the database, behind the gateway's back. From now on a kept
    // answer and a fresh one differ: with 2000 chips at the start, batch "1" sent again still says
    // 2000 while batch "2" says 1990.
    ASSERT_TRUE(ledger.cardsBought(userId, "1", 1, 1, 10));
    EXPECT_EQ(chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "1")).body), first);
    EXPECT_EQ(chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "2")).body), first - 10);
    // The same id with other requests is another batch.
    EXPECT_EQ(call(envelope(signature(), {Value::array({"User.get"}), Value::array({"Store.unknown"})}, "1"))
                  .body.get("response")
                  .length(),
              2u);
    // A new session drops the player's kept answers, so batch id "1" can be used again and is
    // carried out against the stored balance.
    server->gateway().sessionStarted(userId);
    EXPECT_EQ(chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "1")).body), first - 10);
}

// Builds one request of a batch: the operation's name first, then its parameters, here a single
// one.
Value withParam(const char* api, const char* key, const Value& value) {
    Value params = Value::array();
    params.set(key, value);
    return Value::array({api, params});
}

TEST_F(RemotingGatewayTest, LevelsUpOneLevelAtATimeAndPaysFromItsOwnRecords) {
    // The rows run in order on one player, so each starts from the level and chips the row before
    // left. Level and chips are what the store must hold after the call, also when it is refused:
    // 2000, then 2100 and 2300 as the two rewards are paid. The ranges of refused rows are not
    // compared.
    struct Step {
        Value asked;
        std::int64_t xp;  // the experience the back end has recorded before the call
        bool refused;
        std::int64_t level, chips, minRange, maxRange;
    } steps[] = {
        {Value(2), 1, true, 1, 2000, 0, 0},         // level 2 starts at 100 experience
        {Value(2), 350, false, 2, 2100, 100, 300},  // pays level 1's reward: 100 chips
        {Value(2), 350, false, 2, 2100, 100, 300},  // asked again: the same record, paid once
        {Value(4), 350, true, 2, 2100, 0, 0},       // a level skipped
        {Value("x"), 350, true, 2, 2100, 0, 0},
        {Value(3), 350, false, 3, 2300, 300, 600},  // pays level 2's: 200 chips
        {Value(4), 350, true, 3, 2300, 0, 0},       // level 4 starts at 600
    };
    // Each step its own batch, so the level's own record answers and not the replayed batch.
    int batch = 10;
    for (const Step& step : steps) {
        auto before = server->players().find(std::stoll(userId));
        ASSERT_TRUE(before);
        // Only the experience is set by hand. The level and the chips are left for the call to
        // change, so a wrong grant shows up in the stored record.
        before->xp = step.xp;
        ASSERT_TRUE(server->players().saveProgress(*before));
        Value answer =
            call(envelope(signature(), {withParam("Level.levelUp", "new_level", step.asked)}, std::to_string(++batch)))
                .body.get("response")
                .at(0);
        auto stored = server->players().find(std::stoll(userId));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->level, step.level) << step.asked.toString() << " at " << step.xp;
        EXPECT_EQ(stored->chips, step.chips) << step.asked.toString() << " at " << step.xp;
        if (step.refused) {
            EXPECT_NE(answer.get("error").toInt(), 0) << step.asked.toString() << " at " << step.xp;
            continue;
        }
        // The range runs from the start of the level reached to the start of the next: at level 2
        // that is 100 to 300.
        EXPECT_EQ(answer.get("min_range").toInt64(), step.minRange);
        EXPECT_EQ(answer.get("max_range").toInt64(), step.maxRange);
        EXPECT_TRUE(answer.get("level_rwd").isString()) << "the reward travels as JSON text";
    }
}

// The loopback back end's --level-step: a short ladder for runs that must reach level 5 quickly.
TEST_F(RemotingGatewayTest, TheLevelStepSetsTheLadderTheLevelsAreGrantedOn) {
    // The step is shared by the whole process and not held by this server, so the last line of the
    // test sets it back to 100 for the tests that count on that ladder.
    backend::PlayerRecord::setLevelStep(1);
    auto stored = server->players().find(std::stoll(userId));
    ASSERT_TRUE(stored);
    stored->xp = 12;  // levels start at 0, 1, 3, 6, 10, 15
    ASSERT_TRUE(server->players().saveProgress(*stored));
    int batch = 10;
    for (int level = 2; level <= 6; ++level) {
        Value answer = call(envelope(signature(), {withParam("Level.levelUp", "new_level", Value(level))},
                                     std::to_string(++batch)))
                           .body.get("response")
                           .at(0);
        // With 12 experience the player is past level 5's start at 10 and short of 15, so the
        // climb must stop here.
        if (level == 6) {
            EXPECT_NE(answer.get("error").toInt(), 0) << "level 6 starts at 15";
            continue;
        }
        // With a step of 1, level n starts at (n - 1) * n / 2. For level 4 that gives 6, and the
        // next level starts at 4 * 5 / 2 = 10.
        EXPECT_EQ(answer.get("min_range").toInt64(), (level - 1) * level / 2) << level;
        EXPECT_EQ(answer.get("max_range").toInt64(), level * (level + 1) / 2) << level;
    }
    EXPECT_EQ(server->players().find(std::stoll(userId))->level, 5);
    backend::PlayerRecord::setLevelStep(100);
}

TEST_F(RemotingGatewayTest, ChestsOpenOnlyForTheKeysThePlayerHolds) {
    auto player = server->players().find(std::stoll(userId));
    player->keys = 4;
    ASSERT_TRUE(server->players().saveProgress(*player));
    // The four asks share the 4 keys. Asking for 3 opens 3 and leaves 1; asking for 5 is cut down
    // to the 1 key left; after that an ask gets an empty list. A negative quantity also gets an
    // empty list and must not add keys.
    struct Ask {
        Value qty;
        std::size_t rewards;
        std::int64_t keysLeft;
    } asks[] = {{Value(3), 3, 1}, {Value(5), 1, 0}, {Value(2), 0, 0}, {Value(-1), 0, 0}};
    int batch = 10;
    for (const Ask& ask : asks) {
        const auto before = *server->players().find(std::stoll(userId));
        Value answer =
            call(envelope(signature(), {withParam("Chest.unlockBox", "qty", ask.qty)}, std::to_string(++batch)))
                .body.get("response")
                .at(0);
        ASSERT_TRUE(answer.isArray()) << ask.qty.toString();
        EXPECT_EQ(answer.length(), ask.rewards);
        const auto after = *server->players().find(std::stoll(userId));
        EXPECT_EQ(after.keys, ask.keysLeft);
        // The kind of a reward is not fixed, so the test adds up the amounts whatever they are and
        // compares the sum with the growth of chips, coins and boosters together. A reward of 250
        // chips and one of 2 coins would have to show as 252.
        std::int64_t paid = 0;
        for (const auto& element : answer.elements()) {
            Value reward = *platform::Json::parse(element.toString());
            ASSERT_EQ(reward.keys().size(), 1u) << "one reward per chest";
            paid += reward.get(reward.keys().front()).toInt64();
        }
        EXPECT_EQ((after.chips - before.chips) + (after.coins - before.coins) + (after.boosters - before.boosters),
                  paid)
            << "what the chests hold is credited on the server";
    }
    // Without any parameters the request is an error, whereas a quantity that opens nothing is an
    // ordinary empty answer.
    Value malformed = call(envelope(signature(), {Value::array({"Chest.unlockBox"})})).body.get("response").at(0);
    EXPECT_NE(malformed.get("error").toInt(), 0);
}

TEST_F(RemotingGatewayTest, ProgressIsAddedToWhatIsStoredNotWrittenOverIt) {
    auto& store = server->players();
    const auto start = *store.find(std::stoll(userId));
    backend::DatabaseLedger ledger(server->database());
    ASSERT_TRUE(ledger.createTables());
    // A chest paid from a record read before a round's reward was booked keeps both.
    Value round = Value::object();
    round.set("chips", 7);
    ledger.roundRewards(userId, "1", 1, round);
    backend::PlayerStore::Delta chest;
    chest.chips = 250;
    // The record in start is out of date by now, as the round has added 7 chips. Were the store to
    // write totals computed from it, those 7 would be lost; as the change is added to the stored
    // value, 2000 becomes 2257.
    EXPECT_TRUE(store.addProgress(start.id, chest));
    EXPECT_EQ(store.find(start.id)->chips, start.chips + 7 + 250);

    // In a delta the second number is the level, the third the chips and the last the keys. The
    // optional level is the one the player must be stored at for the change to apply, which keeps
    // a level from being granted twice.
    struct Case {
        backend::PlayerStore::Delta delta;
        std::optional<std::int64_t> level;
        bool applied;
    } cases[] = {
        {{0, 0, 0, 0, 0, -(start.keys + 1)}, std::nullopt, false},     // a key the player does not hold
        {{0, 0, -(start.chips + 258), 0, 0, 0}, std::nullopt, false},  // more chips than held
        {{0, 1, 0, 0, 0, 0}, start.level + 1, false},                  // not from the stored level
        {{0, 1, 100, 0, 0, 0}, start.level, true},
    };
    for (const auto& c : cases) {
        const auto before = *store.find(start.id);
        EXPECT_EQ(store.addProgress(start.id, c.delta, c.level), c.applied);
        const auto after = *store.find(start.id);
        // A change applies whole or not at all: a refused one leaves both chips and level as they
        // were.
        EXPECT_EQ(after.chips - before.chips, c.applied ? c.delta.chips : 0);
        EXPECT_EQ(after.level - before.level, c.applied ? c.delta.level : 0);
    }
}

// The answers kept for batches sent again stay within their bytes per player and in all, however
// many and however large the batches; a new login lets the player's go.
TEST(RemotingGatewayReplays, KeptAnswersStayWithinTheirBytesAndGoAtANewLogin) {
    backend::Database db(":memory:");
    backend::PlayerStore players(db);
    ASSERT_TRUE(players.createTables());
    const backend::SessionSigner signer("replay-secret");
    backend::ReplayLimits limits;
    // Six players with full shares of 16 KiB would hold 96 KiB, so the limit of 40 KiB in all
    // cannot be met by the limit per player alone.
    limits.bytesPerPlayer = 16u << 10;
    limits.bytesTotal = 40u << 10;
    backend::RemotingGateway gateway(
        players, signer, [] { return std::int64_t{1700000000}; }, limits);
    // Signs for the given user and calls the gateway in process. The batch id is a parameter
    // because a new id is what makes the gateway keep another answer.
    auto batch = [&](const std::string& user, int batchId, int calls) {
        Value meta = Value::object();
        meta.set("comm_sig", std::to_string(batchId));
        meta.set("user_id", user);
        meta.set("user_sig", signer.sign(user));
        Value requests = Value::array();
        for (int i = 0; i < calls; ++i)
            requests.push(Value::array({Value("User.get")}));
        Value env = Value::object();
        env.set("meta", meta);
        env.set("requests", requests);
        return gateway.process(env);
    };
    std::vector<std::string> users;
    for (int i = 0; i < 6; ++i)
        users.push_back(std::to_string(players.login("guest:" + std::to_string(i), "", "2026-12-29 10:00:00")->id));

    for (const auto& user : users) {
        for (int id = 1; id <= 16; ++id) {
            EXPECT_EQ(batch(user, id, 4).get("response").length(), 4u);
            // Both limits are checked after each batch and not just at the end, so going over them
            // for a moment fails as well.
            EXPECT_LE(gateway.replayBytes(user), limits.bytesPerPlayer);
            EXPECT_LE(gateway.replayBytes(), limits.bytesTotal);
        }
        // Something must have been kept, or the limits above would hold for a gateway that keeps
        // nothing.
        EXPECT_GT(gateway.replayBytes(user), 0u);
    }
    const std::size_t kept = gateway.replayBytes(users.back());
    // A batch of 100 calls is still within the number allowed, so it is answered in full. Its
    // answer is merely too big to keep, and the smaller ones already kept are not thrown out for
    // it.
    EXPECT_EQ(batch(users.back(), 99, 100).get("response").length(), 100u);
    EXPECT_EQ(gateway.replayBytes(users.back()), kept) << "an answer larger than the player's share is not kept";
    gateway.sessionStarted(users.back());
    EXPECT_EQ(gateway.replayBytes(users.back()), 0u);
    // The total was at most 40 KiB, and this player's part of it has gone, so it must have fallen
    // by at least that much.
    EXPECT_LE(gateway.replayBytes(), limits.bytesTotal - kept);
}

}  // namespace
