// The client's remote calls and login against the loopback back end, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backend/Backend.h"
#include "bingo/platform/commands/PlatformUserGuestLoginCommand.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/GamePlayer.h"
#include "core/services/amf/AMFBatchCallerFixture.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/net/remoting/HttpRemotingTransport.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/storage/FileIO.h"
#include "support/LoopbackHttpServer.h"

namespace core::testing {
namespace {

using platform::Value;
using platform::net::NetConnection;
using platform::net::RemotingTransport;
using Bytes = std::vector<std::uint8_t>;

// Forwards to the real HTTP transport and keeps every body sent.
class RecordingTransport : public RemotingTransport {
public:
    explicit RecordingTransport(std::shared_ptr<RemotingTransport> inner) : inner_(std::move(inner)) {}
    RequestId post(const std::string& url, Bytes body, Handler handler) override {
        // The body is copied before the next line moves it on; the other way round an empty one
        // would be recorded.
        sent.push_back(body);
        return inner_->post(url, std::move(body), std::move(handler));
    }
    void cancel(RequestId id) override { inner_->cancel(id); }
    std::vector<Bytes> sent;

private:
    std::shared_ptr<RemotingTransport> inner_;
};

bool contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Encodes a short string as AMF3 does: the marker 0x06, then the length shifted left with the low
// bit set for an inline string, then the characters. "User.get" has 8, so its length byte is 0x11.
// A single length byte is enough up to 63 characters.
Bytes amf3String(const std::string& s) {
    Bytes out(s.size() + 2);
    out[0] = 0x06;
    out[1] = static_cast<std::uint8_t>((s.size() << 1) | 1);
    std::copy(s.begin(), s.end(), out.begin() + 2);
    return out;
}

class LoopbackClientTest : public AMFBatchCallerFixture {
protected:
    // The back end starts first because the tests take their addresses from it, and the recording
    // transport is installed before the base fixture sets up. GamePlayer and the rootParams object
    // are mapped because the login writes its result to them.
    void SetUp() override {
        backend::BackendOptions options;
        options.db = ":memory:";
        options.dataDir = (std::filesystem::path(BINGO_BINARY_DIR) / "loopback-client-test").string();
        server = std::make_unique<backend::Backend>(options);
        ASSERT_TRUE(server->start());
        NetConnection::setDefaultTransport(recorder);
        AMFBatchCallerFixture::SetUp();
        injector().mapSingleton<GamePlayer>();
        injector().mapValue(std::make_shared<Value>(Value::object()), "rootParams");
        timer->startTimer();
        host.advance(40);
    }
    // The base fixture is taken down while the server still exists, since `server` is a member and
    // is destroyed later.
    void TearDown() override {
        AMFBatchCallerFixture::TearDown();
        NetConnection::setDefaultTransport(nullptr);
    }

    // Lets virtual time pass in game ticks, answering every HTTP request after each.
    void run(std::int64_t ms) {
        // Time is virtual but the HTTP requests are real, so each tick ends by waiting for the
        // answers; otherwise the clock could run ahead of them. Time passes in whole ticks of 40
        // ms, so run(200) is five ticks and run(100) would be three, 120 ms.
        for (std::int64_t t = 0; t < ms; t += 40) {
            host.advance(40);
            ASSERT_TRUE(testsupport::LoopbackHttpServer::drain(HttpLoads::httpClient()));
        }
    }
    void bootParams(const Value& extra = Value::object()) {
        Value boot = Value::object();
        boot.set("login_url", server->url("/login"));
        boot.set("login_url_afterConsent", server->url("/login/consent"));
        // Copied last, so an extra value replaces a default of the same name.
        for (const auto& key : extra.keys())
            boot.set(key, extra.get(key));
        params->init(nsModelSetterKey(), boot);
    }

