/*
 * Feeds hand-written server replies to the Bingo connector and checks the state it keeps and the
 * events it sends on. The fixture resolves the connector from the injector, then notes the type of
 * each watched event in `seen`, in order of arrival. Tests read the connector, the injector or
 * `seen` straight after a reply, so handling has to be finished when the dispatch returns. The
 * plain `SFSProConnector` tests at the end need no fixture: they call the static payload helpers
 * on JSON values directly.
 */
#include "core/services/sfs/BingoSFSProConnector.h"

#include "core/TestEnvironment.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace {

// The text must be valid JSON, because the parse result is dereferenced without a check.
platform::Value json(const char* text) {
    return *platform::Json::parse(text);
}

// The handlers run through the local path, which needs no network: each test feeds responses
// as the offline server would.
class BingoConnectorHandlers : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        environment = coretest::TestEnvironment::install();
        // The class map has to be filled before the connector is asked for, since the injector
        // resolves it from there.
        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::BingoSFSProConnector>();
        connector->init();
        // Listening starts after `init`, so events sent during start-up are not recorded. Types
        // outside this list never reach `seen`, and a test that counts events can rely on that.
        for (const char* type :
             {core::BingoSFSEvent::JOIN_GAME, core::BingoSFSEvent::NUMBER_DRAW, core::BingoSFSEvent::GAME_SUMMARY,
              core::BingoSFSEvent::ACK_BUY_CARD, core::BingoSFSEvent::ACK_ROOM_JOIN,
              core::BingoSFSEvent::FINAL_COUNT_DOWN, core::SFSOfflineEvent::SEND_EXT_MSG}) {
            context->eventDispatcher()->addEventListener(
                type, [this](platform::events::Event& e) { seen.push_back(e.type()); });
        }
    }
    void TearDown() override {
        // The connector is cleaned up first, while the environment and the context it was set up
        // with still exist.
        connector->cleanUp();
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    // Builds the envelope the handlers expect: the code under "aevt" and the parsed payload under
    // "data". A reply without "data" has to be dispatched by hand, as one test below does.
    void respond(const std::string& code, const char* data) {
        auto response = platform::Value::object();
        response.set("aevt", platform::Value(code));
        response.set("data", json(data));
        dispatch(std::make_shared<core::SFSOfflineEvent>(core::SFSOfflineEvent::RESPONSE, response));
    }

    std::shared_ptr<coretest::TestEnvironment> environment;
    std::shared_ptr<core::BingoSFSProConnector> connector;
    std::vector<std::string> seen;
};

// The user's round is `ur_game_id` and the current one is `st_game_id`. Equal ids (4 and 4) mean
// playing, a user id ahead of the current one (5 against 4) means waiting, and absent ids give -1
// and neither state.
TEST_F(BingoConnectorHandlers, RoundIdsDecideWhoPlaysAndMissingIdsStayUnknown) {
    struct Case {
        const char* code;
        const char* data;
        int userGameId;
        bool playing;
        bool waiting;
    };
    // The rows run in order on one connector. The third therefore also shows that a purchase reply
    // without ids resets the 5 left by the second row to -1 instead of keeping it.
    const std::vector<Case> cases{
        {core::SFSProConstants::AEVT_BUY_CARDS, R"({"cards": 1, "ur_game_id": 4, "st_game_id": 4})", 4, true, false},
        {core::SFSProConstants::AEVT_BUY_CARDS, R"({"cards": 1, "ur_game_id": 5, "st_game_id": 4})", 5, false, true},
        {core::SFSProConstants::AEVT_BUY_CARDS, R"({"cards": 1})", -1, false, false},
        {core::SFSProConstants::AEVT_USR_STATE, R"({"state": 1, "ur_game_id": 7, "st_game_id": 7})", 7, true, false},
    };
    for (const auto& c : cases) {
        respond(c.code, c.data);
        EXPECT_EQ(connector->userGameId(), c.userGameId) << c.data;
        EXPECT_EQ(connector->isUserPlayingGame(), c.playing) << c.data;
        EXPECT_EQ(connector->isUserWaitingForNextGame(), c.waiting) << c.data;
    }
    // A user state of 0 leaves the ids alone: the 7 from the last row stays and the 9 is ignored.
    respond(core::SFSProConstants::AEVT_USR_STATE, R"({"state": 0, "ur_game_id": 9, "st_game_id": 9})");
    EXPECT_EQ(connector->userGameId(), 7);
}

