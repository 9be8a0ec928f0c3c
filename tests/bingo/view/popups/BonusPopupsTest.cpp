// The login bonus and come-back bonus popups on the popup queue, with their art libraries: what
// they show, and that what they credit is what the server answers it paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/store/CmdAppCheckLoginBonus.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/support/GeneralPopupsContext.h"
#include "bingo/view/popups/PopupLoginBonus.h"
#include "bingo/view/popups/PopupRetentionBonus.h"
#include "bingo/view/popups/RetentionBonusSlot.h"
#include "bingo/vo/popups/PopupVOLoginBonus.h"
#include "bingo/vo/popups/PopupVORetentionBonus.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;

// Opens the two bonus popups through the popup-create event, presses their buttons, and plays the
// server by calling the stored callbacks by hand, so a test can look at the player both before and
// after the answer. Time moves only when a test advances the host clock, so openings and closings
// need an explicit advance before they can be checked. Viral and log events land in one list of
// strings that the tests count. The two Open bases supply the keys that the guarded setters on
// rewards and popup data ask for.
class BonusPopupsTest : public bingotest::GeneralPopupsContext,
                        protected core::nsModelSetter::Open,
                        protected core::nsVOSetter::Open {
protected:
    // One handler serves both event types, so it tells them apart by cast: a viral post is
    // recorded as "viral" plus its post id, a logged event as "log" plus its name.
    void SetUp() override {
        GeneralPopupsContext::SetUp();
        for (const char* type : {BingoViralEvent::POST, LoggerEvent::LOG_EVENT}) {
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                if (auto* viral = dynamic_cast<BingoViralEvent*>(&e)) heard.push_back("viral " + viral->post()->id());
                if (auto* logged = dynamic_cast<LoggerEvent*>(&e)) heard.push_back("log " + logged->eventName());
            });
        }
    }

    // Signs in a player whose data is the standard set with the keys of extra laid over it, so a
    // key in both takes the value from extra. Text that does not parse falls back to an empty
    // object and adds nothing.
    void signInWith(int chips, const std::string& extra = "") {
        Value data = userData(5, 5000, chips);
        const Value more = platform::Json::parseOr(extra.empty() ? "{}" : extra, Value::object());
        for (const auto& key : more.keys())
            data.set(key, more.get(key));
        signIn(data);
    }

    // Opens the popup directly, without the command that decides whether a bonus is due. The total
    // is the sum of the three parts, 100 + 20 + 5 = 125 by default. The 400 ms let the queue show
    // the popup; the result is null when none is shown.
    std::shared_ptr<PopupLoginBonus> openLoginBonus(int base = 100, int level = 20, int collection = 5) {
        auto vo = std::make_shared<PopupVOLoginBonus>();
        vo->bonusDefault = base;
        vo->bonusLevel = level;
        vo->bonusCollection = collection;
        vo->chipsReward = base + level + collection;
        vo->topInfo = "Your bonus is ready";
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupLoginBonus>(), vo)));
        host.advance(400);
        return shown<PopupLoginBonus>();
    }

    // Builds five days of rewards in push order, so the third JSON text is what day 3 pays. Reward
    // keys are kinds and values are amounts: in the claim test below, kind 1 raises chips and kind
    // 2 raises coins.
    std::shared_ptr<PopupRetentionBonus> openRetention(int day) {
        auto vo = std::make_shared<PopupVORetentionBonus>(day);
        for (const char* rewards : {R"({"2":1000,"3":5})", R"({"1":10})", R"({"1":10,"2":1500})", R"({"1":15,"4":10})",
                                    R"({"1":20,"3":10})"}) {
            auto data = injector().getInstance<RewardData>();
            data->init(nsModelSetterKey(), platform::Json::parseOr(rewards, Value::object()));
            vo->pushReward(nsVOSetterKey(), data);
        }
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupRetentionBonus>(), vo)));
        host.advance(400);
        return shown<PopupRetentionBonus>();
    }

    // What was dispatched, in order, in the forms "viral <id>" and "log <name>"; it is not cleared
    // between the steps of a test.
    std::vector<std::string> heard;
};

