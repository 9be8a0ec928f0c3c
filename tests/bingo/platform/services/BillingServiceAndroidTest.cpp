/*
 * Drives the billing service from both ends: a fake device store whose callbacks the tests fire by
 * hand, and captured server calls that the tests answer when they choose. A purchase runs from the
 * store's inventory to a verification call, then to a consume request and a PURCHASE_CALLBACK
 * event, and the tests stop it between those stages to check what the service holds. The fixture
 * collects the reported statuses and order ids. Handlers must be registered with the fake before a
 * test fires them, which the set-up takes care of.
 */
#include "bingo/platform/services/BillingServiceAndroid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bingo/device/events/BingoAIREvent.h"
#include "bingo/device/services/ane/MobileDeviceService.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/support/StoreTestContext.h"
#include "platform/device/BillingExtension.h"
#include "platform/device/DeviceExtension.h"

namespace bingo {
namespace {

using platform::Value;
using Purchase = platform::device::BillingExtension::Purchase;

// A device store that answers when the test says so.
class FakeBilling : public platform::device::BillingExtension {
public:
    bool isSupported() const override { return true; }
    // Keeps the service's callbacks so that a test can play the store by calling them; nothing in
    // the fake calls them itself.
    void setHandlers(Handlers h) override { handlers = std::move(h); }
    void clearHandlers() override { handlers = {}; }
    bool isServiceRunning() const override { return running; }
    // Starting only flips the flag. Readiness is a separate signal, which the fixture gives
    // through handlers.serviceReady().
    void startBillingService(const std::string&) override { running = true; }
    void stopBillingService() override { running = false; }
    void loadInventory() override { ++inventoryLoads; }
    // Records the sku and reports no outcome: the payment stays open until the test fires
    // purchaseSucceeded or purchaseFailed.
    void purchase(const std::string& sku) override { bought.push_back(sku); }
    void consume(const std::string& sku) override { consumed.push_back(sku); }
    void getItemDetails(const std::vector<std::string>&) override {}

    Handlers handlers;
    bool running = false;
    int inventoryLoads = 0;
    std::vector<std::string> bought, consumed;
};

// The receipt is derived from the order, so order "B" gives "receipt-B", and a test can name the
// verification it wants to answer by the order alone.
Purchase owned(const std::string& sku, const std::string& order) {
    return {sku, order, "receipt-" + order, "sig"};
}

class BillingServiceTest : public storetest::StoreTestContext {
protected:
    void SetUp() override {
        StoreTestContext::SetUp();
        makeScreen();
        signIn(bingotest::userData(5, 1000));
        // The fake goes into the static extension before the service is created and initialised,
        // so the service finds it there and registers its handlers with it.
        fake = std::make_shared<FakeBilling>();
        BillingServiceAndroid::extension = fake;
        injector().mapSingleton<BillingServiceAndroid>();
        service = injector().getInstance<BillingServiceAndroid>();
        service->initService();
        context->eventDispatcher()->addEventListener(
            BingoAIREvent::PURCHASE_CALLBACK, [this](platform::events::Event& e) {
                // One event adds one entry to each list, so results[i] and orders[i] describe the
                // same purchase.
                const Value data = static_cast<core::GameEvent&>(e).eventData()->data();
                results.push_back(data.get("status").toInt());
                orders.push_back(data.get("orderId").toString());
            });
        dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
        // Calls a handler the service registered, so it has to come after initService() and the
        // preloader event.
        fake->handlers.serviceReady();
    }
    void TearDown() override {
        service->cleanUp();
        // The extension is static and outlives the fixture; it is cleared after the service's
        // cleanUp() so that the next test does not start with this fake.
        BillingServiceAndroid::extension = nullptr;
        StoreTestContext::TearDown();
    }
    // The verification asked for the order, answered with the reply.
    void verdict(const std::string& receipt, const Value& reply) {
        // calls and callParams share an index. The first call with the receipt is answered, so a
        // receipt reused within a test would get its answer on the older call.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i]->api() == BillingServiceAndroid::API_VERIFY &&
                callParams[i].get("receipt").toString() == receipt) {
                calls[i]->successCallback().call({reply});
                return;
            }
        }
        ADD_FAILURE() << "no verification of " << receipt;
    }
    static Value reply(int success, const std::string& status = "") {
        Value r = Value::object();
        r.set("success", success);
        // The rewards travel as JSON text inside the reply, not as a nested object.
        r.set("rwd", R"({"1":5000})");
        // With no status given the field is left out altogether, as in the plain success reply.
        if (!status.empty()) r.set("status", status);
        return r;
    }
    // Receipts in the order they were requested, so back() is the latest verification.
    std::vector<std::string> verified() const {
        std::vector<std::string> receipts;
        for (const Value& p : paramsOf(BillingServiceAndroid::API_VERIFY))
            receipts.push_back(p.get("receipt").toString());
        return receipts;
    }
    void request(const std::string& packId) {
        Value data = Value::object();
        // Only the pack id is sent; the service turns "12" into the store's sku "andp_12".
        data.set("item_id", packId);
        dispatch(std::make_shared<core::InAppPurchaseEvent>(core::InAppPurchaseEvent::PURCHASE,
                                                            std::make_shared<core::EventDataVO>(data)));
    }

