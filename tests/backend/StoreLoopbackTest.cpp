// Buying against the loopback back end on the virtual clock: packs for chips and coins through
// "StoreData.buy", cash packs through the billing stand-in over real sockets and "Gstore.get";
// refusals, forgeries and replays credit nothing, and a purchase cut off before its consume is
// delivered exactly once on the next start.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/Backend.h"
#include "bingo/device/events/BingoAIREvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/platform/services/BillingServiceAndroid.h"
#include "bingo/support/StoreTestContext.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "core/utils/HttpLoads.h"
#include "platform/device/DesktopBillingExtension.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/Json.h"
#include "support/GatewayTransport.h"
#include "support/TempFolder.h"

namespace {

using platform::Value;
using Purchase = platform::device::BillingExtension::Purchase;

// The stand-in's client with a hook that may change what the inventory lists, as a tampered
// device would.
class TamperedBilling : public platform::device::DesktopBillingExtension {
public:
    using DesktopBillingExtension::DesktopBillingExtension;
    // Puts a wrapper around the game's inventory handler. The original is copied first, as the
    // wrapper takes its place in handlers. The hook is looked up at each listing, so a test may
    // set or replace it long after the handlers were given.
    void setHandlers(Handlers handlers) override {
        auto loaded = handlers.inventoryLoaded;
        handlers.inventoryLoaded = [this, loaded](const std::vector<Purchase>& owned) {
            if (loaded) loaded(tamper ? tamper(owned) : owned);
        };
        DesktopBillingExtension::setHandlers(std::move(handlers));
    }
    void consume(const std::string& sku) override {
        // A consume that is dropped here never reaches the store, so the purchase stays owned and
        // is listed again on the next start.
        if (!dropConsume) DesktopBillingExtension::consume(sku);
    }

    std::function<std::vector<Purchase>(const std::vector<Purchase>&)> tamper;
    // The game stops before it consumes.
    bool dropConsume = false;
};

// Holds one server and a game that can be stopped and started again against it with killGame() and
// startGame(). The server's records and the saved-data folder outlive such a restart, while the
// caller, the billing service and the billing client are made anew.
class StoreLoopbackTest : public storetest::StoreTestContext, protected core::nsVOSetter::Open {
protected:
    void SetUp() override {
        StoreTestContext::SetUp();
        // The storage folder is a setting of the whole process, so the old one is remembered here
        // and put back in TearDown.
        savedFolder = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(storage.path());
        backend::BackendOptions options;
        options.db = ":memory:";
        options.dataDir = storage.path().string();
        options.secret = "store-loopback";
        server = std::make_unique<backend::Backend>(options);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        // Remoting calls go through this object to the server's gateway, so a test can hold them
        // back. Billing requests use the HTTP client and the server's URL instead.
        transport = std::make_shared<bingotest::GatewayTransport>(server->gateway(), host);
        platform::net::NetConnection::setDefaultTransport(transport);
        injector().mapValue(std::make_shared<core::LocalSavedData>());
        injector().getInstance<core::LocalSavedData>()->initialize("radudarove");
        context->commandMap()->mapEvent(core::AMFServerCallEvent::MAKE,
                                        platform::mvc::ClassRef::of<core::AMFServerCallMakeCommand>());
        makeScreen();
        startCaller();
        auto stored = server->players().login("guest:device", "device", "2026-12-28 10:00:00");
        ASSERT_TRUE(stored);
        id = stored->id;
        Value boot = Value::object();
        boot.set("user_id", std::to_string(id));
        boot.set("user_sig", server->signer().sign(std::to_string(id)));
        boot.set("billing_url", server->url("/billing"));
        injector().getInstance<core::AppParams>()->init(nsModelSetterKey(), boot);
        // The application root relays the billing result to the game.
        context->eventDispatcher()->addEventListener(
            bingo::BingoAIREvent::PURCHASE_CALLBACK, [this](platform::events::Event& e) {
                // The billing result arrives as loosely keyed data and leaves as a typed event,
                // with the pack taken out as the native object it was put in as.
                const Value data = static_cast<core::GameEvent&>(e).eventData()->data();
                dispatch(std::make_shared<bingo::BingoGameEvent>(
                    bingo::BingoGameEvent::PURCHASE_CALLBACK,
                    std::make_shared<bingo::PurchaseCallbackEventVO>(
                        data.get("status").toInt(), data.get("rwd").toString(),
                        data.get("pack").native<bingo::PopupVOStorePack>(), data.get("orderId").toString())));
            });
        startGame();
    }
    void TearDown() override {
        // Billing and the caller are cleaned up while the server and context still exist. The
        // extension and the default transport are static and would otherwise reach into the next
        // test. The server stops last.
        if (billing) billing->cleanUp();
        bingo::BillingServiceAndroid::extension = nullptr;
        if (caller) caller->cleanUp();
        platform::net::NetConnection::setDefaultTransport(nullptr);
        platform::storage::SharedObject::setStorageFolder(savedFolder);
        StoreTestContext::TearDown();
        if (server) server->stop();
    }

