// Social posts from the game's requests to the network's dialogs: the connector builds them from
// the settings' virality records once connected, the post command fills the game's own
// placeholders, and nothing is posted in a session that never connected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/commands/app/CmdViralPost.h"
#include "bingo/device/classes/FBConnectorAir.h"
#include "bingo/device/services/FacebookAdapter.h"
#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/device/support/FakeSocialNetwork.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/platform/services/FbConnectorAndroid.h"
#include "bingo/support/HudTestContext.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/ViralPostEvent.h"

namespace bingo {
namespace {

using platform::Value;

// Runs the real services, connector and post command against a fake network that records what it
// is asked, so the tests read the results from its lists.
class SocialPostsTest : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        network = std::make_shared<bingotest::FakeSocialNetwork>();
        // Must be set before the connector is fetched below, so that the Facebook service gets the
        // fake. The function captures this fixture, which is why TearDown clears it.
        FacebookService::extensionFactory = [this](const std::string&) { return network; };
        injector().mapSingleton<FacebookService>();
        injector().mapSingleton<FacebookAdapter>();
        // Asking for FBConnectorAir yields the Android connector, so the tests go through the
        // platform's own class.
        injector().mapSingletonOf<FBConnectorAir, FbConnectorAndroid>();
        // Without this mapping a dispatched BingoViralEvent would not reach CmdViralPost.
        context->commandMap()->mapEvent(BingoViralEvent::POST, platform::mvc::ClassRef::of<CmdViralPost>(),
                                        platform::mvc::ClassRef::of<BingoViralEvent>());
        Value params = Value::object();
        params.set("fbook_appId", "app-1");
        // Mixes reading and publishing permissions on purpose, so that signing in has to split
        // them.
        params.set("fbook_perms", "email,public_profile,publish_actions,user_friends");
        params.set("fbook_appUrl", "https://apps.example/bingo");
        injector().getInstance<core::AppParams>()->setParams(nsModelSetterKey(), params, true);
        signIn(bingotest::userData(5, 600));
        // The id the posts must carry: it returns as u=42 in links and as the sender in gift
        // requests.
        player->setId(nsModelSetterKey(), "42");
        // Fetched after the mappings, parameters and player are ready, and before the listeners
        // that wait for its login result.
        connector = injector().getInstance<FBConnectorAir>();
        context->eventDispatcher()->addEventListener(
            core::UserLoginEvent::FB_APP_LOGIN_SUCCESS,
            [this](platform::events::Event& e) { session = static_cast<core::GameEvent&>(e).eventData()->data(); });
        context->eventDispatcher()->addEventListener(core::UserLoginEvent::FB_APP_LOGIN_FAIL,
                                                     [this](platform::events::Event&) { ++failures; });
    }
    // Undoes both process-wide settings before the base is torn down, so the next test starts
    // neither with this fixture's factory nor with "app-1".
    void TearDown() override {
        FacebookService::extensionFactory = nullptr;
        FacebookService::FACEBOOK_APP_ID = appId;  // signing in sets the process's app id
        HudTestContext::TearDown();
    }
    // Signing in is left to each test, so that one can set up a failing network first and another
    // can skip it.
    void connect() { connector->connect("app-1"); }

    // Initialised when the fixture is constructed, before SetUp, and so holds the id from before
    // any sign-in of this test.
    const std::string appId = FacebookService::FACEBOOK_APP_ID;
    std::shared_ptr<bingotest::FakeSocialNetwork> network;
    std::shared_ptr<FBConnectorAir> connector;
    Value session;
    int failures = 0;
};

TEST_F(SocialPostsTest, SigningInSplitsThePermissionsAndAnswersWithTheSessionRecord) {
    connect();
    // The three reading permissions keep their order although the publishing one stood between
    // them.
    EXPECT_EQ(network->readAsked, "email,public_profile,user_friends");
    EXPECT_EQ(network->publishAsked, "publish_actions");
    EXPECT_EQ(session.get("net_usr_id").toString(), "555");
    EXPECT_EQ(session.get("fbook_access_token").toString(), "token-1");
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(FacebookService::separatePermissions(""), (std::pair<std::string, std::string>{}));
    // The empty entry between the commas counts as a reading permission and is joined back in,
    // which leaves "a,".
    EXPECT_EQ(FacebookService::separatePermissions("a,,publish_actions"),
              (std::pair<std::string, std::string>{"a,", "publish_actions"}));
}

TEST_F(SocialPostsTest, AFailedSignInOrProfileEndsInTheLoginFailure) {
    // Set before connecting, because the profile is asked for during the login.
    network->profileFails = true;
    connect();
    EXPECT_EQ(failures, 1) << "without the profile the login cannot go on";
    EXPECT_TRUE(session.isNullish());
}

// The same room name appears twice in the post, as Treasure%20Walk in the link and as plain text
// in the title.
TEST_F(SocialPostsTest, APostCarriesTheRoomEncodedInItsLinkAndLeavesDisplayTextsAlone) {
    connect();
    Value data = Value::object();
    data.set("roomId", "7");
    int done = 0;
    // No key is given here, so the maximum of 1 does not count; the last callback is the one told
    // when the post is done.
    dispatch(std::make_shared<BingoViralEvent>("8", data, std::nullopt, 1, platform::Callback(),
                                               platform::Callback([&done] { ++done; })));
    ASSERT_EQ(network->shares.size(), 1u);
    const auto& share = network->shares.front();
    EXPECT_NE(share.link.find("rm=7&rmname=Treasure%20Walk&u=42"), std::string::npos) << share.link;
    // rfind with position 0 can match just at the start, so this asks whether the link begins with
    // the app's address.
    EXPECT_EQ(share.link.rfind("https://apps.example/bingo?type=roomEnter", 0), 0u) << share.link;
    EXPECT_EQ(share.name, "I am playing Treasure Walk!");
    EXPECT_EQ(share.description, "Come and play bingo with me.");
    EXPECT_EQ(done, 1) << "the requester hears when the post is done";
}