TEST_F(BingoConnectorHandlers, RoundEventsReachOnlyPlayersOfTheRound) {
    // The user holds cards for round 3 while round 2 is running. The purchase is acknowledged, but
    // the join, the drawn number and the rewards of round 2 are all held back, which leaves one
    // entry in `seen`.
    respond(core::SFSProConstants::AEVT_BUY_CARDS, R"({"cards": 1, "ur_game_id": 3, "st_game_id": 2})");
    respond(core::SFSProConstants::AENT_JOIN_GAME, R"({"cards": [], "ur_game_id": 3, "st_game_id": 2})");
    respond(core::SFSProConstants::AEVT_GM_INPROG, R"({"new_number": 7, "st_game_id": 2})");
    respond(core::SFSProConstants::AEVT_GAME_RWDS, R"({"xp": 1, "ur_game_id": 2, "st_game_id": 2})");
    EXPECT_EQ(seen, std::vector<std::string>{core::BingoSFSEvent::ACK_BUY_CARD});
    // A payload without "data" is taken whole.
    auto whole = json(R"({"aevt": "rae19", "cards": [], "ur_game_id": 3, "st_game_id": 3})");
    dispatch(std::make_shared<core::SFSOfflineEvent>(core::SFSOfflineEvent::RESPONSE, whole));
    // This draw names no round and is still passed on, now that the join has put both the user and
    // the current game at 3.
    respond(core::SFSProConstants::AEVT_GM_INPROG, R"({"new_number": 8})");
    EXPECT_EQ(seen.back(), core::BingoSFSEvent::NUMBER_DRAW);
    // Index 0 still holds the purchase acknowledgement, so the join sent as a whole payload comes
    // second.
    EXPECT_EQ(seen[1], core::BingoSFSEvent::JOIN_GAME);
}

TEST_F(BingoConnectorHandlers, TheLastEndCountDownStepEndsTheRound) {
    injector().mapValue<bool>(std::make_shared<bool>(true), core::BingoSFSProConnector::KEY_IS_ROUND_ACTIVE);
    // Asks the injector anew on each call, so the check holds whether the connector changes the
    // mapped flag or maps another one in its place.
    auto active = [&] { return *injector().getInstance<bool>(core::BingoSFSProConnector::KEY_IS_ROUND_ACTIVE); };
    respond(core::SFSProConstants::AEVT_GM_FCOUNT, R"({"count_down": 1})");
    EXPECT_TRUE(active());
    // A step that carries only `bingos_left` must not be read as a count of zero, or the round
    // would end too early. Only the explicit 0 below clears the flag, yet all three steps are
    // announced to listeners.
    respond(core::SFSProConstants::AEVT_GM_FCOUNT, R"({"bingos_left": 0})");
    EXPECT_TRUE(active());
    respond(core::SFSProConstants::AEVT_GM_FCOUNT, R"({"count_down": 0})");
    EXPECT_FALSE(active());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), core::BingoSFSEvent::FINAL_COUNT_DOWN), 3);
}

TEST_F(BingoConnectorHandlers, JoinRepliesKeepWhatTheyDoNotName) {
    respond(core::SFSProConstants::AEVT_ROOM_JOIN, R"({"xt_name": "BingoRoomExt", "room_id": 7})");
    EXPECT_EQ(connector->currentExtension(), "BingoRoomExt");
    EXPECT_EQ(*injector().getInstance<int>(core::SFSProConnector::KEY_DYNAMIC_SFS_ROOM_ID), 7);
    // An empty extension name and an absent room id both count as not given, so the values of the
    // first reply stay.
    respond(core::SFSProConstants::AEVT_ROOM_JOIN, R"({"xt_name": ""})");
    EXPECT_EQ(connector->currentExtension(), "BingoRoomExt");
    EXPECT_EQ(*injector().getInstance<int>(core::SFSProConnector::KEY_DYNAMIC_SFS_ROOM_ID), 7);
}

TEST_F(BingoConnectorHandlers, OfflineModeDivertsTheSevenRoundRequestsOnly) {
    environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, platform::Value(true));
    const auto before = connector->lastOutgoingTime();
    // Moving the clock makes the later check meaningful: a request that went out by the normal
    // route would stamp 50 instead of leaving the time at `before`.
    host.advance(50);
    for (const char* code : {core::SFSProConstants::AEVT_BUY_CARDS, core::SFSProConstants::AEVT_DAUB_CELL,
                             core::SFSProConstants::AEVT_CHCk_BNGO, core::SFSProConstants::AEVT_CHCk_IBNGO,
                             core::SFSProConstants::AENT_APLY_BSTR, core::SFSProConstants::AEVT_DAUB_FCELL,
                             core::SFSProConstants::AEVT_DAUB_SPECL})
        connector->sendExtMsg(code, json(R"({"cid": 0})"));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), core::SFSOfflineEvent::SEND_EXT_MSG), 7);
    EXPECT_EQ(connector->lastOutgoingTime(), before);
    // The ping is not one of the diverted requests, so even in offline mode the count stays at 7
    // and the outgoing time moves to 50.
    connector->sendExtMsg(core::SFSProConstants::AEVT_DUMMY_PINGS, json(R"({"msg": "Just a ping"})"));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), core::SFSOfflineEvent::SEND_EXT_MSG), 7);
    EXPECT_EQ(connector->lastOutgoingTime(), 50);
}

