/*
 * Runs the guest login against a local HTTP server and checks the form it posts, the replies it
 * accepts and what it stores. Each test sets firstReply, and consentReply where needed, and calls
 * login(), which dispatches the event and waits for the HTTP traffic. The outcome shows in the
 * completions counter, in consentRequest or in the fixture's errors. The server keeps the requests
 * it received, and field() reads single form values from them by request index.
 */
#include "core/commands/login/UserGuestLoginCommand.h"

#include <gtest/gtest.h>

#include "core/events/GameErrorEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/GamePlayer.h"
#include "core/services/amf/AMFBatchCallerFixture.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "support/LoopbackHttpServer.h"

namespace core::testing {
namespace {

using platform::Value;

// A guest login that starts at once, as the device layer does, with a fixed device.
class StartedGuestLogin : public UserGuestLoginCommand {
public:
    void execute() override {
        // The fixed values make the posted form predictable: the two are joined into the device_id
        // android-hash.
        _device = "android";
        _deviceUniqID = "hash";
        callLogin();
    }
};

class UserLoginCommandTest : public AMFBatchCallerFixture {
protected:
    void SetUp() override {
        AMFBatchCallerFixture::SetUp();
        injector().mapSingleton<GamePlayer>();
        // The login writes the user id into this shared object, so it has to be mapped before the
        // command runs.
        injector().mapValue(std::make_shared<Value>(Value::object()), "rootParams");
        context->commandMap()->mapEvent(UserLoginEvent::DO_GUEST_LOGIN,
                                        platform::mvc::ClassRef::of<StartedGuestLogin>());
        context->eventDispatcher()->addEventListener(UserLoginEvent::LOGIN_COMPLETE,
                                                     [this](platform::events::Event&) { ++completions; });
        context->eventDispatcher()->addEventListener(GameEvent::SHOW_GDPR, [this](platform::events::Event& e) {
            consentRequest = static_cast<GameEvent&>(e).eventData()->data();
        });
        // The handler reads the member on each request, so a test can change the reply between
        // logins but must set it before login().
        http.post("/login", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(firstReply, "application/json");
        });
        http.post("/consent", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(consentReply, "application/json");
        });
        http.start();
        // The parameters are built after the server has started, because they contain its URLs.
        Value boot = Value::object();
        boot.set("login_url", http.url("/login"));
        boot.set("login_url_afterConsent", http.url("/consent"));
        // The country is given in lower case on purpose; the form is expected to carry IN.
        boot.set("deviceCountry", "in");
        params->init(nsModelSetterKey(), boot);
    }

    void login() {
        dispatch(std::make_shared<UserLoginEvent>(UserLoginEvent::DO_GUEST_LOGIN));
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on
        // with its own checks.
        ASSERT_TRUE(testsupport::LoopbackHttpServer::drain(HttpLoads::httpClient()));
    }
    std::string field(std::size_t request, const std::string& name) {
        auto all = http.requests();
        // The index counts from 0 in order of arrival, and at() throws if no such request was
        // made. A missing field gives "<absent>", which keeps it apart from an empty one.
        auto it = all.at(request).params.find(name);
        return it == all.at(request).params.end() ? "<absent>" : it->second;
    }

    testsupport::LoopbackHttpServer http;
    std::string firstReply;
    std::string consentReply;
    int completions = 0;
    Value consentRequest;
};

TEST_F(UserLoginCommandTest, AReplyWithIdAndSignatureCompletesAndStoresThemEverywhere) {
    firstReply = R"({"show_consent": 0, "user_id": "77", "user_sig": "sig77"})";
    login();
    // The id and signature must then agree wherever they are kept: in the player, in the
    // parameters and in rootParams.
    EXPECT_EQ(completions, 1);
    auto player = injector().getInstance<GamePlayer>();
    EXPECT_EQ(player->id(), "77");
    EXPECT_EQ(player->userSignature(), "sig77");
    EXPECT_TRUE(player->isGuest());
    EXPECT_EQ(params->getString("user_sig").toString(), "sig77");
    EXPECT_EQ(injector().getInstance<Value>("rootParams")->get("user_id").toString(), "77");

    EXPECT_EQ(field(0, "device_id"), "android-hash");
    EXPECT_EQ(field(0, "type"), "guest");
    EXPECT_EQ(field(0, "lang"), "EN");
    EXPECT_EQ(field(0, "device"), "android");
    EXPECT_EQ(field(0, "device_country"), "IN");
    EXPECT_NE(field(0, "time_zone_offset"), "<absent>");
}

