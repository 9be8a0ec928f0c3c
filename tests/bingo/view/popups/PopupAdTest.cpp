// The advert offer popups over their art: the doubled-reward offer pays only what the back end
// pays for the half and shows that amount; the pack row offers adverts, a dismiss and store packs.
#include <gtest/gtest.h>

#include "bingo/events/AdsEvent.h"
#include "bingo/events/PurchaseEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/popups/ads/PopupAdType1.h"
#include "bingo/view/popups/ads/PopupAdType2.h"
#include "bingo/view/popups/store/StorePack.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/services/assetsloader/AssetsUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

namespace {

using platform::Value;
using platform::display::DisplayObjectContainer;

// Opens the popups by event, as the application does, and records what they raise in return. The
// Open base gives access to nsModelSetterKey(), which the reward model's init() asks for.
class PopupAdTest : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        // Art is loaded by the test's own command, which also counts the loads that fail.
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_BY_URL,
                                        platform::mvc::ClassRef::of<bingotest::TestLoadByUrlCommand>());
        // The player starts with 1000 chips, the balance the credit checks below are measured
        // from.
        signIn(bingotest::userData(6, 900, 1000, 50));
        // The type is captured by value because the listeners outlive the loop. It goes into the
        // shared order list, while the event's data goes into raised.
        for (const char* type : {bingo::AdsEvent::SHOW_AD, bingo::PurchaseEvent::PURCHASE}) {
            context->eventDispatcher()->addEventListener(type, [this, type](platform::events::Event& e) {
                order.push_back(type);
                raised.push_back(dynamic_cast<core::GameEvent&>(e).eventData());
            });
        }
        // Server calls are noted in the order list only, so raised.at(0) is the first advert or
        // purchase however many calls came before it.
        context->eventDispatcher()->addEventListener(core::AMFServerCallEvent::MAKE,
                                                     [this](platform::events::Event&) { order.push_back("call"); });
    }

    template <typename P>
    std::shared_ptr<P> open(const std::string& json) {
        // The parse result is dereferenced unchecked, so the text handed in must be valid JSON.
        Value data = *platform::Json::parse(json);
        data.set("triggerPoint", "login");
        // The reward is JSON text inside the JSON, hence the second parse: "{\"1\": 25}" becomes
        // an object with 25 under key 1. The filled model is added as "reward_data" and the raw
        // text stays under "reward".
        if (data.has("reward")) {
            auto reward = injector().getInstance<bingo::RewardData>();
            reward->init(nsModelSetterKey(), *platform::Json::parse(data.get("reward").toString()));
            data.set("reward_data", Value::native(reward));
        }
        dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<P>(), std::make_shared<core::PopupDataVO>(data))));
        // The load and the popup's appearance run on the host's clock, so nothing can be read from
        // the popup until this time has been played.
        host.advance(1500);
        // Null means that no popup is up or that the front one is of another class; callers that
        // need the popup assert on it.
        return controller->activePopups().empty() ? nullptr
                                                  : std::dynamic_pointer_cast<P>(controller->activePopups().front());
    }
    // Depth first: a child's own name is compared before its descendants are searched, and the
    // first match wins. The starting object itself is not compared, and a null start gives null,
    // so calls can be nested.
    static platform::display::DisplayObjectPtr find(const platform::display::DisplayObjectPtr& from,
                                                    const std::string& name) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
        if (!container) return nullptr;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (child->name() == name) return child;
            if (auto deeper = find(child, name)) return deeper;
        }
        return nullptr;
    }
    static std::string textOf(const platform::display::DisplayObjectPtr& field) {
        auto text = std::dynamic_pointer_cast<platform::display::TextField>(field);
        return text ? text->text() : "<none>";
    }
    // The price a store tile's buy button shows: the text of the sprite second from the top.
    static std::string priceOn(const std::shared_ptr<platform::display::MovieClip>& buyClip) {
        auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(buyClip->getChildByName("btn"));
        auto state = button ? std::dynamic_pointer_cast<DisplayObjectContainer>(button->upState()) : nullptr;
        // With fewer than two children there is no second from the top, and the unsigned
        // subtraction below would wrap round.
        if (!state || state->numChildren() < 2) return "<none>";
        auto sprite = std::dynamic_pointer_cast<DisplayObjectContainer>(state->getChildAt(state->numChildren() - 2));
        return sprite && sprite->numChildren() > 0 ? textOf(sprite->getChildAt(0)) : "<none>";
    }
    // A null target fails the test but leaves only this helper; the calling test runs on.
    static void click(const platform::display::DisplayObjectPtr& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }

    // Everything raised, in sequence: the event types, and "call" for each server call.
    std::vector<std::string> order;
    // The data of the adverts and purchases alone, in the order they were raised.
    std::vector<std::shared_ptr<core::EventDataVO>> raised;
};