    std::unique_ptr<backend::Backend> server;
    // Wraps a transport on the same HTTP client that `run` drains. With another client, `run`
    // would not wait for these requests.
    std::shared_ptr<RecordingTransport> recorder = std::make_shared<RecordingTransport>(
        std::make_shared<platform::net::HttpRemotingTransport>(HttpLoads::httpClient()));
};

// Five calls are asked at once. The first four share a request, the fifth waits for the next one,
// and a failing call in the middle must not disturb its neighbours.
TEST_F(LoopbackClientTest, BatchesOfFourThenOneAnsweredCallByCall) {
    auto player = server->players().login("guest:abc", "abc", "2026-12-26 10:00:00");
    std::string id = std::to_string(player->id);
    Value login = Value::object();
    login.set("user_id", id);
    login.set("user_sig", server->signer().sign(id));
    bootParams(login);
    caller->initialize(server->url("/gateway"));
    // Two idle seconds first, so the caller is ready to send on the very next tick after the calls
    // are asked.
    run(2000);

    std::vector<std::string> outcomes;
    // Labels each outcome by what came back: null, an answer with a user_info, or another entry.
    // The list therefore checks the kind of answer as well as the order.
    auto record = [&outcomes](const std::string& what) {
        return platform::Callback([&outcomes, what](const Value& v) {
            outcomes.push_back(what + (v.isNull() ? ":null" : v.has("user_info") ? ":player" : ":entry"));
        });
    };
    ask("User.get", Value(), record("ok1"), record("fail1"));
    // A call the back end does not offer.
    ask("Progress.noSuchCall", Value::object(), record("ok2"), record("fail2"));
    ask("User.get", Value(), record("ok3"), record("fail3"));
    ask("User.get", Value(), record("ok4"), record("fail4"));
    ask("User.get", Value(), record("ok5"), record("fail5"));
    run(40);
    ASSERT_EQ(recorder->sent.size(), 1u);
    // The second call fails in its own place, and the third and fourth are still answered in
    // order. The fifth is not there yet.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok1:player", "fail2:entry", "ok3:player", "ok4:player"}));
    EXPECT_EQ(errors.size(), 1u) << "the failed entry raises the error event";

    // On the wire: ["User.get"] and ["Progress.noSuchCall", <empty associative array>].
    Bytes userGet{0x09, 0x03, 0x01};
    auto name = amf3String("User.get");
    userGet.insert(userGet.end(), name.begin(), name.end());
    // 0x09 marks an array. The next byte is the element count shifted left with the low bit set,
    // so 0x03 is one element and 0x05 is two, and 0x01 closes the empty associative part. The
    // three bytes appended below are an array with neither kind of entry.
    Bytes rwdBonus{0x09, 0x05, 0x01};
    name = amf3String("Progress.noSuchCall");
    rwdBonus.insert(rwdBonus.end(), name.begin(), name.end());
    rwdBonus.insert(rwdBonus.end(), {0x09, 0x01, 0x01});
    EXPECT_TRUE(contains(recorder->sent[0], userGet));
    EXPECT_TRUE(contains(recorder->sent[0], rwdBonus));

    // The first batch left on the tick after the calls. 1960 ms later there is still one request,
    // and the next 40 ms complete the two seconds, when the second leaves.
    run(1960);
    EXPECT_EQ(recorder->sent.size(), 1u);
    run(40);
    ASSERT_EQ(recorder->sent.size(), 2u);
    EXPECT_EQ(outcomes.back(), "ok5:player");
}

// The id is well formed but the signature does not belong to it, so the call must end in its fail
// callback, with an error event and no success.
TEST_F(LoopbackClientTest, ABadSignatureIsRefusedWhole) {
    Value login = Value::object();
    login.set("user_id", "1");
    login.set("user_sig", "forged");
    bootParams(login);
    caller->initialize(server->url("/gateway"));
    std::vector<std::string> outcomes;
    ask("User.get", Value(), platform::Callback([&] { outcomes.push_back("ok"); }),
        platform::Callback([&] { outcomes.push_back("fail"); }));
    // Two seconds of possible delay plus one tick to send and answer.
    run(2040);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    ASSERT_FALSE(errors.empty());
}

TEST_F(LoopbackClientTest, GuestLoginWithConsentCompletesAndItsSessionWorks) {
    bootParams();
    context->commandMap()->mapEvent(UserLoginEvent::DO_GUEST_LOGIN,
                                    platform::mvc::ClassRef::of<bingo::PlatformUserGuestLoginCommand>());
    int consents = 0, completions = 0;
    // Plays the part of a user who agrees: it hands the request's own usrData back to its
    // callback, and the login goes on from there.
    context->eventDispatcher()->addEventListener(GameEvent::SHOW_GDPR, [&](platform::events::Event& e) {
        ++consents;
        Value request = static_cast<GameEvent&>(e).eventData()->data();
        request.get("callback").callback()->call({request.get("usrData")});
    });
    context->eventDispatcher()->addEventListener(UserLoginEvent::LOGIN_COMPLETE,
                                                 [&](platform::events::Event&) { ++completions; });
    // Removes any hash file from an earlier run, so the one read below was written by this login.
    platform::storage::FileIO::remove(bingo::PlatformUserGuestLoginCommand::deviceHashFile());

    dispatch(std::make_shared<UserLoginEvent>(UserLoginEvent::DO_GUEST_LOGIN));
    run(200);
    EXPECT_EQ(consents, 1);
    ASSERT_EQ(completions, 1);

    const std::string installId = store->data().get(bingo::PlatformUserGuestLoginCommand::KEY_INSTALL_ID).toString();
    EXPECT_EQ(installId.size(), 32u) << "off a device the install has its own id";
    // The hash is rebuilt from its parts, the prefix, the simulator's name and the saved install
    // id, and must then be found both in the saved data and in the file.
    std::string hash = platform::crypto::Md5::hex(bingo::PlatformUserGuestLoginCommand::deviceHashPrefix +
                                                  "olvekSimulator" + installId);
    EXPECT_EQ(store->data().get("bingoMirloDeviceHash").toString(), hash);
    EXPECT_EQ(platform::storage::FileIO::read(bingo::PlatformUserGuestLoginCommand::deviceHashFile()).value_or(""),
              hash);
    auto stored = server->players().findByLoginKey("guest:" + hash);
    ASSERT_TRUE(stored) << "the back end knows the guest by the device hash";
    std::string id = std::to_string(stored->id);
    // The session must reach three places, the player model, the parameters and the rootParams
    // object. The signature is checked with the server's own signer instead of against a fixed
    // text.
    auto player = injector().getInstance<GamePlayer>();
    EXPECT_EQ(player->id(), id);
    EXPECT_TRUE(server->signer().verify(id, player->userSignature()));
    EXPECT_TRUE(player->isGuest());
    EXPECT_EQ(params->getString("user_id").toString(), id);
    EXPECT_EQ(params->getString("user_sig").toString(), player->userSignature());
    EXPECT_EQ(injector().getInstance<Value>("rootParams")->get("user_id").toString(), id);
    EXPECT_EQ(Log::logTraces().find(player->userSignature()), std::string::npos)
        << "the signature stays out of the log";
    EXPECT_EQ(Log::logTraces().find(hash), std::string::npos) << "so does the device hash";

    // A second login of the same device asks nothing and names the same player.
    dispatch(std::make_shared<UserLoginEvent>(UserLoginEvent::DO_GUEST_LOGIN));
    run(200);
    // The consent count stays at 1 while the completions rise to 2, so the second login went
    // through without asking again.
    EXPECT_EQ(consents, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(player->id(), id);

    // The stored session opens the remote calls.
    caller->initialize(server->url("/gateway"));
    std::string name;
    ask("User.get", Value(),
        platform::Callback([&](const Value& v) { name = v.get("user_info").get("name").toString(); }));
    // The name contains the id given at login, which shows that the server answered for this very
    // guest.
    run(2040);
    EXPECT_EQ(name, "Guest " + id);
}

}  // namespace
}  // namespace core::testing
