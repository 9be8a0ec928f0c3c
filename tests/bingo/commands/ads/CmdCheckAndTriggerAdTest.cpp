// The advert rules over the twelve trigger points and the configuration's switches: each trigger
// ends in nothing, an offer popup, an advert, or the caller's false.
#include <gtest/gtest.h>

#include <optional>

#include "bingo/commands/ads/AdsTestContext.h"
#include "bingo/commands/store/CmdPlayerShowNotEnoughFunds.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/view/popups/store/PopupStore.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"

namespace {

using platform::Value;

// Several entries sit on the edge of what the rules accept. The popup type is the number 1 in one
// entry and the text "2" in another, and both yield a popup. Type 7 yields none, and a direct
// entry without data yields no advert. A static entry needs no type and no data: the empty
// static_back_to_lobby still ends in an advert. The level 30 on hud_icon_credits holds nobody
// back, since players at levels 1, 9 and 10 all get that advert. Each reward is JSON text inside
// the JSON, hence the escaped quotes.
constexpr const char* kConfig = R"({
  "buy_card_max_count": 2,
  "buy_card_min_sec": 20,
  "events": {
    "login": {"type": "popup", "data": {"type": 1, "ad_type": "rewarded_video", "reward": "{\"1\": 25}",
              "location": "login", "url": "art/popup_ad_type1.json"}},
    "hud_icon_credits": {"type": "direct", "data": {"ad_type": "rewarded_video", "reward": "{\"1\": 20}",
                         "location": "hud_icon_credits", "level": 30}},
    "hud_icon_coins": {"type": "popup", "data": {"type": "2", "url": "art/popup_ad_type1.json", "packs": []}},
    "on_zero_credits": {"type": "direct", "data": {"ad_type": "rewarded_video", "reward": "{\"1\": 100}",
                        "location": "on_zero_credits"}},
    "on_zero_coins": {"type": "popup", "data": {"type": 1, "ad_type": "rewarded_video", "reward": "{\"2\": 9}"}},
    "on_zero_boosters": {"type": "popup", "data": {"type": 7}},
    "on_zero_keys": {"type": "direct"},
    "static_card_buy": {"type": "static", "data": {"level": 2}},
    "static_levelup": {"data": {"level": 10}},
    "static_app_launch": {"data": {}},
    "static_back_to_lobby": {}
  }
})";

// The order is part of the test: every row's expected list is matched to these names by index. The
// last name has no entry in kConfig, so it ends in false in every row.
const std::vector<std::string> kPoints = {
    "login",          "hud_icon_credits",  "hud_icon_coins",       "on_zero_credits",
    "on_zero_coins",  "on_zero_boosters",  "on_zero_keys",         "static_card_buy",
    "static_levelup", "static_app_launch", "static_back_to_lobby", "static_collection_complete"};

struct Case {
    const char* name;
    Value showAds;
    int level;
    bool videosMissing;                 // every trigger point's video flag set
    // It needs one entry for each name in kPoints, because the loop indexes it without a bounds
    // check.
    std::vector<std::string> expected;  // in the order of kPoints
};

class CmdCheckAndTriggerAdTest : public bingotest::AdsTestContext {};