    std::shared_ptr<FakeBilling> fake;
    std::shared_ptr<BillingServiceAndroid> service;
    std::vector<int> results;
    std::vector<std::string> orders;
};

TEST_F(BillingServiceTest, VerifiesOneAtATimeLastFirstEachOrderOnce) {
    // The list is A, B, B: the repeated B is dropped, leaving two purchases, and the last of them
    // is verified first.
    fake->handlers.inventoryLoaded({owned("andp_1", "A"), owned("andp_2", "B"), owned("andp_2", "B")});
    EXPECT_EQ(verified(), std::vector<std::string>{"receipt-B"});
    EXPECT_EQ(service->purchases().size(), 2u) << "duplicates removed";
    // A purchase succeeding meanwhile lists the inventory again; the slot stays B's.
    fake->handlers.inventoryLoaded({owned("andp_1", "A"), owned("andp_2", "B"), owned("andp_3", "C")});
    EXPECT_EQ(verified().size(), 1u);
    verdict("receipt-B", reply(1));
    EXPECT_EQ(orders, std::vector<std::string>{"B"}) << "the answer belongs to its own order";
    EXPECT_EQ(fake->consumed, std::vector<std::string>{"andp_2"});
    fake->handlers.consumed("andp_2");
    // B's consumption frees the slot; of the remaining A and C the last one, C, goes next.
    fake->handlers.inventoryLoaded({owned("andp_1", "A"), owned("andp_3", "C")});
    EXPECT_EQ(verified().back(), "receipt-C");
}

TEST_F(BillingServiceTest, ConsumesOnlyOnAFinalVerdict) {
    struct Case {
        const char* status;
        int success;
        bool consumed;
        std::vector<int> results;
    };
    // Reading the table: "refused" and "consumed" are final and reported as 0, "delivered" is
    // consumed without any report, and "retry" neither consumes nor reports, so the purchase stays
    // in the store.
    for (const Case& c : {Case{"", 1, true, {1}}, Case{"refused", 0, true, {0}}, Case{"consumed", 0, true, {0}},
                          Case{"delivered", 0, true, {}}, Case{"retry", 0, false, {}}}) {
        results.clear();
        fake->consumed.clear();
        // A separate order per case, such as "O-refused", gives each its own receipt; verdict()
        // would otherwise answer the call of an earlier case.
        const std::string order = std::string("O-") + c.status;
        fake->handlers.inventoryLoaded({owned("andp_9", order)});
        verdict("receipt-" + order, reply(c.success, c.status));
        EXPECT_EQ(!fake->consumed.empty(), c.consumed) << c.status;
        EXPECT_EQ(results, c.results) << c.status;
        // The store confirms only what it was asked to consume. After "retry" no confirmation
        // comes, yet the verification must have ended too.
        if (c.consumed) fake->handlers.consumed("andp_9");
        EXPECT_FALSE(service->verifying()) << c.status;
    }
}

TEST_F(BillingServiceTest, OverlayLiftsOnFailureAndTimeOutAndLateAnswersAreIgnored) {
    request("12");
    EXPECT_EQ(fake->bought, std::vector<std::string>{"andp_12"});
    EXPECT_EQ(overlay, 1);
    fake->handlers.purchaseFailed("andp_12", "User canceled");
    EXPECT_EQ(overlay, 0);
    host.advance(300);
    ASSERT_TRUE(genericShown());
    EXPECT_EQ(genericShown()->title.value_or(""), "PURCHASE NOT COMPLETED");
    // The first notice is answered and cleaned up so that the title checked further down belongs
    // to the second one.
    genericShown()->callback.call({Value(1)});
    shown<PopupGeneric>()->cleanUp();

    request("12");
    fake->handlers.purchaseSucceeded("andp_12");
    fake->handlers.inventoryLoaded({owned("andp_12", "T")});
    // Runs just past the time limit with the verification still unanswered.
    host.advance(static_cast<int>(BillingServiceAndroid::VERIFY_TIMEOUT_MS) + 200);
    EXPECT_EQ(overlay, 0) << "a verification that never answers lifts the overlay";
    EXPECT_FALSE(service->verifying());
    EXPECT_TRUE(fake->consumed.empty()) << "and keeps the purchase for the next delivery";
    ASSERT_TRUE(genericShown());
    EXPECT_EQ(genericShown()->title.value_or(""), "PURCHASE PENDING");
    // The captured call can still be answered after the time-out, which is how the late reply is
    // produced.
    verdict("receipt-T", reply(1));
    EXPECT_TRUE(results.empty()) << "the late answer is not taken";
}

