#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>

#include "backend/Backend.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "platform/net/amf/AmfPacket.h"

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
        server = std::make_unique<Backend>(o, [] { return std::int64_t{1700000000}; });
        ASSERT_TRUE(server->start());
        auto player = server->players().login("guest:hash", "hash", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        userId = std::to_string(player->id);
        client = std::make_unique<httplib::Client>("127.0.0.1", server->httpPort());
    }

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

    std::string signature() { return server->signer().sign(userId); }

    std::unique_ptr<Backend> server;
    std::unique_ptr<httplib::Client> client;
    std::string userId;
};

}  // namespace

TEST_F(RemotingGatewayTest, AnswersOneResponsePerRequestWithTheBatchId) {
    Value params = Value::array();
    params.set("new_level", 2);
    auto reply = call(envelope(
        signature(), {Value::array({"User.get"}), Value::array({"Level.levelUp", params}), Value("not a request")}));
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
    for (const char* key : {"level_range", "viral_info", "gifts_info", "exclude_ids", "collections", "soloBingo",
                            "store_data", "show_ads", "is_payer", "last_played_room", "show_rat_pp_at_lvl"}) {
        EXPECT_TRUE(player.has(key)) << key;
    }
    EXPECT_NE(responses.at(1).get("error").toInt(), 0) << "operations without callers yet fail";
    EXPECT_NE(responses.at(2).get("error").toInt(), 0);
}

TEST_F(RemotingGatewayTest, ASignatureOfAnotherUserRefusesTheWholeBatch) {
    std::string otherSig = server->signer().sign(userId + "0");
    for (const std::string& sig : {otherSig, std::string(), std::string("forged")}) {
        Value body = call(envelope(sig, {Value::array({"User.get"})})).body;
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
    EXPECT_EQ(reply->messages.at(0).target, "/1/onStatus");
}

TEST_F(RemotingGatewayTest, ABatchOverTheLimitIsRefusedWholeAndTheGatewayGoesOnServing) {
    Value env = envelope(signature(), {});
    for (std::size_t i = 0; i <= backend::RemotingGateway::MAX_CALLS_PER_BATCH; ++i)
        env.get("requests").push(Value::array({"User.get"}));
    Value body = call(env).body;
    EXPECT_NE(body.get("error").get("message").toString().find("at most 100 calls"), std::string::npos);
    EXPECT_FALSE(body.has("response"));
    EXPECT_EQ(call(envelope(signature(), {Value::array({"User.get"})})).body.get("response").length(), 1u);
}

TEST_F(RemotingGatewayTest, ABatchSentAgainGetsTheFirstAnswerUntilTheNextLogin) {
    const auto chipsIn = [](const Value& body) {
        return body.get("response").at(0).get("user_info").get("chips").toInt();
    };
    const int first = chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "1")).body);
    backend::DatabaseLedger ledger(server->database());
    ASSERT_TRUE(ledger.createTables());
    ASSERT_TRUE(ledger.cardsBought(userId, "1", 1, 1, 10));
    EXPECT_EQ(chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "1")).body), first);
    EXPECT_EQ(chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "2")).body), first - 10);
    // The same id with other requests is another batch.
    Value params = Value::array();
    params.set("new_level", 2);
    EXPECT_EQ(call(envelope(signature(), {Value::array({"User.get"}), Value::array({"Level.levelUp", params})}, "1"))
                  .body.get("response")
                  .length(),
              2u);
    server->gateway().sessionStarted(userId);
    EXPECT_EQ(chipsIn(call(envelope(signature(), {Value::array({"User.get"})}, "1")).body), first - 10);
}
