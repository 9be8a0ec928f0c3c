/*
 * Checks how start-up settings are layered and passed on: built-in defaults, then the boot reply,
 * then the root parameters. The merged map is held by the game environment as rootParams, and the
 * user's values go on to GamePlayer. A test calls init first and setParams for later changes.
 * Further tests cover the start order of GameClass, the environment's typed readers, and a
 * connector and logger that do no real work. The current environment is global, so each install is
 * paired with an uninstall.
 */
#include "core/models/AppParams.h"

#include <cmath>

#include "core/GameClass.h"
#include "core/TestEnvironment.h"
#include "core/models/GamePlayer.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/logger/FloxLogger.h"
#include "core/services/social/FBConnectorBase.h"
#include "support/TestKeys.h"

namespace core::testing {
namespace {

using platform::Value;

// Takes the logger's place in the injector and counts starts, so a test can tell that init starts
// the logger exactly once.
class CountingLogger : public LoggerBase {
public:
    void initService(const Value&) override { ++starts; }
    int starts = 0;
};

Value object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value v = Value::object();
    for (const auto& [k, m] : members)
        v.set(k, m);
    return v;
}

class AppParamsTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        injector().mapSingleton<GamePlayer>();
        injector().mapSingletonOf<LoggerBase, CountingLogger>();
        injector().mapSingleton<AppParams>();
        // The root parameters and the mappings above are in place before the AppParams instance is
        // requested below.
        context->injectRootParams(
            object({{"login_url", "http://root/login"}, {"flash_full_log", "http://root/full"}, {"user_id", "77"}}));
        params = injector().getInstance<AppParams>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the environment goes before the context that was set up ahead
        // of it.
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<AppParams> params;
};

TEST_F(AppParamsTest, DefaultsThenBootJsonThenRootParameters) {
    EXPECT_TRUE(params->getParam("login_url").isNull()) << "empty until the boot-up reply";
    // Each key stands for one case: login_url is in both the reply and the root parameters,
    // flox_key in the defaults and the reply, and flox_id in the defaults alone.
    params->init(testkeys::Keys::model(), object({{"login_url", "http://boot/login"},
                                                  {"flox_key", "bootKey000000000"},
                                                  {"amf_smartGate_url", "http://boot/gateway"},
                                                  {"chips_pday", 5}}));
    EXPECT_EQ(params->getString("login_url").toString(), "http://root/login") << "the root parameter wins";
    EXPECT_EQ(params->getString("flox_key").toString(), "bootKey000000000") << "the reply replaces the default";
    EXPECT_EQ(params->getString("flox_id").toString(), AppParams::analyticsGameId);
    EXPECT_EQ(params->getString("amf_smartGate_url").toString(), "http://boot/gateway");
    // getString converts on reading: the number 5 gives "5", while the map keeps the integer.
    EXPECT_EQ(params->getString("chips_pday").toString(), "5");
    EXPECT_TRUE(params->getParam("chips_pday").isInt());
    EXPECT_TRUE(params->getString("missing").isNull());
    // The id comes from the root parameter user_id, so init has also passed the merged values on
    // to the player.
    EXPECT_EQ(injector().getInstance<GamePlayer>()->id(), "77");
    EXPECT_EQ(std::static_pointer_cast<CountingLogger>(injector().getInstance<LoggerBase>())->starts, 1);
}

TEST_F(AppParamsTest, TheEnvironmentHoldsTheMapItselfAndSeesLaterChanges) {
    params->init(testkeys::Keys::model(), Value::object());
    params->setParams(testkeys::Keys::model(), object({{"user_id", "88"}, {"user_sig", "sig-secret-123456"}}), true);
    // Fetched once and not again: the next setParams has to change this same map in place. If it
    // built a new map, whoever holds rootParams would keep the old values.
    Value root = env->getObject("rootParams");
    EXPECT_EQ(root.get("user_id").toString(), "88");
    params->setParams(testkeys::Keys::model(), object({{"flash_full_log", "http://changed"}}));
    EXPECT_EQ(root.get("flash_full_log").toString(), "http://changed");
    auto player = injector().getInstance<GamePlayer>();
    // The player follows later changes too: the id was "77" after init and is now "88".
    EXPECT_EQ(player->id(), "88");
    EXPECT_EQ(player->userSignature(), "sig-secret-123456");
}

TEST_F(AppParamsTest, WithoutForceOnlyKeysHoldingAValueChange) {
    // This key exists but holds null, and without force it is treated like an absent one: neither
    // "empty" nor "newKey" changes. user_id already holds "77", so it becomes "5".
    params->init(testkeys::Keys::model(), object({{"empty", nullptr}}));
    params->setParams(testkeys::Keys::model(), object({{"newKey", 1}, {"empty", 2}, {"user_id", "5"}}));
    EXPECT_TRUE(params->getParam("newKey").isNull());
    EXPECT_TRUE(params->getParam("empty").isNull());
    EXPECT_EQ(params->getString("user_id").toString(), "5");
    params->setParams(testkeys::Keys::model(), object({{"newKey", 1}}), true);
    EXPECT_EQ(params->getParam("newKey").toInt(), 1);
}