// Zero, an empty string, null, false and an absent "data" all make the whole message the payload,
// which is why "a" can be read from each. An object under "data" is returned by itself.
TEST(SFSProConnector, PayloadIsDataUnlessDataIsEmptyish) {
    for (const char* data : {R"({"aevt": "x", "a": 1, "data": 0})", R"({"aevt": "x", "a": 1, "data": ""})",
                             R"({"aevt": "x", "a": 1, "data": null})", R"({"aevt": "x", "a": 1, "data": false})",
                             R"({"aevt": "x", "a": 1})"})
        EXPECT_EQ(core::SFSProConnector::payloadOf(json(data)).get("a").toInt(), 1) << data;
    EXPECT_EQ(core::SFSProConnector::payloadOf(json(R"({"data": {"b": 2}})")).get("b").toInt(), 2);
}

TEST(SFSProConnector, DeepDecodingReadsJsonTextButLeavesPlayersFreeText) {
    auto payload = json(R"({
        "cards": [{"card_nums": "[1,2,3]", "extra": "{\"k\": \"[4]\"}"}],
        "message": "[not a list]", "usr_name": "{name}", "usr_pic": "[pic]",
        "sndr_info": {"fname": "{fn}"}, "broken": "{oops", "plain": "text"})");
    // Decoding changes the value in place. It also goes into what it has just decoded: "extra" is
    // text holding an object whose "k" is again text, and it ends as an array with 4 in it.
    core::SFSProConnector::decodePayload(payload);
    const auto card = payload.get("cards").at(0);
    EXPECT_EQ(card.get("card_nums").length(), 3u);
    EXPECT_EQ(card.get("extra").get("k").at(0).toInt(), 4);
    // These keys hold text typed by players, so they stay strings even when they begin with a
    // bracket, also inside a nested object such as `sndr_info`.
    EXPECT_EQ(payload.get("message").toString(), "[not a list]");
    EXPECT_EQ(payload.get("usr_name").toString(), "{name}");
    EXPECT_EQ(payload.get("usr_pic").toString(), "[pic]");
    EXPECT_EQ(payload.get("sndr_info").get("fname").toString(), "{fn}");
    // Text that opens like an object but does not parse still becomes an object, so readers of
    // this key do not meet a string. Text with no opening bracket is left as it is.
    EXPECT_TRUE(payload.get("broken").isObject());
    EXPECT_EQ(payload.get("plain").toString(), "text");
}

// Arrays nested `levels` deep around one JSON text: each level used to be walked through its keys
// and again through its indices, so 65 levels never finished.
platform::Value nestedAround(int levels, const char* text) {
    auto inner = platform::Value::array({platform::Value(text)});
    auto outer = inner;
    // Counting starts at 1 because `inner` is already one array: 3 levels give two more wraps
    // around it.
    for (int level = 1; level < levels; ++level)
        outer = platform::Value::array({outer});
    return outer;
}

platform::Value innermost(platform::Value value) {
    // Steps inwards while the first item is itself an array, then returns the first item of the
    // last one. If the text was decoded, that item is an object, otherwise still a string.
    while (value.isArray() && value.at(0).isArray() && value.length() == 1)
        value = value.at(0);
    return value.at(0);
}

TEST(SFSProConnector, DeepDecodingWalksEachMemberOnceUpToTheDepthLimit) {
    const struct {
        int levels;
        // The limit lies between 65 and 66 arrays: text inside 65 is decoded, text inside 66 stays
        // a string. The 200 row shows that deeper input is left undecoded and the call still
        // returns.
        bool decoded;
    } cases[] = {{1, true}, {24, true}, {65, true}, {66, false}, {200, false}};
    for (const auto& c : cases) {
        auto payload = nestedAround(c.levels, "{\"k\": 1}");
        core::SFSProConnector::decodePayload(payload);
        EXPECT_EQ(innermost(payload).isObject(), c.decoded) << c.levels << " levels";
    }
    // Named entries of an array are decoded too.
    auto mixed = platform::Value::array({platform::Value("[1]")});
    mixed.set("named", platform::Value("[2, 3]"));
    core::SFSProConnector::decodePayload(mixed);
    EXPECT_EQ(mixed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(mixed.get("named").length(), 2u);
}

}  // namespace