// The amount paid (110) differs from the amount shown (125) on purpose: crediting the popup's own
// total would give 1125 chips, not 1110.
TEST_F(BonusPopupsTest, LoginBonusShowsItsPartsAndCreditsOnlyWhatTheServerPaid) {
    // With 1000 chips against a limit of 5000 this non-payer is below the limit, so the claim goes
    // to the server.
    signInWith(1000, R"({"is_payer": 0, "nonPayersChipLimit": 5000})");
    auto popup = openLoginBonus();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(popup, "chipsTxt"), "125");
    EXPECT_EQ(textOf(popup, "countTxt3"), "100");
    EXPECT_EQ(textOf(popup, "countTxt1"), "20");
    EXPECT_EQ(textOf(popup, "countTxt2"), "5");
    EXPECT_EQ(textOf(popup, "infoTxt"), "Your bonus is ready");
    EXPECT_FALSE(find(popup, "closeBtn")->visible()) << "the claim button is the only way out";
    EXPECT_DOUBLE_EQ(popup->scaleX(), 0.85);
    shoot("popup_login_bonus.png");

    click(find(popup, "claimBtn"));
    host.advance(100);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    ASSERT_EQ(paramsOf("Progress.rwdBonus").size(), 1u);
    EXPECT_EQ(player->chips(), 1000) << "nothing is credited before the server answers";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "viral 17"), 1) << "the share box starts ticked";

    // The answer gives the wait in seconds while the player keeps milliseconds: 14400 * 1000 =
    // 14400000.
    successOf(0).call({platform::Json::parseOr(R"({"bonus_time_left": 14400, "chips_paid": 110})", Value::object())});
    EXPECT_EQ(player->chips(), 1110) << "the server decided what was paid";
    EXPECT_DOUBLE_EQ(player->timeLeftForDailyBonus(), 14400000);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "log loginBonus"), 1);
}

// A claim is held back when the player is marked a non-payer, a limit is given, and the chips have
// reached it. Equality counts as reached: 5000 of 5000 is refused and 4999 is not. If the payer
// mark or the limit is absent, the claim goes through even with 9000 chips.
TEST_F(BonusPopupsTest, LoginBonusRefusedAtTheChipLimitAsksNothingOfTheServer) {
    struct Case {
        const char* name;
        int chips;
        const char* data;
        bool refused;
    };
    const std::vector<Case> cases{
        {"non-payer at exactly the limit", 5000, R"({"is_payer": 0, "nonPayersChipLimit": 5000})", true},
        {"non-payer as text at the limit", 6000, R"({"is_payer": "0", "nonPayersChipLimit": 5000})", true},
        {"non-payer below the limit", 4999, R"({"is_payer": 0, "nonPayersChipLimit": 5000})", false},
        {"payer above the limit", 9000, R"({"is_payer": 1, "nonPayersChipLimit": 5000})", false},
        {"no payer mark", 9000, R"({"nonPayersChipLimit": 5000})", false},
        {"no limit", 9000, R"({"is_payer": 0})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the recorded calls are emptied first; otherwise a
        // request from an earlier case would be counted in this one.
        calls.clear();
        callParams.clear();
        signInWith(c.chips, c.data);
        auto popup = openLoginBonus();
        ASSERT_TRUE(popup);
        click(find(popup, "claimBtn"));
        host.advance(400);
        EXPECT_EQ(paramsOf("Progress.rwdBonus").size(), c.refused ? 0u : 1u);
        auto notice = shown<PopupGeneric>();
        EXPECT_EQ(notice != nullptr, c.refused);
        // The notice must name the limit, and it is dismissed here so that it is not still showing
        // when the next case looks for its popups.
        if (notice) {
            EXPECT_NE(textOf(notice, "bodyTxt").find("5000"), std::string::npos) << textOf(notice, "bodyTxt");
            click(find(notice, "btn1"));
            host.advance(400);
        }
        // This holds in both branches: a refused claim credits nothing, and an accepted one is
        // still waiting for an answer that this test does not give.
        EXPECT_EQ(player->chips(), c.chips);
    }
}

// The back end keeps the bonus due while it is held, so every start would offer it again: the
// notice is given once, and the bonus is offered again once the player is below the limit.
TEST_F(BonusPopupsTest, AHeldLoginBonusIsAnnouncedOnceAcrossStarts) {
    // The other tests create the popup themselves. Here the command is mapped to its event,
    // because whether the bonus is offered at all is the thing under test.
    context->commandMap()->mapEvent(BingoEvent::CHECK_LOGIN_BONUS,
                                    platform::mvc::ClassRef::of<CmdAppCheckLoginBonus>());
    const char* held = R"({"is_payer": 0, "nonPayersChipLimit": 5000})";
    // Stands for one start of the game: asks for the check, lets a popup open, and returns it, or
    // null when the command offers nothing.
    auto check = [this] {
        dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_LOGIN_BONUS));
        host.advance(400);
        return shown<PopupLoginBonus>();
    };
    signInWith(7000, held);
    auto popup = check();
    ASSERT_TRUE(popup) << "the first start offers it";
    click(find(popup, "claimBtn"));
    host.advance(400);
    auto notice = shown<PopupGeneric>();
    ASSERT_TRUE(notice) << "and says it is held";
    click(find(notice, "btn1"));
    host.advance(400);

    // The chips differ from the first start but are still over 5000, so the silence depends on the
    // hold continuing and not on an unchanged balance.
    signInWith(7200, held);
    EXPECT_FALSE(check()) << "the next start says nothing more about it";

    signInWith(3000, held);
    popup = check();
    ASSERT_TRUE(popup) << "below the limit it is offered";
    click(find(popup, "claimBtn"));
    host.advance(400);
    // The calls were not cleared in this test, so a count of one also proves that the held claim
    // on the first start sent nothing.
    EXPECT_EQ(paramsOf("Progress.rwdBonus").size(), 1u);
    signInWith(7000, held);
    EXPECT_TRUE(check()) << "held anew, it is announced anew";
}