TEST_F(AppParamsTest, TheLogLineMasksTheSecrets) {
    params->init(testkeys::Keys::model(), object({{"user_sig", "abcdefghijklmnop"},
                                                  {"chartboost_sig", "cbsecretvalue123"},
                                                  {"flox_key", "floxkeysecret999"}}));
    ASSERT_FALSE(lines.empty());
    // The parameter line has to be the last thing init logs, because the test looks only at the
    // end of the captured lines.
    const std::string& line = lines.back();
    EXPECT_EQ(line.rfind("[AppParams] - {", 0), 0u) << line;
    // The last entry comes from the defaults and not from this reply, so masking has to cover the
    // whole merged map.
    for (const char* secret :
         {"abcdefghijklmnop", "cbsecretvalue123", "floxkeysecret999", AppParams::analyticsGameId.c_str()}) {
        EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    }
    // A masked value keeps its first two characters and shows stars for the rest, while login_url
    // stays readable.
    EXPECT_NE(line.find("\"user_sig\":\"ab**************\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"login_url\":\"http://root/login\""), std::string::npos);
    EXPECT_EQ(params->getString("user_sig").toString(), "abcdefghijklmnop") << "only the log line is masked";
}

// Overrides the three start-up hooks to note their order, which initGame decides.
class RecordingGame : public GameClass {
public:
    std::vector<std::string> steps;
    Value seenRootParams;

protected:
    void createEnvironment() override {
        steps.push_back("createEnvironment");
        // Installed under its own name, which the test has to repeat when it uninstalls. Without
        // an environment here, updateEnvironment would call getObject through a null pointer.
        coretest::TestEnvironment::install("game");
    }
    void updateEnvironment() override {
        steps.push_back("updateEnvironment");
        // Read inside the hook, because a look after initGame could not tell whether the
        // parameters were stored before or after this step.
        seenRootParams = GameEnvironment::current()->getObject("rootParams");
    }
    void init() override { steps.push_back("init"); }
};

TEST(GameClass, InitGameRunsInItsFixedOrder) {
    RecordingGame game;
    Value root = object({{"bootup_url", "http://boot"}});
    game.initGame(root);
    EXPECT_EQ(game.steps, (std::vector<std::string>{"createEnvironment", "updateEnvironment", "init"}));
    EXPECT_TRUE(game.seenRootParams.sameReference(root)) << "stored before updateEnvironment runs";
    coretest::TestEnvironment::uninstall("game");
    EXPECT_EQ(GameEnvironment::current(), nullptr);
}

TEST(GameEnvironment, TypedReadersAndMissingKeys) {
    auto env = coretest::TestEnvironment::install();
    // Missing keys do not fail; each reader has its own fallback: false, 0, NaN or null.
    EXPECT_FALSE(env->getBool("offlineSFSMode"));
    EXPECT_EQ(env->getInt("base_timerDelay"), 0);
    EXPECT_EQ(env->getUInt("base_timerDelay"), 0u);
    // NaN is unequal even to itself, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(env->getNum("base_screenWidth")));
    EXPECT_TRUE(env->getString("base_version").isNull());
    EXPECT_TRUE(env->getObject("rootParams").isNull());
    // Readers convert between types: the string "40" reads as the integer 40, and the number 17
    // further down reads as the string "17".
    env->set("base_timerDelay", "40");
    env->set("offlineSFSMode", true);
    env->set("base_screenWidth", 2048);
    env->set("base_version", 17);
    EXPECT_EQ(env->getInt("base_timerDelay"), 40);
    EXPECT_TRUE(env->getBool("offlineSFSMode"));
    EXPECT_EQ(env->getNum("base_screenWidth"), 2048);
    EXPECT_EQ(env->getString("base_version").toString(), "17");
    env->set("base_version", "17.0");
    EXPECT_EQ(env->getString("base_version").toString(), "17.0") << "a later value replaces the earlier one";
    auto bus = std::make_shared<platform::events::EventDispatcher>();
    env->setNative("contextDispatcher", bus);
    EXPECT_EQ(env->getNative<platform::events::EventDispatcher>("contextDispatcher"), bus);
    // Drops the last strong reference, so getNative must now give null and not a dangling pointer.
    bus.reset();
    EXPECT_EQ(env->getNative<platform::events::EventDispatcher>("contextDispatcher"), nullptr)
        << "the environment does not keep objects alive";
    coretest::TestEnvironment::uninstall();
    EXPECT_EQ(GameEnvironment::current(), nullptr);
}

TEST(FBConnectorBase, DoesNothingButStoreTheAppIdAndBuildPictureAddresses) {
    FBConnectorBase connector;
    EXPECT_TRUE(connector.isSupported());
    // Before connect the id is the four-letter text "NULL", neither empty nor a null value.
    EXPECT_EQ(connector.appID(), "NULL");
    connector.connect("app-1");
    connector.sendViral("share");
    connector.postFeedOnWall("share", Value::object());
    EXPECT_EQ(connector.appID(), "app-1");
    EXPECT_EQ(connector.getUserImageUrl("123"), "https://graph.facebook.com/123/picture");
    auto env = coretest::TestEnvironment::install();
    // The environment's value includes the colon and replaces the https used above, when no
    // environment had supplied one.
    env->set("base_webProtocol", "http:");
    EXPECT_EQ(connector.getUserImageUrl("123"), "http://graph.facebook.com/123/picture");
    coretest::TestEnvironment::uninstall();

    FloxLogger logger;
    logger.initService();
    logger.logEvent("EVENT", Value::object());
    // initService leaves the logger uninitialised, and logEvent can be called in that state.
    EXPECT_FALSE(logger.initialized());
}

}  // namespace
}  // namespace core::testing
