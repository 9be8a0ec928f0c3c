// The advert command: which network request each kind makes, and how a watched rewarded video is
// paid: only what the back end says it paid, when the reward popup closes.
#include <gtest/gtest.h>

#include "bingo/commands/ads/AdsTestContext.h"
#include "bingo/vo/popups/PopupVOGeneric.h"

namespace {

using platform::Value;

// Plays the ad network: the listeners keep the data of the latest network request, and
// networkAnswers() replies through the callback inside it. The reward popup is caught in the same
// way, so a test can close it by calling its callback.
class CmdShowAdTest : public bingotest::AdsTestContext {
protected:
    void SetUp() override {
        AdsTestContext::SetUp();
        // The last two numbers are the starting chips and coins, 1000 and 10, on which the payment
        // checks below build.
        signIn(bingotest::userData(5, 500, 1000, 10));
        for (const char* type : {bingo::AdsEvent::CHARTBOOST_VIDEO, bingo::AdsEvent::CHARTBOOST_REWARDED_VIDEO,
                                 bingo::AdsEvent::CHARTBOOST_STATIC, bingo::AdsEvent::CHARTBOOST_MORE_APPS}) {
            context->eventDispatcher()->addEventListener(type, [this, type](platform::events::Event& e) {
                requested.push_back(type);
                network = dynamic_cast<bingo::AdsEvent&>(e).eventData()->data();
            });
        }
        context->eventDispatcher()->addEventListener(
            core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
                auto* create = dynamic_cast<core::PopupCreateEvent*>(&e);
                // Popups whose value object is of another type are ignored and leave the last
                // reward popup in place.
                if (auto vo = std::dynamic_pointer_cast<bingo::PopupVOGeneric>(create->vo()->vo)) {
                    rewardPopup = vo;
                    immediate = create->vo()->showImmediate;
                }
            });
    }
    void show(const std::string& kind, const std::string& reward = R"({"1": 20, "2": 100})") {
        Value adData = Value::object();
        adData.set("location", "hud_icon_coins");
        adData.set("reward", reward);
        auto callback = Value::function(platform::Callback([this](const Value& v) { answers.push_back(v.toBool()); }));
        dispatch(std::make_shared<bingo::AdsEvent>(
            bingo::AdsEvent::SHOW_AD, std::make_shared<bingo::AdsEventVO>("hud_icon_coins", kind, adData, callback)));
    }
    // Needs a show() of a kind that reaches the network first, since the callback is taken from
    // the recorded request.
    void networkAnswers(bool watched) { network.get("callback").callback()->call({Value(watched)}); }

    std::vector<std::string> requested;
    Value network;
    std::shared_ptr<bingo::PopupVOGeneric> rewardPopup;
    bool immediate = false;
};

TEST_F(CmdShowAdTest, EachKindGoesToItsNetworkRequest) {
    struct Case {
        const char* kind;
        std::vector<std::string> events;
        std::vector<bool> answers;
    };
    const std::vector<Case> cases = {
        {"video", {bingo::AdsEvent::CHARTBOOST_VIDEO}, {}},
        {"rewarded_video", {bingo::AdsEvent::CHARTBOOST_REWARDED_VIDEO}, {}},
        {"static", {bingo::AdsEvent::CHARTBOOST_STATIC}, {}},
        {"more_apps", {bingo::AdsEvent::CHARTBOOST_MORE_APPS}, {}},
        {"banner", {}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        requested.clear();
        answers.clear();
        show(c.kind);
        EXPECT_EQ(requested, c.events);
        EXPECT_EQ(answers, c.answers);
        // After "banner" the recorded data would still be that of the "more_apps" request before
        // it, so the location is checked only for kinds that make a request.
        if (!c.events.empty()) {
            EXPECT_EQ(network.get("adData").get("location").toString(), "hud_icon_coins");
        }
    }
}

TEST_F(CmdShowAdTest, AWatchedVideoPaysWhatTheBackEndPaidWhenThePopupCloses) {
    // The advert data claims 999999, while the back end will answer 20 and 100. The final balances
    // show that the claimed figure is never paid.
    show("rewarded_video", R"({"1": 999999})");
    networkAnswers(true);
    const auto asked = paramsOf(bingo::CmdShowAd::API_REWARD_PAID);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].get("location").toString(), "hud_icon_coins");
    // Watching the video only sends the request; the popup has to wait for the back end's answer.
    EXPECT_FALSE(rewardPopup);

    Value answer = Value::object();
    answer.set("reward", *platform::Json::parse(R"({"1": 20, "2": 100})"));
    calls.back()->successCallback().call({answer});
    ASSERT_TRUE(rewardPopup);
    EXPECT_TRUE(immediate);
    EXPECT_EQ(rewardPopup->title.value_or(""), locale->msg("237"));
    const std::string body = rewardPopup->body.value_or("");
    EXPECT_NE(body.find(", "), std::string::npos) << body;
    EXPECT_NE(body.find("20"), std::string::npos) << body;
    EXPECT_NE(body.find("100"), std::string::npos) << body;
    // Showing the popup credits nothing. The chips move only when its callback runs.
    EXPECT_EQ(player->chips(), 1000);
    // The close button and the popup's button call the same callback, once.
    rewardPopup->callback.call({Value(-1)});
    // 1000 chips plus 20 make 1020, and 10 coins plus 100 make 110.
    EXPECT_EQ(player->chips(), 1020);
    EXPECT_EQ(player->coins(), 110);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the caller hears the advert stood in";
}

TEST_F(CmdShowAdTest, NothingIsPaidWithoutTheBackEndsWord) {
    show("rewarded_video");
    networkAnswers(true);
    ASSERT_FALSE(calls.empty());
    // The payment request fails: no popup appears and no chips are added, yet the caller has still
    // heard true, because the video was watched.
    calls.back()->failureCallback().call({Value::object()});
    EXPECT_FALSE(rewardPopup);
    EXPECT_EQ(player->chips(), 1000);

    show("rewarded_video");
    networkAnswers(false);
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the watched view stood in; this one did not";
    // Still the one request from the watched video: a video left early never asks the back end to
    // pay.
    EXPECT_EQ(paramsOf(bingo::CmdShowAd::API_REWARD_PAID).size(), 1u);
}

}  // namespace