TEST_F(BillingServiceTest, LeftOverPurchaseReportsItsOwnPack) {
    Value data = bingotest::userData(5, 1000);
    Value store = Value::object();
    Value chips = Value::array();
    // The pack's id "4" matches the sku "andp_4" used below, and its price of 19.99 is what
    // identifies it in the report.
    chips.push(
        *platform::Json::parse(R"({"id":"4","currency":1,"price":19.99,"count":55000,"rewards":"{\"1\":55000}"})"));
    store.set("Chips", chips);
    data.set("store_data", store);
    signIn(data);
    std::shared_ptr<PopupVOStorePack> reported;
    context->eventDispatcher()->addEventListener(
        BingoAIREvent::PURCHASE_CALLBACK, [&reported](platform::events::Event& e) {
            reported = static_cast<core::GameEvent&>(e).eventData()->data().get("pack").native<PopupVOStorePack>();
        });
    // No request() comes first, so the service has to find the pack from the sku alone.
    fake->handlers.inventoryLoaded({owned("andp_4", "L")});
    verdict("receipt-L", reply(1));
    ASSERT_TRUE(reported);
    EXPECT_DOUBLE_EQ(reported->price, 19.99);
    EXPECT_EQ(overlay, 0) << "a left-over holds no overlay";
}

// The background exit waits while the player pays in the store's app; every way a payment ends
// lets it count again, or a game minimised later would never exit in that run.
TEST_F(BillingServiceTest, EveryEndOfAPaymentEndsThePaymentFlow) {
    using platform::device::DeviceExtension;
    DeviceExtension::shared() = std::make_shared<DeviceExtension>(DeviceExtension::Details{},
                                                                  [](int, const std::string&, const std::string&) {});
    injector().mapSingleton<MobileDeviceService>();
    auto device = injector().getInstance<MobileDeviceService>();
    device->initService();
    // Plays a payment that reaches a verdict: success, inventory, answer, and the store's
    // confirmation where the verdict leads to consumption.
    auto verifiedAs = [this](const std::string& order, int success, const std::string& status, bool consumed) {
        fake->handlers.purchaseSucceeded("andp_12");
        fake->handlers.inventoryLoaded({owned("andp_12", order)});
        verdict("receipt-" + order, reply(success, status));
        if (consumed) fake->handlers.consumed("andp_12");
    };
    struct Case {
        const char* name;
        std::function<void(const std::string& order)> end;
    };
    const std::vector<Case> cases = {
        {"cancelled", [this](const std::string&) { fake->handlers.purchaseFailed("andp_12", "User canceled"); }},
        {"credited", [&](const std::string& order) { verifiedAs(order, 1, "", true); }},
        {"refused", [&](const std::string& order) { verifiedAs(order, 0, "refused", true); }},
        {"delivered before", [&](const std::string& order) { verifiedAs(order, 0, "delivered", true); }},
        {"pending", [&](const std::string& order) { verifiedAs(order, 0, "retry", false); }},
        {"no answer",
         [this](const std::string& order) {
             fake->handlers.purchaseSucceeded("andp_12");
             fake->handlers.inventoryLoaded({owned("andp_12", order)});
             host.advance(static_cast<int>(BillingServiceAndroid::VERIFY_TIMEOUT_MS) + 200);
         }},
        {"inventory failed",
         [this](const std::string&) {
             fake->handlers.purchaseSucceeded("andp_12");
             // The payment succeeded but the inventory never arrives, so there is no verification
             // whose end could close the flow.
             fake->handlers.inventoryFailed("6", "store unavailable");
         }},
    };
    // All cases run on one service, so a flow or overlay left behind by one would show up in the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        request("12");
        // Proves the flow was opened; without this the emptiness check below could pass for a
        // payment that never registered.
        EXPECT_EQ(device->externalFlows().count(MobileDeviceService::FLOW_PAYMENT), 1u);
        c.end(std::string("P-") + c.name);
        EXPECT_TRUE(device->externalFlows().empty());
        EXPECT_EQ(overlay, 0);
    }
    device->cleanUp();
    DeviceExtension::shared().reset();
}

}  // namespace
}  // namespace bingo