// Opens the popup on the first, a middle and the last day, so the row is seen with no past days,
// with both kinds of neighbour, and with no days to come.
TEST_F(BonusPopupsTest, ComeBackSlotsShowThePastTodayAndTheDaysToCome) {
    signInWith(1000);
    for (int day : {1, 3, 5}) {
        SCOPED_TRACE(day);
        auto popup = openRetention(day);
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->slots().size(), 5u);
        for (int i = 1; i <= 5; ++i) {
            auto status = popup->slots()[static_cast<std::size_t>(i - 1)]->status();
            ASSERT_TRUE(status);
            // Days count from 1 and slots from 0. For day 3, slots 0 and 1 are collected, slot 2
            // is today, and slots 3 and 4 are to come.
            const int expected = i == day  ? RetentionBonusSlot::STATUS_TODAY
                                 : i < day ? RetentionBonusSlot::STATUS_COLLECTED
                                           : RetentionBonusSlot::STATUS_TO_COME;
            EXPECT_EQ(status->currentFrame(), expected) << "slot " << i;
            // The slot's own artwork is chosen by its day number, independently of the status
            // frame checked above.
            EXPECT_EQ(popup->slots()[static_cast<std::size_t>(i - 1)]->display()->currentFrame(), i);
        }
        EXPECT_FALSE(find(popup, "closeBtn")->visible());
        // The panel and its row of days stand centred on the stage. Today's glow widens its slot
        // about the slot's own centre, so the row is measured by the slots' centres.
        auto centre = [&](const auto& slot) {
            const auto box = slot->getBounds(stage.get());
            return box.x + box.width / 2;
        };
        // The middle of the first and last slot centres must fall on x = 1024, half of the 2048
        // stage width, within 4 units.
        EXPECT_NEAR((centre(popup->slots().front()) + centre(popup->slots().back())) / 2, 1024, 4);
        const auto panel = find(popup, "claimBtn")->parent()->getBounds(stage.get());
        EXPECT_NEAR(panel.x + panel.width / 2, 1024, 12);
        if (day == 3) shoot("popup_comeback.png");
        EXPECT_EQ(textOf(popup->slots()[2], "rwrd1Txt").empty(), false) << "day 3 pays two rewards";
        EXPECT_EQ(textOf(popup->slots()[1], "rwrd1Txt"), "") << "day 2 pays one";
        // Removes the popup and lets the removal finish, so the next day's popup does not meet
        // this one still on the queue.
        popup->cleanUp();
        host.advance(400);
    }
}

// Follows a claim through its two phases: the request with nothing credited, then the answer,
// which credits the rewards, marks the slot and starts the closing animation.
TEST_F(BonusPopupsTest, ComeBackClaimCreditsTheServersRewardThenCloses) {
    signInWith(1000);
    const int coins = player->coins();
    auto popup = openRetention(3);
    ASSERT_TRUE(popup);
    // Both clicks come before any answer, so the second one tests that a pending claim cannot be
    // sent again.
    click(find(popup, "claimBtn"));
    click(find(popup, "claimBtn"));
    ASSERT_EQ(paramsOf("Progress.fDayRwdBonus").size(), 1u) << "claimed once";
    EXPECT_EQ(player->chips(), 1000);
    // Kind 1 adds 10 chips (1000 to 1010) and kind 2 adds 1500 coins to the balance noted at the
    // start.
    successOf(0).call({platform::Json::parseOr(R"({"day": 3, "reward": {"1": 10, "2": 1500}})", Value::object())});
    EXPECT_EQ(player->chips(), 1010);
    EXPECT_EQ(player->coins(), coins + 1500);
    EXPECT_EQ(popup->slots()[2]->status()->currentFrame(), RetentionBonusSlot::STATUS_CLAIMED);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "log comebackReward"), 1);
    // The popup must still be open 1000 ms after the answer and be closed by 4000 ms, so the
    // effects are not cut short and the queue is not blocked for good.
    host.advance(1000);
    EXPECT_NE(popup->status(), core::Popup::STATUS_CLOSED) << "open while the tick plays and the texts rise";
    host.advance(3000);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
}

// A failed claim must still release the queue: the popup closes by itself within 3000 ms, with the
// balance as it was.
TEST_F(BonusPopupsTest, ComeBackClaimTheServerRefusesCreditsNothing) {
    signInWith(1000);
    auto popup = openRetention(2);
    ASSERT_TRUE(popup);
    click(find(popup, "claimBtn"));
    ASSERT_EQ(calls.size(), 1u);
    calls[0]->failureCallback().call({Value("refused")});
    host.advance(3000);
    EXPECT_EQ(player->chips(), 1000);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
}

}  // namespace
}  // namespace bingo
