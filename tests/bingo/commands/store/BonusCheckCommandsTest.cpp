// The login and come-back bonus checks: whether a popup is queued, and with what.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/store/CmdAppCheckLoginBonus.h"
#include "bingo/commands/store/CmdAppCheckRetentionBonus.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/vo/popups/PopupVOLoginBonus.h"
#include "bingo/vo/popups/PopupVORetentionBonus.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;

// Sends the two check events to their real commands and records what these ask for: popup requests
// in queued, advert trigger points as a count in triggers.
class BonusCheckCommandsTest : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        auto& commands = *context->commandMap();
        // With the real popup command unmapped, a CREATE request ends at the listener below, and
        // the tests can read the popup's data without a popup being built from it.
        commands.unmapEvent(core::PopupCreateEvent::CREATE, platform::mvc::ClassRef::of<core::CommandPopupCreate>());
        commands.mapEvent(BingoEvent::CHECK_LOGIN_BONUS, platform::mvc::ClassRef::of<CmdAppCheckLoginBonus>());
        commands.mapEvent(BingoEvent::CHECK_RETENTION_BONUS, platform::mvc::ClassRef::of<CmdAppCheckRetentionBonus>());
        context->eventDispatcher()->addEventListener(
            core::PopupCreateEvent::CREATE,
            [this](platform::events::Event& e) { queued.push_back(static_cast<core::PopupCreateEvent&>(e).vo()); });
        context->eventDispatcher()->addEventListener(AdsEvent::TRIGGER_AD,
                                                     [this](platform::events::Event&) { ++triggers; });
    }
    // Signs in with the stock user data plus two sets of overrides: info is merged key by key into
    // user_info, and top into the root of the data. Text that does not parse falls back to an
    // empty object and so overrides nothing.
    void signInAs(int xp, const std::string& info, const std::string& top = "{}") {
        Value data = userData(5, xp);
        const Value extra = platform::Json::parseOr(info, Value::object());
        for (const auto& key : extra.keys())
            data.get("user_info").set(key, extra.get(key));
        const Value more = platform::Json::parseOr(top, Value::object());
        for (const auto& key : more.keys())
            data.set(key, more.get(key));
        signIn(data);
    }

    // One fixture serves a whole table of cases, so the tests clear this before each case;
    // otherwise the size checks would count the popups of earlier rows.
    std::vector<std::shared_ptr<core::PopupCreateEventVO>> queued;
    int triggers = 0;
};

TEST_F(BonusCheckCommandsTest, LoginBonusAddsItsPartsAndSkipsTheBrandNewPlayer) {
    struct Case {
        const char* name;
        int xp;
        const char* info;
        bool popup;
        int total, collection;
    };
    // The total is the sum of the parts, 100 + 20 + 5 = 125, and a part that is not set counts as
    // 0. A total of 0 still queues the popup, whereas an experience of 1 holds it back even with
    // all three parts set.
    const std::vector<Case> cases{
        {"all three", 5000, R"({"base_bonus": 100, "lgn_bonus": 20, "cll_bonus": 5})", true, 125, 5},
        {"no collection bonus", 5000, R"({"base_bonus": 100, "lgn_bonus": 20})", true, 120, 0},
        {"nothing set", 5000, "{}", true, 0, 0},
        {"brand-new player", 1, R"({"base_bonus": 100, "lgn_bonus": 20, "cll_bonus": 5})", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queued.clear();
        triggers = 0;
        signInAs(c.xp, c.info);
        dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_LOGIN_BONUS));
        ASSERT_EQ(queued.size(), c.popup ? 1u : 0u);
        if (!c.popup) continue;
        EXPECT_FALSE(queued[0]->showImmediate);
        auto vo = std::dynamic_pointer_cast<PopupVOLoginBonus>(queued[0]->vo);
        ASSERT_TRUE(vo);
        EXPECT_EQ(vo->chipsReward, c.total);
        EXPECT_EQ(vo->bonusCollection, c.collection);
        EXPECT_EQ(vo->topInfo, locale->msg("36"));
        EXPECT_EQ(triggers, 0);
        // No popup exists to be closed, so its close callback is run by hand. The count is read
        // before and after to show that queueing the popup alone does not reach the trigger point.
        vo->closeCallback()();
        EXPECT_EQ(triggers, 1) << "closing is the login advert trigger point";
    }
}

TEST_F(BonusCheckCommandsTest, ComeBackBonusForDaysOneToFiveOnly) {
    struct Case {
        const char* name;
        int xp;
        const char* info;
        const char* top;
        const char* adsParam;
        int day;  // 0: no popup
    };
    const char* withLogin = R"({"events": {"login": {"type": "popup"}}})";
    // Only days 1 to 5 give a popup, and a day sent as the text "2" counts as 2. The last three
    // rows show when the bonus gives way to an advert: show_ads must be on and the advert
    // parameters must hold a login event. With just one of these, day 3 still gets its popup.
    const std::vector<Case> cases{
        {"day 1", 5000, R"({"fday_bonus": 1})", "{}", "", 1},
        {"day 3", 5000, R"({"fday_bonus": 3})", "{}", "", 3},
        {"day 5", 5000, R"({"fday_bonus": 5})", "{}", "", 5},
        {"day as text", 5000, R"({"fday_bonus": "2"})", "{}", "", 2},
        {"day 0", 5000, R"({"fday_bonus": 0})", "{}", "", 0},
        {"day 6, past the series", 5000, R"({"fday_bonus": 6})", "{}", "", 0},
        {"a negative day", 5000, R"({"fday_bonus": -2})", "{}", "", 0},
        {"no day", 5000, "{}", "{}", "", 0},
        {"brand-new player", 1, R"({"fday_bonus": 3})", "{}", "", 0},
        {"adverts at login", 5000, R"({"fday_bonus": 3})", R"({"show_ads": 1})", withLogin, 0},
        {"adverts, none at login", 5000, R"({"fday_bonus": 3})", R"({"show_ads": 1})", R"({"events": {}})", 3},
        {"login advert, adverts off", 5000, R"({"fday_bonus": 3})", R"({"show_ads": 0})", withLogin, 3},
    };
    auto params = injector().getInstance<core::AppParams>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queued.clear();
        signInAs(c.xp, c.info, c.top);
        Value p = Value::object();
        // The parameters object is shared by all rows, so each row writes this key again, with an
        // empty text where it has no advert rules. Otherwise the rules of one row would still hold
        // in the next.
        p.set("ads_chartBoost", std::string(c.adsParam).empty() ? Value("") : Value(std::string(c.adsParam)));
        params->setParams(nsModelSetterKey(), p, true);
        dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_RETENTION_BONUS));
        ASSERT_EQ(queued.size(), c.day > 0 ? 1u : 0u);
        if (c.day == 0) continue;
        auto vo = std::dynamic_pointer_cast<PopupVORetentionBonus>(queued[0]->vo);
        ASSERT_TRUE(vo);
        // The index of the due reward counts from 1, like the day itself.
        EXPECT_EQ(vo->rewardIndex(), c.day);
        // The popup carries the whole series of five whichever day is due. The list counts from 0,
        // so index 2 is day 3, with its 10 of reward "1" and 1500 of reward "2".
        ASSERT_EQ(vo->rewards().size(), 5u);
        auto day3 = vo->rewards()[2];
        ASSERT_EQ(day3->rewards().size(), 2u);
        EXPECT_EQ(day3->getReward("1")->qty(), 10);
        EXPECT_EQ(day3->getReward("2")->qty(), 1500);
    }
}

}  // namespace
}  // namespace bingo