// The count is kept by key: three posts under "roomEnter_1" with a maximum of 1 give one share,
// and two more without a key bring the total to 3.
TEST_F(SocialPostsTest, AKeyedPostGoesOutAtMostItsMaximumPerRun) {
    connect();
    for (int i = 0; i < 3; ++i)
        dispatch(std::make_shared<BingoViralEvent>("8", Value(nullptr), std::string("roomEnter_1"), 1));
    EXPECT_EQ(network->shares.size(), 1u);
    for (int i = 0; i < 2; ++i)
        dispatch(std::make_shared<BingoViralEvent>("9", Value(6)));
    EXPECT_EQ(network->shares.size(), 3u) << "without a key nothing is counted";
}

TEST_F(SocialPostsTest, AGiftRequestNamesItsKindAndSenderAndGoesToFriendsWhoPlay) {
    connect();
    Value data = Value::object();
    data.set("rewardId", "3");
    // The modifier changes the post record and returns it; its message is what goes out in place
    // of the configured one.
    platform::Callback modifier([](const Value& post) {
        post.set("message", "changed by the requester");
        return post;
    });
    dispatch(std::make_shared<core::ViralPostEvent>("13", std::nullopt, 100, platform::Callback(), modifier, data));
    // The same request without data or modifier, to show what stays in the post when nothing fills
    // it.
    dispatch(std::make_shared<core::ViralPostEvent>("13"));
    ASSERT_EQ(network->requests.size(), 2u);
    const auto& gift = network->requests[0];
    EXPECT_EQ(gift.filter, platform::device::SocialNetworkExtension::RecipientFilter::AppUsers);
    EXPECT_EQ(gift.title, "A gift for you");
    EXPECT_EQ(gift.message, "changed by the requester");
    // No recipient is named, so the choice of friends is left to the dialog and its filter.
    EXPECT_FALSE(gift.to.has_value());
    // The request's data travels as JSON text and has to be parsed before its fields can be
    // compared.
    const Value sent = platform::Json::parseOr(gift.data, Value());
    EXPECT_EQ(sent.get("rwd_id").toString(), "3");
    EXPECT_EQ(sent.get("sender").toString(), "42");
    EXPECT_EQ(platform::Json::parseOr(network->requests[1].data, Value()).get("rwd_id").toString(), "%gft_id%")
        << "without request data the placeholder stays";
}

// Sends both kinds of event without calling connect(); neither a share nor a request may reach the
// network.
TEST_F(SocialPostsTest, NothingIsPostedWithoutAConnection) {
    dispatch(std::make_shared<BingoViralEvent>("8"));
    dispatch(std::make_shared<core::ViralPostEvent>("13"));
    EXPECT_TRUE(network->shares.empty());
    EXPECT_TRUE(network->requests.empty());
    EXPECT_FALSE(connector->listening());
}

// Calls the modifier function directly, so neither a connection nor a dispatched event is needed.
TEST_F(SocialPostsTest, ThePostCommandFillsTheVictoryTextStepByStep) {
    struct Case {
        const char* victory;
        Value data;
        const char* expected;
    };
    Value chest = Value::object();
    chest.set("name", "Chips");
    chest.set("count", 300);
    // The data's form decides what is filled: a plain value goes into %bpos%, %lvlno% or %bstid%,
    // an object supplies count and name. %nm% is replaced when %count% stands in the text too. An
    // unknown booster such as 77 gets its number filled in but keeps %bstname%.
    const std::vector<Case> cases = {
        {"I called bingo %bpos%!", Value("2nd"), "I called bingo 2nd!"},
        {"Level %lvlno% reached!", Value(9), "Level 9 reached!"},
        {"%count% %nm% from a chest!", chest, "300 Chips from a chest!"},
        {"%nm% stays without a count", chest, "%nm% stays without a count"},
        {"Booster %bstid%: %bstname%", Value(2), "Booster 2: DaubAnywhere"},  // the locale name, blanks taken out
        {"Booster %bstid%: %bstname%", Value(77), "Booster 77: %bstname%"},
    };
    // Each round builds a new post, so no filled text carries over into the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.victory);
        Value post = Value::object();
        post.set("victory", c.victory);
        post.set("name", "Hello there friend of mine");
        const Value filled = CmdViralPost::modifierFunction(post, c.data, context->injector());
        EXPECT_EQ(filled.get("victory").toString(), c.expected);
        EXPECT_EQ(filled.get("name").toString(), "Hello there friend of mine") << "no room: no change";
    }
    // The player's name is filled in even without any data, and all blanks go, the double space
    // and the tab included.
    player->userInfo().set("fname", "Ann  Marie\tLou");
    Value post = Value::object();
    post.set("victory", "%fname% won");
    EXPECT_EQ(CmdViralPost::modifierFunction(post, Value(), context->injector()).get("victory").toString(),
              "AnnMarieLou won");
}

}  // namespace
}  // namespace bingo
