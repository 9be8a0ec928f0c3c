// What the back end pays for adverts: issued custom ids, the network's report of a watched view,
// the game's claim, and the half reward of an offer; and the network's own judgement of a view.
#include <gtest/gtest.h>

#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "backend/adnetwork/AdNetwork.h"
#include "backend/ads/AdRewards.h"
#include "platform/value/Json.h"

namespace {

using platform::Value;

// Three kinds of placement are covered: a direct event, a popup with its own location, and a popup
// whose location sits inside its packs. Each reward is JSON text within the JSON, keyed by item
// id; the tests below read "1" as chips and "2" as coins. The 25 chips of "login" are odd on
// purpose of the half reward: 25 / 2 pays 12, so rounding up would show.
constexpr const char* kConfig = R"({"events": {
  "hud_icon_coins": {"type": "direct", "data": {"ad_type": "rewarded_video", "location": "coins", "reward": "{\"2\": 500}"}},
  "login": {"type": "popup", "data": {"type": 1, "location": "login", "reward": "{\"1\": 25}"}},
  "on_zero_keys": {"type": "popup", "data": {"type": 2, "packs": [
      {"pack_type": "ad", "location": "keys", "reward": "{\"4\": 3}"}]}}
}})";

class AdRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(players.createTables());
        auto made = players.login("guest:a", "a", "2026-12-28 10:00:00");
        ASSERT_TRUE(made);
        id = made->id;
    }
    // Answers as the fixture's player. The parse result is dereferenced unchecked, so params must
    // be valid JSON.
    Value call(const std::string& api, const std::string& params) {
        return ads.answer(api, *platform::Json::parse(params), id);
    }
    // Gives the custom id as text. The location goes into the JSON unescaped, so it has to be a
    // plain name.
    std::string issue(const std::string& location) {
        return call("Ads.rwdVideoId", R"({"location": ")" + location + R"("})").get("custom_id").toString();
    }
    // Reads the store anew and returns a copy, so a value kept as "before" does not follow later
    // payments.
    backend::Player player() { return *players.find(id); }

    // Members are built in this order and destroyed in reverse: the store refers to the database
    // and the rewards refer to the store, so each must be declared after what it uses.
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    Value config = *platform::Json::parse(kConfig);
    // The settings come through a callback rather than as a value, which lets a test replace
    // config after ads has been built.
    backend::AdRewards ads{players, [this] { return config; }};
    std::int64_t id = 0;
};

TEST_F(AdRewardsTest, AViewPaysOnceForTheIdIssuedToThatPlayerAndLocation) {
    const auto before = player();
    const std::string id1 = issue("coins");
    // The id spells out player, item, amount and location: {"2": 500} at "coins" becomes
    // "<player>|2|500|coins".
    EXPECT_EQ(id1, std::to_string(id) + "|2|500|coins");
    // Found inside the packs of "on_zero_keys". It also leaves an id waiting for "keys", which the
    // wrong-location report and the last claim below rely on.
    EXPECT_EQ(issue("keys"), std::to_string(id) + "|4|3|keys");
    EXPECT_TRUE(call("Ads.rwdVideoId", R"({"location": "nowhere"})").has("error"));

    struct Report {
        std::string customId, location;
        int paid;
    };
    // The order matters. The three mismatched reports come while id1 is still waiting, so the
    // fourth row also proves that a refused report does not use the id up; the fifth repeats the
    // paid one.
    const std::vector<Report> reports = {
        {std::to_string(id) + "|2|99999|coins", "coins", 0},  // not what was issued
        {std::to_string(id) + "|2|500|coins", "keys", 0},     // another location
        {"999|2|500|coins", "coins", 0},                      // another player
        {id1, "coins", 500},
        {id1, "coins", 0},  // once only
    };
    for (const auto& r : reports)
        EXPECT_EQ(ads.viewCompleted(r.customId, r.location), r.paid) << r.customId;
    // The sum over all five reports: only one 500 may have arrived.
    EXPECT_EQ(player().coins, before.coins + 500);

    // The coins were already credited when the view was reported, as the balance check above
    // shows; the claim tells the game what was paid.
    Value claimed = call("Ads.rwdVideoPaid", R"({"location": "coins"})");
    EXPECT_EQ(claimed.get("reward").get("2").toInt(), 500);
    EXPECT_TRUE(call("Ads.rwdVideoPaid", R"({"location": "coins"})").has("error")) << "claimed once";
    EXPECT_TRUE(call("Ads.rwdVideoPaid", R"({"location": "keys"})").has("error")) << "never watched";
}