// The full reward is 25 of kind 1, an odd number, so that the half shows how it is rounded.
constexpr const char* kType1 =
    R"({"type": 1, "url": "art/popup_ad_type1.json", "ad_type": "rewarded_video", "reward": "{\"1\": 25}", "location": "login"})";

TEST_F(PopupAdTest, TheHalfOfferShowsWhatIsPaidAndPaysOnlyTheBackEndsAnswer) {
    auto popup = open<bingo::PopupAdType1>(kType1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(overlay, 0) << "the loading animation is gone once the art is in";
    auto x = std::dynamic_pointer_cast<platform::display::TextField>(find(popup, "rewardXTxt"));
    ASSERT_TRUE(x);
    // Half of 25 is 12.5, shown rounded down as 12.
    EXPECT_EQ(x->text(), "x12");
    shoot("popup_ad_type1.png");

    click(find(popup, "closeBtn"));
    // Closing takes the half, reported as reward 1; the watch button reports 0.
    ASSERT_EQ(paramsOf(bingo::PopupAd::API_CHOICE).size(), 1u);
    EXPECT_EQ(paramsOf(bingo::PopupAd::API_CHOICE)[0].get("reward").toInt(), 1);
    EXPECT_EQ(paramsOf(bingo::PopupAd::API_CHOICE)[0].get("trigger_point").toString(), "login");
    EXPECT_EQ(player->chips(), 1000) << "nothing before the back end's answer";
    // The answer is given by hand through the success callback of the latest call. Its 12 chips
    // take the balance from 1000 to 1012, and until then the balance must not move.
    Value answer = Value::object();
    answer.set("reward", *platform::Json::parse(R"({"1": 12})"));
    calls.back()->successCallback().call({answer});
    EXPECT_EQ(player->chips(), 1012);
    host.advance(1000);
    EXPECT_TRUE(controller->activePopups().empty());
    // Taking the half raises neither an advert nor a purchase.
    EXPECT_TRUE(raised.empty());
}

TEST_F(PopupAdTest, WatchingReportsTheChoiceThenAsksForTheAdvert) {
    auto popup = open<bingo::PopupAdType1>(kType1);
    ASSERT_TRUE(popup);
    click(find(popup, "btnWatch"));
    // The order matters: the choice has to be reported before the advert is asked for.
    EXPECT_EQ(order, (std::vector<std::string>{"call", bingo::AdsEvent::SHOW_AD}));
    EXPECT_EQ(paramsOf(bingo::PopupAd::API_CHOICE).at(0).get("reward").toInt(), 0);
    const Value ad = raised.at(0)->data();
    EXPECT_EQ(ad.get("adType").toString(), "rewarded_video");
    EXPECT_EQ(ad.get("triggerPoint").toString(), "login");
    EXPECT_EQ(ad.get("adData").get("location").toString(), "login");
    // The popup also closes after watching. That close must not send a second choice or credit the
    // half, so the calls and the chips are checked once it has gone.
    host.advance(1000);
    EXPECT_TRUE(controller->activePopups().empty());
    EXPECT_EQ(player->chips(), 1000);
    EXPECT_EQ(paramsOf(bingo::PopupAd::API_CHOICE).size(), 1u) << "one call per popup";
}

TEST_F(PopupAdTest, ThePackRowOffersAnAdvertADismissAndAStorePack) {
    // The player signs in again with store data that holds pack "s7"; the offer below names the
    // pack only by its id and takes the count and price from here.
    Value data = bingotest::userData(6, 900, 1000, 50);
    Value store = Value::object();
    store.set("Chips",
              *platform::Json::parse(
                  R"([{"id": "s7", "price": 2000, "currency": 3, "rewards": "{\"1\": 5000}", "count": 5000}])"));
    data.set("store_data", store);
    signIn(data);
    const std::string offer = R"({"type": 2, "url": "art/popup_ad_type2.json", "reward_type": "Chips", "packs": [
        {"pack_type": "ad", "ad_type": "rewarded_video", "location": "on_zero_credits", "reward": "{\"1\": 100}"},
        {"pack_type": "ask", "reward": "{\"2\": 2}"},
        {"pack_type": "store", "pack_id": "s7"}]})";

    // One pack of the row by its index, and the events its button should raise, server calls left
    // out.
    struct Case {
        std::size_t pack;
        std::vector<std::string> events;
    };
    for (const Case& c :
         {Case{0, {bingo::AdsEvent::SHOW_AD}}, Case{1, {}}, Case{2, {bingo::PurchaseEvent::PURCHASE}}}) {
        SCOPED_TRACE(c.pack);
        // The lists outlive a pass of the loop, so they are emptied for raised.at(0) to belong to
        // the pack at hand.
        order.clear();
        raised.clear();
        auto popup = open<bingo::PopupAdType2>(offer);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->packCount(), 3u);
        if (c.pack == 0) shoot("popup_ad_type2.png");
        auto piece = find(popup, "pack_" + std::to_string(c.pack));
        // The icon clip goes by the reward's kind: the dismiss pack pays kind 2 and uses
        // "icons_2", the other two pay kind 1 and use "icons_1".
        auto icon =
            std::dynamic_pointer_cast<platform::display::MovieClip>(find(piece, c.pack == 1 ? "icons_2" : "icons_1"));
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->visible());
        // The store pack stands on frame 3 of its icon clip, the advert and dismiss packs on frame
        // 2.
        EXPECT_EQ(icon->currentFrame(), c.pack == 2 ? 3 : 2);
        if (c.pack == 2) {
            // The store pack is a store tile: its count, and its price on the buy button it is bought by.
            auto* tile = dynamic_cast<bingo::StorePack*>(piece->parent());
            ASSERT_TRUE(tile);
            EXPECT_EQ(textOf(find(find(piece, "rewardMc"), "txt")), "5000");
            ASSERT_TRUE(tile->buyBtn());
            EXPECT_EQ(tile->buyBtn()->currentFrame(), 3) << "priced in coins";
            EXPECT_EQ(priceOn(tile->buyBtn()), "2000");
        }
        click(find(piece, "btn"));
        std::vector<std::string> events;
        // Server calls are dropped, so the dismiss pack expects an empty list whether or not it
        // reports a choice.
        for (const auto& o : order)
            if (o != "call") events.push_back(o);
        EXPECT_EQ(events, c.events);
        if (c.pack == 0) {
            EXPECT_EQ(raised.at(0)->data().get("adData").get("location").toString(), "on_zero_credits");
        }
        if (c.pack == 2) {
            // The purchase must carry the pack found in the store data, not just the id that the
            // offer named.
            auto purchase = std::dynamic_pointer_cast<bingo::PurchaseEventVO>(raised.at(0));
            ASSERT_TRUE(purchase && purchase->pack());
            EXPECT_EQ(purchase->pack()->id.value_or(""), "s7");
        }
        // The popup needs this time to close; otherwise the next pass would find it still at the
        // front of the active popups.
        host.advance(1000);
        EXPECT_TRUE(controller->activePopups().empty());
    }
}