TEST_F(CmdCheckAndTriggerAdTest, EveryTriggerPointUnderEachSwitch) {
    const std::vector<std::string> allFalse(kPoints.size(), "false");
    // In these rows "popup1+true" means that the popup was requested and the caller's callback
    // then heard true. An advert entry carries no answer, because nothing in this test replies to
    // the network request that would settle it. Between the two level 10 rows with ads on, only
    // on_zero_credits and on_zero_coins change, both to false.
    const std::vector<Case> cases = {
        {"ads off", Value(0), 10, false, allFalse},
        {"ads off, the text 0", Value("0"), 10, false, allFalse},
        {"ads on as the text 1, level 10",
         Value("1"),
         10,
         false,
         {"popup1+true", "ad:rewarded_video", "popup2+true", "ad:rewarded_video", "popup1+true", "false", "false",
          "ad:static", "ad:static", "ad:static", "ad:static", "false"}},
        {"ads on, no videos: only the offer points that read the flag give up",
         Value(1),
         10,
         true,
         {"popup1+true", "ad:rewarded_video", "popup2+true", "false", "false", "false", "false", "ad:static",
          "ad:static", "ad:static", "ad:static", "false"}},
        {"ads on, level 1: the level limits of the static points",
         Value(1),
         1,
         false,
         {"popup1+true", "ad:rewarded_video", "popup2+true", "ad:rewarded_video", "popup1+true", "false", "false",
          "false", "false", "ad:static", "ad:static", "false"}},
        {"ads on, level 9",
         Value(1),
         9,
         false,
         {"popup1+true", "ad:rewarded_video", "popup2+true", "ad:rewarded_video", "popup1+true", "false", "false",
          "ad:static", "false", "ad:static", "ad:static", "false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure(kConfig);
        signInWithAds(c.showAds, c.level);
        // Forgets the card-buy allowance, so that each row reads the 2 from kConfig afresh.
        // Without this the two level 10 rows would use up both, and static_card_buy in the level 9
        // row would give false instead of an advert.
        newRun();
        for (const auto& point : kPoints) {
            const std::string flag = std::string("chartboostVideoNA_") + point;
            // The flags live in the injector and outlast a row. They are taken out first so that
            // the row after the one with missing videos starts without them.
            if (injector().hasMapping<bool>(flag)) injector().unmap<bool>(flag);
            if (c.videosMissing) videoNotAvailable(point);
        }
        for (std::size_t i = 0; i < kPoints.size(); ++i)
            EXPECT_EQ(trigger(kPoints[i]), c.expected[i]) << kPoints[i];
    }
}

TEST_F(CmdCheckAndTriggerAdTest, NoAdvertConfigurationGivesFalseEverywhere) {
    // With the second argument false the advert key is left out of the parameters altogether, so
    // the empty text is never parsed.
    configure("", false);
    signInWithAds(1, 10);
    for (const auto& point : kPoints)
        EXPECT_EQ(trigger(point), "false") << point;
    // This tests whether the optional holds a value, not whether the number is zero: without a
    // configuration the allowance stays unread, and a stored 0 would fail here.
    EXPECT_FALSE(cardBuyAllowance());
}

TEST_F(CmdCheckAndTriggerAdTest, TheCardBuyAllowanceIsReadOnceAndUsedUp) {
    struct Allowance {
        const char* config;
        std::vector<std::string> expected;
    };
    // A count of 2 gives two adverts and then false for the rest of the run. A configuration
    // without the count allows no advert at all, although its static_card_buy entry is present.
    // Neither entry names a level, so level 5 plays no part in the outcome.
    const std::vector<Allowance> cases = {
        {R"({"buy_card_max_count": 2, "events": {"static_card_buy": {"data": {}}}})",
         {"ad:static", "ad:static", "false", "false"}},
        {R"({"events": {"static_card_buy": {"data": {}}}})", {"false", "false", "false", "false"}},
    };
    for (const auto& c : cases) {
        newRun();
        configure(c.config);
        signInWithAds(1, 5);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(trigger("static_card_buy"), c.expected[i]);
    }
    // Read at the first trigger point of any name and never again in the run.
    newRun();
    configure(R"({"buy_card_max_count": 1, "events": {"static_card_buy": {"data": {}}}})");
    // The configuration has no login entry, so the answer is false, yet this trigger already
    // stores the allowance of 1. The later count of 5 therefore comes too late: one advert is
    // shown and the next request gets false.
    EXPECT_EQ(trigger("login"), "false");
    configure(R"({"buy_card_max_count": 5, "events": {"static_card_buy": {"data": {}}}})");
    EXPECT_EQ(trigger("static_card_buy"), "ad:static");
    EXPECT_EQ(trigger("static_card_buy"), "false");
}

TEST_F(CmdCheckAndTriggerAdTest, OffersCarryTheirTriggerPointAndTheReward) {
    configure(kConfig);
    signInWithAds(1, 10);
    ASSERT_EQ(trigger("login"), "popup1+true");
    // trigger() clears the shown kinds and the answers but not shownData, which grows over the
    // whole test. Index 0 is the login popup because that was the first trigger; the later checks
    // have to use back().
    const Value data = shownData.at(0);
    EXPECT_EQ(data.get("triggerPoint").toString(), "login");
    auto reward = data.get("reward_data").native<bingo::RewardData>();
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->rewards().size(), 1u);
    // The escaped text {"1": 25} from the configuration has become a RewardData with a single
    // reward of quantity 25.
    EXPECT_EQ(reward->rewards()[0]->qty(), 25);

    ASSERT_EQ(trigger("static_levelup"), "ad:static");
    // The static point's advert data is the whole entry.
    EXPECT_EQ(shownData.back().get("data").get("level").toInt(), 10);

    ASSERT_EQ(trigger("on_zero_credits"), "ad:rewarded_video");
    // For a direct point the advert data is the entry's inner data object, so location is read
    // without the extra "data" step that the static point needs.
    EXPECT_EQ(shownData.back().get("location").toString(), "on_zero_credits");
}

TEST_F(CmdCheckAndTriggerAdTest, ACallbackWithoutAParameterIsNeverCalled) {
    // With no configuration and the ads switched off, a callback that takes a parameter would hear
    // false. The one passed here declares none, so even that refusal must not reach it.
    configure("", false);
    signInWithAds(0, 10);
    int called = 0;
    dispatch(std::make_shared<bingo::AdsEvent>(
        bingo::AdsEvent::TRIGGER_AD,
        std::make_shared<bingo::AdsEventVO>("on_zero_coins", "", Value(nullptr),
                                            Value::function(platform::Callback([&called] { ++called; })))));
    EXPECT_EQ(called, 0);
}

// A shortage that asks the real rules for an offer ends whatever they show: the store opens only
// when nothing stood in, the request's callback runs once, and no command is left held.
TEST_F(CmdCheckAndTriggerAdTest, AShortageEndsWhenAnOfferOrAnAdvertStandsIn) {
    struct Case {
        const char* name;
        int tab;
        std::optional<bool> networkAnswer;  // the ad network's answer to a rewarded video
        bool storeOpens;
    };
    // With kConfig, tab 1 ends in an offer popup, tab 0 in a rewarded video and tab 2 in nothing.
    // For tab 0 the network's answer decides: true keeps the store shut, false opens it as if
    // there had been no offer.
    const std::vector<Case> cases = {
        {"offer popup", 1, std::nullopt, false},
        {"rewarded video watched", 0, true, false},
        {"rewarded video left early", 0, false, true},
        {"nothing to offer", 2, std::nullopt, true},
    };
    // The shortage command is the real one and runs against the advert commands mapped in SetUp,
    // so a shortage passes through the trigger rules and, for tab 0, the advert command too.
    context->commandMap()->mapEvent(bingo::PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                                    platform::mvc::ClassRef::of<bingo::CmdPlayerShowNotEnoughFunds>());
    std::optional<bool> networkAnswer;
    // The listener holds networkAnswer by reference and replies while the event is still being
    // dispatched. The loop must therefore set the answer before it raises the shortage, and the
    // outcome can be checked as soon as dispatch returns. With no value set, the network stays
    // silent.
    context->eventDispatcher()->addEventListener(
        bingo::AdsEvent::CHARTBOOST_REWARDED_VIDEO, [&networkAnswer](platform::events::Event& e) {
            const Value callback = dynamic_cast<bingo::AdsEvent&>(e).eventData()->data().get("callback");
            if (networkAnswer) callback.callback()->call({Value(*networkAnswer)});
        });
    int stores = 0;
    context->eventDispatcher()->addEventListener(core::PopupCreateEvent::CREATE, [&stores](platform::events::Event& e) {
        auto* create = dynamic_cast<core::PopupCreateEvent*>(&e);
        if (std::dynamic_pointer_cast<bingo::PopupStore>(create->vo()->popupClass())) ++stores;
    });
    configure(kConfig);
    signInWithAds(1, 10);
    // Taken before the first shortage as the baseline. Each case must return to this number, so a
    // command that stays detained after any of the endings shows up as a higher count.
    const std::size_t held = context->commandMap()->detainedCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        networkAnswer = c.networkAnswer;
        stores = 0;
        int called = 0;
        dispatch(std::make_shared<bingo::PlayerEvent>(
            bingo::PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
            std::make_shared<bingo::VONotEnoughFunds>(
                c.tab, Value::function(platform::Callback([&called] { ++called; })), false, true)));
        EXPECT_EQ(stores, c.storeOpens ? 1 : 0);
        // Where the store opens, the callback count is left unchecked, because the callback then
        // waits for a store that this test never closes.
        if (!c.storeOpens) {
            EXPECT_EQ(called, 1) << "no store will close: the callback runs at once";
        }
        EXPECT_EQ(context->commandMap()->detainedCount(), held);
    }
}

}  // namespace