// The id holds no counter or time, so issuing twice gives the same text. The second issue must
// replace the first instead of adding to it: the two reports pay 500 and 0, not 1000.
TEST_F(AdRewardsTest, ANewIdForALocationReplacesTheOneWaiting) {
    const std::string first = issue("coins");
    const std::string second = issue("coins");
    EXPECT_EQ(first, second);
    EXPECT_EQ(ads.viewCompleted(second, "coins"), 500);
    EXPECT_EQ(ads.viewCompleted(first, "coins"), 0);
}

// An offer is made at a login and taken once: a batch of choices pays the half reward once.
TEST_F(AdRewardsTest, TheOfferPaysHalfItsRewardOnceForAnOfferMadeToThatPlayer) {
    // "reward" 1 takes the half reward at once; 0 chooses to watch the advert, which pays no chips
    // here but still uses the offer up.
    const std::string half = R"({"reward": 1, "trigger_point": "login"})";
    const std::string watch = R"({"reward": 0, "trigger_point": "login"})";
    struct Step {
        enum { Login, OtherLogin, Choose } kind;
        std::string params;
        std::int64_t chips;  // paid by the step; -1: refused
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // A paid step expects 12, half of the 25 chips of "login" rounded down. "hud_icon_coins" has a
    // reward but is of type "direct", so it makes no offer even after a login.
    const std::vector<Case> cases{
        {"no offer was made without a login", {{Step::Choose, half, -1}}},
        {"the half reward is paid once", {{Step::Login, "", 0}, {Step::Choose, half, 12}, {Step::Choose, half, -1}}},
        {"watching takes the offer", {{Step::Login, "", 0}, {Step::Choose, watch, 0}, {Step::Choose, half, -1}}},
        {"another player's offer is not this one's", {{Step::OtherLogin, "", 0}, {Step::Choose, half, -1}}},
        {"a trigger point without an offer popup",
         {{Step::Login, "", 0}, {Step::Choose, R"({"reward": 1, "trigger_point": "hud_icon_coins"})", -1}}},
        {"a new login offers again",
         {{Step::Login, "", 0}, {Step::Choose, half, 12}, {Step::Login, "", 0}, {Step::Choose, half, 12}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own database, store and rewards, hiding the fixture's, so no offer or
        // balance carries over from the case before.
        backend::Database db{":memory:"};
        backend::PlayerStore store{db};
        ASSERT_TRUE(store.createTables());
        const auto me = store.login("guest:me", "me", "2026-12-28 10:00:00")->id;
        const auto other = store.login("guest:other", "other", "2026-12-28 10:00:00")->id;
        backend::AdRewards rewards{store, [this] { return config; }};
        for (const auto& step : c.steps) {
            if (step.kind == Step::Login) rewards.sessionStarted(me);
            if (step.kind == Step::OtherLogin) rewards.sessionStarted(other);
            // Login steps only start a session; their params and chips are not looked at.
            if (step.kind != Step::Choose) continue;
            const auto before = store.find(me)->chips;
            const Value answer = rewards.answer("Progress.fDayRwdBonusNP", *platform::Json::parse(step.params), me);
            EXPECT_EQ(answer.has("error"), step.chips < 0) << step.params;
            // The -1 of a refused step becomes an expected change of 0, so a refusal must leave
            // the balance alone as well as answer with an error.
            EXPECT_EQ(store.find(me)->chips - before, std::max<std::int64_t>(0, step.chips)) << step.params;
            if (step.chips > 0) {
                EXPECT_EQ(answer.get("reward").get("1").toInt(), step.chips);
            }
        }
    }
    // With null settings a session start makes no offer, so the same choice that paid above is
    // refused. The fixture's ads sees the change through its callback.
    config = Value(nullptr);
    ads.sessionStarted(id);
    EXPECT_TRUE(call("Progress.fDayRwdBonusNP", half).has("error"));
    EXPECT_FALSE(ads.enabled());
}

TEST(AdNetworkTest, AViewIsReportedOnlyWhenWatchedToTheEndByTheNetworksClock) {
    // The network's clock in milliseconds, moved by hand so that the watched time is exact.
    std::int64_t now = 0;
    std::vector<std::string> reported;
    // The callback stands for the payer: its return value, 7, comes back as the "amount" of a
    // completed view.
    backend::AdNetwork network(
        [&](const std::string& customId, const std::string&) {
            reported.push_back(customId);
            return 7;
        },
        [&] { return now; });
    int status = 0;
    // The status is overwritten by each request, so it has to be checked right after the answer it
    // belongs to.
    auto answer = [&](const std::string& route, backend::FormFields form) {
        return *platform::Json::parse(network.handle(route, form, &status));
    };
    answer("start", {{"app_id", "app"}});
    // Goes through the required sequence: cache yields an ad_id, show turns it into an impression,
    // and complete or close then refers to that impression.
    auto show = [&] {
        const Value cached = answer("cache", {{"app_id", "app"}, {"kind", "rewarded"}, {"location", "coins"}});
        return answer("show", {{"app_id", "app"}, {"ad_id", cached.get("ad_id").toString()}, {"custom_id", "c1"}})
            .get("impression")
            .toString();
    };
    const std::string watched = show();
    // 14 s is too early and gets 409. The early report does not end the impression, since one
    // second later, at 15 s, the same one is accepted.
    now += 14000;
    EXPECT_TRUE(answer("complete", {{"app_id", "app"}, {"impression", watched}}).has("error"));
    EXPECT_EQ(status, 409);
    now += 1000;
    EXPECT_EQ(answer("complete", {{"app_id", "app"}, {"impression", watched}}).get("amount").toInt(), 7);
    EXPECT_TRUE(answer("complete", {{"app_id", "app"}, {"impression", watched}}).has("error"))
        << "an impression ends once";

    // After 20 s the time alone would be enough, so the refusal comes from the close. Both
    // impressions carry "c1"; a wrongly reported second view would therefore show as a second
    // entry in the list.
    const std::string closed = show();
    answer("close", {{"app_id", "app"}, {"impression", closed}});
    now += 20000;
    EXPECT_TRUE(answer("complete", {{"app_id", "app"}, {"impression", closed}}).has("error"));
    EXPECT_EQ(reported, std::vector<std::string>{"c1"});

    network.setNoFill("nowhere");
    EXPECT_TRUE(answer("cache", {{"app_id", "app"}, {"kind", "rewarded"}, {"location", "nowhere"}}).has("error"));
    EXPECT_EQ(status, 404);
}

// Without a session nothing is held; a session holds a bounded number of adverts and impressions
// and makes a bounded number of requests a second.
TEST(AdNetworkTest, ASessionHoldsABoundedNumberOfAdvertsAndRequestsASecond) {
    std::int64_t now = 0;
    backend::AdNetwork network([](const std::string&, const std::string&) { return 1; }, [&] { return now; });
    int status = 0;
    auto answer = [&](const std::string& route, backend::FormFields form) {
        return *platform::Json::parse(network.handle(route, form, &status));
    };
    // Returns an empty string when the request is refused, as the answer then has no ad_id.
    auto cache = [&](const std::string& app) {
        const Value id = answer("cache", {{"app_id", app}, {"kind", "rewarded"}, {"location", "coins"}}).get("ad_id");
        return id.isNullish() ? std::string() : id.toString();
    };
    EXPECT_EQ(cache(""), "");
    EXPECT_EQ(status, 403) << "no session";

    answer("start", {{"app_id", "app"}});
    std::vector<std::string> ads;
    // The clock stands still during the loop, so no allowance comes back and the next request is
    // the first one over.
    for (int i = 0; i < backend::AdNetwork::REQUEST_BURST; ++i)
        ads.push_back(cache("app"));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(cache("app"), "");
    EXPECT_EQ(status, 429) << "one request over the burst";
    // One second later requests are allowed again, so the refusal of the oldest advert below is
    // not the rate limit's doing.
    now += 1000;
    auto show = [&](const std::string& ad) {
        return answer("show", {{"app_id", "app"}, {"ad_id", ad}, {"custom_id", "c"}}).has("impression");
    };
    EXPECT_FALSE(show(ads.front())) << "the oldest advert was let go";
    EXPECT_TRUE(show(ads.back()));
    // The second newest advert has neither been shown nor is it among the oldest, which leaves its
    // belonging to "app" as the reason for the refusal.
    answer("start", {{"app_id", "other"}});
    now += 1000;
    EXPECT_FALSE(
        answer("show", {{"app_id", "other"}, {"ad_id", ads[ads.size() - 2]}, {"custom_id", "c"}}).has("impression"))
        << "another app's advert";
}

}  // namespace