    void startCaller() {
        // Mapping the class again makes the injector build a new caller, so nothing queued before
        // a restart is carried over.
        injector().unmap<core::AMFBatchCaller>();
        injector().mapSingleton<core::AMFBatchCaller>();
        caller = injector().getInstance<core::AMFBatchCaller>();
        caller->initialize("http://127.0.0.1/gateway");
    }
    // A start of the game: the player as "User.get" answers, and billing started as start-up ends.
    void startGame() {
        Value request = Value::array();
        request.push(Value("User.get"));
        Value requests = Value::array();
        requests.push(request);
        Value meta = Value::object();
        meta.set("user_id", std::to_string(id));
        meta.set("user_sig", server->signer().sign(std::to_string(id)));
        Value envelope = Value::object();
        envelope.set("meta", meta);
        envelope.set("requests", requests);
        // Drops the answers kept for this player, as a login does, so that the batch below is
        // carried out anew at each start and shows the current balances.
        server->gateway().sessionStarted(std::to_string(id));
        signIn(server->gateway().process(envelope).get("response").at(0));
        // Each start makes a new billing client. The tamper hook is handed on to it, so a tampered
        // device stays tampered after a restart. dropConsume is not handed on, so the new client
        // consumes normally again.
        auto keep = tampered ? tampered->tamper : nullptr;
        tampered = std::make_shared<TamperedBilling>(core::HttpLoads::httpClient(), server->url("/billing"));
        tampered->tamper = keep;
        // The extension is set before the service is created and initialised, so the service
        // starts with this client and not the one from the last start.
        bingo::BillingServiceAndroid::extension = tampered;
        injector().unmap<bingo::BillingServiceAndroid>();
        injector().mapSingleton<bingo::BillingServiceAndroid>();
        billing = injector().getInstance<bingo::BillingServiceAndroid>();
        billing->initService();
        dispatch(std::make_shared<bingo::PreloaderEvent>(bingo::PreloaderEvent::COMPLETE));
        // Waits until the opening inventory has been fetched and any purchase found in it is no
        // longer being verified, so a test can look at the outcome of the start at once.
        pump([this] { return !billing->verifying() && core::HttpLoads::httpClient().pending() == 0; });
    }
    // The game stops at once: nothing it still waits for is answered.
    void killGame() {
        // Holding comes first, so that nothing sent or answered during the clean-up below can
        // still reach the game.
        transport->hold = true;
        billing->cleanUp();
        billing = nullptr;
        caller->cleanUp();
        // Goes through a copy of the list, because cleaning up a popup may take it out of the
        // controller's own.
        for (const auto& popup : std::vector<std::shared_ptr<core::Popup>>(controller->activePopups()))
            popup->cleanUp();
        // The new transport does not hold. Calls held by the old one stay there and are not passed
        // on.
        transport = std::make_shared<bingotest::GatewayTransport>(server->gateway(), host);
        platform::net::NetConnection::setDefaultTransport(transport);
        startCaller();
    }
    bool pump(const std::function<bool()>& done, int steps = 3000) {
        // By default up to 3000 steps of 40 ms, thus 120 seconds of virtual time, with at least
        // 0.3 ms of real sleep in each for the sockets.
        for (int i = 0; i < steps && !done(); ++i) {
            host.advance(40);
            core::HttpLoads::httpClient().poll();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // One more step lets work started by the last event finish. The condition is then asked
        // again, so it must still hold and not just have held for a moment.
        host.advance(40);
        return done();
    }
    // Reads the pack from the store data the player was signed in with, so prices and amounts are
    // the server's.
    std::shared_ptr<bingo::PopupVOStorePack> pack(const std::string& tab, std::size_t index) const {
        return std::make_shared<bingo::PopupVOStorePack>(player->getData("store_data").get(tab).at(index));
    }
    void buy(const std::shared_ptr<bingo::PopupVOStorePack>& p) {
        dispatch(std::make_shared<bingo::PurchaseEvent>(bingo::PurchaseEvent::PURCHASE,
                                                        std::make_shared<bingo::PurchaseEventVO>(p)));
    }
    // Answers the sheet or the notice that is open with its button.
    bool answer(int button) {
        // Answers one popup per call, so a purchase with a sheet and a notice needs two. The title
        // is recorded before the callback runs, since that may open the next popup, and the
        // answered one is cleaned up so that the next call does not find it again.
        if (!pump([this] { return genericShown() != nullptr; })) return false;
        auto vo = genericShown();
        const std::string title = vo->title.value_or("");
        titles.push_back(title);
        vo->callback.call({Value(button)});
        shown<bingo::PopupGeneric>()->cleanUp();
        host.advance(300);
        return true;
    }
    void expectAgree() {
        // Compares the balances the game shows with the stored ones, which catches a credit made
        // on one side only.
        auto stored = server->players().find(id);
        EXPECT_EQ(player->chips(), stored->chips);
        EXPECT_EQ(player->coins(), stored->coins);
        EXPECT_EQ(player->boosters(), stored->boosters);
        EXPECT_EQ(player->keys(), stored->keys);
    }
    std::size_t owned() {
        // Asks the billing service directly and not through the game's client, so neither the
        // tamper hook nor a dropped consume can colour the count.
        const Value body =
            *platform::Json::parse(server->billing()
                                       .handle("inventory", {{"user_id", std::to_string(id)},
                                                             {"user_sig", server->signer().sign(std::to_string(id))}})
                                       .body);
        return body.get("purchases").length();
    }

    testsupport::TempFolder storage;
    std::filesystem::path savedFolder;
    std::unique_ptr<backend::Backend> server;
    std::shared_ptr<bingotest::GatewayTransport> transport;
    std::shared_ptr<core::AMFBatchCaller> caller;
    std::shared_ptr<bingo::BillingServiceAndroid> billing;
    std::shared_ptr<TamperedBilling> tampered;
    std::vector<std::string> titles;
    std::int64_t id = 0;
};

TEST_F(StoreLoopbackTest, PacksForChipsCoinsAndCashLeaveServerAndHudAgreeing) {
    // 50 coins for 2000 chips, then 5 boosters for 25 coins.
    buy(pack("Coins", 0));
    ASSERT_TRUE(answer(1));
    EXPECT_EQ(titles.back(), "THANK YOU!");
    expectAgree();
    // The player starts with 20 coins and 2000 chips, so this purchase leaves 70 coins and no
    // chips.
    EXPECT_EQ(player->coins(), 70);
    buy(pack("Boosters", 0));
    ASSERT_TRUE(answer(1));
    expectAgree();
    // Five boosters at the start and five bought; the 25 coins they cost bring the coins from 70
    // to 45, which expectAgree() has compared with the server.
    EXPECT_EQ(player->boosters(), 10);

    // 5000 chips for $1.99: the sheet, the server's credit, the reward, the consume.
    buy(pack("Chips", 0));
    EXPECT_EQ(overlay, 1);
    ASSERT_TRUE(answer(1));
    EXPECT_EQ(titles.back(), "CONFIRM PURCHASE");
    ASSERT_TRUE(answer(1));
    EXPECT_EQ(titles.back(), "THANK YOU!");
    // The overlay went up with the purchase and must come down again once it is finished; a count
    // left at 1 would keep the game covered.
    ASSERT_TRUE(pump([this] { return overlay == 0; }));
    expectAgree();
    // The first purchase used up all 2000 chips, so what is left is exactly the pack's 5000.
    EXPECT_EQ(player->chips(), 5000);
    EXPECT_EQ(owned(), 0u) << "consumed at the store";
    EXPECT_EQ(billing->localizedPrice("2").value_or(""), "$4.99");
}

TEST_F(StoreLoopbackTest, BillingKeyStaysInTheDataFolderAndIsNeverServed) {
    // Proves that the key has been written, so that the 404 below cannot be put down to a file
    // that does not exist.
    EXPECT_TRUE(std::filesystem::exists(storage.path() / ".billing" / "billing_key.pem"));
    httplib::Client client("127.0.0.1", server->httpPort());
    auto res = client.Get("/files/.billing/billing_key.pem");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    auto boot = client.Get("/bootup");
    ASSERT_TRUE(boot);
    const Value params = platform::Json::parseOr(boot->body, Value::object());
    EXPECT_EQ(params.get("billing_url").toString(), server->url("/billing"));
    // Such an RSA key takes 294 bytes in DER, and base64 turns each 3 bytes into 4 characters: 98
    // * 4 = 392.
    EXPECT_EQ(params.get("billing_public_key").toString().size(), 392u) << "a 2048-bit key in its X.509 form";
}

TEST_F(StoreLoopbackTest, ChipsPackTheServerRefusesGivesBackWhatWasTaken) {
    auto stored = server->players().find(id);
    // Empties the balance on the server only, so the purchase passes the game's own check and is
    // refused by the server.
    stored->chips = 0;
    ASSERT_TRUE(server->players().saveProgress(*stored));
    // The client still believes it holds 2000 chips.
    buy(pack("Coins", 0));
    ASSERT_TRUE(pump([this] { return player->chips() == 2000 && calls.size() == 1; }));
    // Gives a late credit three more virtual seconds to show itself before the coins are compared.
    host.advance(3000);
    EXPECT_EQ(player->coins(), 20);
    EXPECT_EQ(server->players().find(id)->coins, 20);
}

struct Spoiled {
    const char* name;
    // Changes the owned purchases the device lists; none for a cancelled payment.
    std::function<std::vector<Purchase>(const std::vector<Purchase>&, backend::Backend&)> tamper;
    // Chooses the button on the payment sheet: true confirms with 1, false cancels with 2.
    bool pay;
    const char* told;
};

class SpoiledCashPurchase : public StoreLoopbackTest, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(SpoiledCashPurchase, CreditsNothingAndTellsThePlayer) {
    const auto& c = GetParam();
    // Without a tamper function the hook stays unset and the device lists its purchases unchanged.
    // The parameter may be held by reference, as it outlives the test.
    if (c.tamper)
        tampered->tamper = [this, &c](const std::vector<Purchase>& owned) { return c.tamper(owned, *server); };
    const int coins = player->coins();
    buy(pack("Coins", 1));
    ASSERT_TRUE(answer(c.pay ? 1 : 2));
    // The first answer was for the payment sheet; this one closes the notice that tells the player
    // how it ended.
    ASSERT_TRUE(answer(1));
    EXPECT_EQ(titles.back(), c.told);
    ASSERT_TRUE(pump([this] { return overlay == 0 && !billing->verifying(); }));
    EXPECT_EQ(player->coins(), coins);
    expectAgree();
}

// Another player's genuine order, in place of the player's own.
std::vector<Purchase> othersOrder(const std::vector<Purchase>& owned, backend::Backend& server) {
    auto other = server.players().login("guest:other", "other", "2026-12-28 10:00:00");
    const std::string otherId = std::to_string(other->id);
    // One form serves both requests below: the purchase uses the sku, and the inventory is asked
    // for the same user with the same signature.
    backend::FormFields form = {{"user_id", otherId}, {"user_sig", server.signer().sign(otherId)}, {"sku", "andp_8"}};
    server.billing().handle("purchase", form);
    const Value list = *platform::Json::parse(server.billing().handle("inventory", form).body);
    std::vector<Purchase> swapped;
    for (const auto& p : owned) {
        const Value theirs = list.get("purchases").at(0);
        // The receipt and signature are the other player's and fit each other, while sku and order
        // id stay this player's. The signature alone therefore gives nothing away, and the server
        // has to notice whose order it is.
        swapped.push_back({p.sku, p.orderId, theirs.get("receipt").toString(), theirs.get("signature").toString()});
    }
    return swapped;
}

std::vector<Purchase> forged(const std::vector<Purchase>& owned, backend::Backend&) {
    // Changes the product named in the receipt and leaves the signature as it was, so the two no
    // longer fit. Each receipt must contain "andp_8": replace() throws when find() comes back with
    // npos.
    std::vector<Purchase> changed = owned;
    for (auto& p : changed)
        p.receipt.replace(p.receipt.find("andp_8"), 6, "andp_6");
    return changed;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpoiledCashPurchase,
                         ::testing::Values(Spoiled{"CancelledPayment", nullptr, false, "PURCHASE NOT COMPLETED"},
                                           Spoiled{"RefusedVerification", othersOrder, true, "PURCHASE NOT COMPLETED"},
                                           Spoiled{"ForgedReceipt", forged, true, "PURCHASE NOT COMPLETED"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreLoopbackTest, ReplayedReceiptIsNotCreditedAgain) {
    std::vector<Purchase> spent;
    tampered->tamper = [&spent](const std::vector<Purchase>& owned) {
        // Keeps the last listing that held something. The empty listing after the consume must not
        // overwrite it, or there would be nothing to replay.
        if (!owned.empty()) spent = owned;
        return owned;
    };
    buy(pack("Coins", 1));
    ASSERT_TRUE(answer(1));
    ASSERT_TRUE(answer(1));
    ASSERT_TRUE(pump([this] { return overlay == 0 && !billing->verifying(); }));
    // The 20 coins at the start and the pack's 120.
    ASSERT_EQ(player->coins(), 140);
    ASSERT_EQ(spent.size(), 1u);
    // From here on the device lists the spent purchase whatever the store says. startGame() hands
    // the hook to the new client, so the receipt turns up again at the next start.
    tampered->tamper = [spent](const std::vector<Purchase>&) { return spent; };
    killGame();
    startGame();
    ASSERT_TRUE(answer(1));
    EXPECT_EQ(titles.back(), "PURCHASE NOT COMPLETED");
    EXPECT_EQ(player->coins(), 140);
    expectAgree();
}

TEST_F(StoreLoopbackTest, PurchaseCutOffBeforeItsConsumeIsDeliveredOnceOnTheNextStart) {
    // Both rounds run on the same player, so the second starts from the first one's result: 20
    // coins become 140, then 260. The first round is cut off before the server has credited, the
    // second after.
    for (bool creditedFirst : {false, true}) {
        const int coins = player->coins();
        tampered->dropConsume = creditedFirst;
        buy(pack("Coins", 1));
        ASSERT_TRUE(answer(1));
        // Paid at the store; the game stops before the server answers, or after it credited.
        if (!creditedFirst) transport->hold = true;
        // Waits for the moment to stop the game: the thank-you notice shows that the server has
        // credited, a held call shows that the game has asked and got no answer.
        ASSERT_TRUE(pump(
            [this, creditedFirst] { return creditedFirst ? genericShown() != nullptr : transport->heldCount() > 0; }));
        killGame();
        EXPECT_EQ(owned(), 1u) << "paid and not consumed";
        startGame();
        // Only an order not yet credited is thanked for at this start. One credited before the
        // stop is just consumed, so waiting for a notice there would fail.
        if (!creditedFirst) {
            ASSERT_TRUE(answer(1));
            EXPECT_EQ(titles.back(), "THANK YOU!");
        }
        ASSERT_TRUE(pump([this] { return owned() == 0 && !billing->verifying(); }));
        EXPECT_EQ(server->players().find(id)->coins, coins + 120) << "credited exactly once";
        expectAgree();
        // A further start must find nothing left to deliver: the coins stay as they are and no
        // notice opens.
        killGame();
        startGame();
        EXPECT_EQ(server->players().find(id)->coins, coins + 120);
        EXPECT_FALSE(genericShown());
    }
}

}  // namespace