TEST_F(UserLoginCommandTest, ConsentIsAskedWithTheReplyAndTheSecondPostCarriesItBack) {
    // The flag is a string here and a number in the plain login, and both forms are understood.
    // The extra fields are there to show what is carried into the second post.
    firstReply = R"({"show_consent": "1", "user_id": "5", "device": "other", "token": 9})";
    consentReply = R"({"user_id": "5", "user_sig": "s5"})";
    login();
    EXPECT_EQ(completions, 0) << "a user id in the consent request is not used";
    ASSERT_TRUE(consentRequest.get("callback").isFunction());
    // The test plays the part of the consent screen: it calls the callback from the event with the
    // user data that came along, and this triggers the second post.
    consentRequest.get("callback").callback()->call({consentRequest.get("usrData")});
    ASSERT_TRUE(testsupport::LoopbackHttpServer::drain(HttpLoads::httpClient()));
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(http.requests().size(), 2u);
    EXPECT_EQ(http.requests()[1].path, "/consent");
    EXPECT_EQ(field(1, "show_consent"), "1");
    EXPECT_EQ(field(1, "user_id"), "5");
    // The number 9 from the reply arrives as text in the form.
    EXPECT_EQ(field(1, "token"), "9");
    EXPECT_EQ(field(1, "device"), "other") << "a reply field replaces the form field of its name";
    // The reply has no type field, so the value from the first form is kept.
    EXPECT_EQ(field(1, "type"), "guest");
}

TEST_F(UserLoginCommandTest, RepliesThatCannotOpenASessionFail) {
    // The replies lack the signature, have an empty id, lack the id, and are not JSON. An empty id
    // is as useless as a missing one.
    for (const char* reply :
         {R"({"user_id": "5"})", R"({"user_id": "", "user_sig": "s"})", R"({"user_sig": "s"})", "not json"}) {
        // The errors are cleared in each round, so the count of one belongs to this reply alone.
        errors.clear();
        firstReply = reply;
        login();
        EXPECT_EQ(completions, 0) << reply;
        ASSERT_EQ(errors.size(), 1u) << "the failure offers the reload: " << reply;
    }
    EXPECT_NE(Log::logTraces().find("Failed to do login - "), std::string::npos);
}

TEST_F(UserLoginCommandTest, AGuestLoginAfterAFailedSocialSignInIsAGuestAndAMissingCountryIsNULL) {
    // The stored type stays "fb" for the next start; the login made is the guest's.
    store->data().set("pastloginSessionType", "fb");
    Value boot = Value::object();
    // This overrides the "in" from SetUp; a null country is posted as the word NULL and not left
    // out.
    boot.set("deviceCountry", Value(nullptr));
    params->setParams(nsModelSetterKey(), boot, true);
    firstReply = R"({"user_id": "8", "user_sig": "s8"})";
    login();
    EXPECT_EQ(completions, 1);
    // The player is a guest because of the login that was made, not because of the stored type.
    EXPECT_TRUE(injector().getInstance<GamePlayer>()->isGuest());
    EXPECT_EQ(field(0, "device_country"), "NULL");
}

TEST_F(UserLoginCommandTest, TheLogLeavesOutTheSignatureAndMasksTheDeviceHash) {
    firstReply = R"({"user_id": "9", "user_sig": "very-secret-signature"})";
    login();
    std::string all = Log::logTraces();
    // Both the trace and the lines collected by the fixture are searched, so a value written to
    // just one of them is found too.
    for (const auto& line : lines)
        all += line + "\n";
    // These two lines must be present, or the checks for absent text below would pass on an empty
    // log.
    EXPECT_NE(all.find("Login Call Params:"), std::string::npos);
    EXPECT_NE(all.find("Login Success"), std::string::npos);
    EXPECT_EQ(all.find("very-secret-signature"), std::string::npos);
    // The form does post android-hash as device_id, so its absence here shows that the logged copy
    // differs from what was sent.
    EXPECT_EQ(all.find("device_id=android-hash"), std::string::npos);
}

}  // namespace
}  // namespace core::testing