TEST_F(PopupAdTest, AStorePackMissingFromTheStoreDataIsLeftOut) {
    auto popup = open<bingo::PopupAdType2>(R"({"type": 2, "url": "art/popup_ad_type2.json", "reward_type": "Chips",
        "packs": [{"pack_type": "ask", "reward": "{\"2\": 2}"}, {"pack_type": "store", "pack_id": "gone"}]})");
    ASSERT_TRUE(popup);
    // Of the two packs offered only the "ask" one counts, as "gone" is in no store data. The art
    // has three places, so both the place of the dropped pack and the one never offered must be
    // hidden.
    EXPECT_EQ(popup->packCount(), 1u);
    EXPECT_TRUE(find(popup, "pack_0")->visible());
    for (const char* hidden : {"pack_1", "pack_2"})
        EXPECT_FALSE(find(popup, hidden)->visible()) << hidden;
}

TEST_F(PopupAdTest, ArtThatDoesNotLoadDropsThePopup) {
    // The counter is static and shared by all tests of the program, so it starts from zero here.
    bingotest::TestLoadByUrlCommand::failures = 0;
    // The result is ignored because no popup is expected; what counts is one failed load, no
    // active popup and the loading animation taken away.
    open<bingo::PopupAdType1>(R"({"type": 1, "url": "art/missing.json", "reward": "{\"1\": 10}"})");
    EXPECT_EQ(bingotest::TestLoadByUrlCommand::failures, 1);
    EXPECT_TRUE(controller->activePopups().empty());
    EXPECT_EQ(overlay, 0);
}

}  // namespace
