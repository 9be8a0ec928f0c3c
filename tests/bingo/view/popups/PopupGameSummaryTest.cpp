/*
 * Drives the round summary popup from its creation event to its close and checks what reaches the
 * player, the HUD and the server. The fixture listens on the context's event dispatcher and
 * records stat changes, shares, closes and the chest log, while the tests play time on the host's
 * clock and answer the chest call by hand. A round runs in a fixed order: the counters count up
 * and credit, then chests open in batches of up to three as keys are spent, then CONTINUE closes
 * the popup and runs its callback. Since open() signs the player in afresh, expected balances are
 * sums on top of the same starting values.
 */
#include "bingo/view/popups/PopupGameSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/popups/PopupGameSummaryMediator.h"
#include "bingo/view/popups/RewardFlight.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/logger/LoggerTypeChestUnlockVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

// The Open base gives access to nsVOSetterKey(), without which the popup's data object can't be
// filled.
class PopupGameSummaryTest : public bingotest::HudTestContext, protected core::nsVOSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        // Changes are kept in the order they are made, as the tests compare both amounts and
        // sequence. The types seen below are 0 for chips, 1 for coins, 3 for experience and 4 for
        // keys.
        context->eventDispatcher()->addEventListener(PlayerStatChangeEvent::SET_VALUES,
                                                     [this](platform::events::Event& e) {
                                                         auto& change = static_cast<PlayerStatChangeEvent&>(e);
                                                         changes.push_back({change.statType(), change.qty()});
                                                     });
        context->eventDispatcher()->addEventListener(PopupGameSummary::GAME_SUMMARY_CLOSE,
                                                     [this](platform::events::Event&) { ++closes; });
        context->eventDispatcher()->addEventListener(BingoViralEvent::POST, [this](platform::events::Event& e) {
            // A share is flattened to "id key count", for example "11 chestUnlock_1 1", so that a
            // whole list can be compared at once.
            auto post = static_cast<BingoViralEvent&>(e).post();
            shares.push_back(post->id() + " " + post->key().value_or("") + " " + std::to_string(post->maxCount()));
        });
        context->eventDispatcher()->addEventListener(LoggerEvent::LOG_EVENT, [this](platform::events::Event& e) {
            auto& logged = static_cast<LoggerEvent&>(e);
            // Other log events are passed over, and a later unlock log would replace an earlier
            // one.
            if (logged.eventName() == LoggerEvent::TYPE_CHEST_UNLOCK)
                unlockLog = std::dynamic_pointer_cast<LoggerTypeChestUnlockVO>(logged.loggerData());
        });
    }

    // The summary command's request: queued, with the round's payout.
    std::shared_ptr<PopupGameSummary> open(int chips, int xp, int coins, int chests, int keys,
                                           const std::string& info = "Tip: buy more cards to win more often.",
                                           int shutChests = 0) {
        // Each opening resets the player to 1600 experience, 1000 chips, 10 coins, 5 boosters and
        // the given keys.
        signIn(userData(6, 1600, 1000, 10, 5, keys));
        auto vo = std::make_shared<PopupVOGameSummary>();
        vo->setChips(nsVOSetterKey(), chips);
        vo->setXp(nsVOSetterKey(), xp);
        vo->setCoins(nsVOSetterKey(), coins);
        vo->setChest(nsVOSetterKey(), chests);
        vo->setShutChests(nsVOSetterKey(), shutChests);
        vo->setInfo(nsVOSetterKey(), info);
        // Two kinds of item, 2 + 1 = 3 pieces: the collections counter shows the pieces, the
        // unlock log lists the kinds.
        vo->pushCollection(nsVOSetterKey(), "itm_1", 2);
        vo->pushCollection(nsVOSetterKey(), "itm_3", 1);
        // The credits are copied at the moment the callback runs, so a test can tell those made
        // before it from any that come later.
        vo->setCloseCallback(nsVOSetterKey(), [this] {
            ++continued;
            changesAtContinue = changes;
        });
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGameSummary>(), vo)));
        // Long enough for the popup to be up, but too short for the counting to begin: the chips
        // counter still reads 0.
        host.advance(300);
        auto popup = controller->activePopups().empty()
                         ? nullptr
                         : std::dynamic_pointer_cast<PopupGameSummary>(controller->activePopups().front());
        // An ASSERT can't be used in a function that returns a value, so the failure is noted here
        // and the tests stop on the null themselves.
        EXPECT_TRUE(popup);
        return popup;
    }
    static std::shared_ptr<DisplayObjectContainer> art(const core::Popup& popup) {
        // Goes from the top child down and takes the first container that holds the button. The
        // index is lowered inside the condition, so the unsigned value never wraps within the body
        // and a popup without children is skipped.
        for (std::size_t i = popup.numChildren(); i-- > 0;) {
            auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(i));
            if (child && child->getChildByName("continueBtn")) return child;
        }
        return nullptr;
    }
    static std::string textOf(const core::Popup& popup, const std::string& name) {
        auto field = std::dynamic_pointer_cast<TextField>(art(popup)->getChildByName(name));
        return field ? field->text() : "<none>";
    }
    // The click is dispatched straight to the button whether or not it is enabled, so refusing an
    // early press is left to the code under test.
    void pressContinue(const core::Popup& popup) {
        art(popup)
            ->getChildByName("continueBtn")
            ->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    // Answers the chest call with one reward text per element given.
    void answerChests(const Value& reply) {
        auto asked = paramsOf(PopupGameSummaryMediator::API);
        // All chests are asked for in a single call. With none or several this returns before any
        // callback runs.
        ASSERT_EQ(asked.size(), 1u);
        // Other calls share the list, so the chest call is picked out by its name rather than by
        // its position.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i]->api() == PopupGameSummaryMediator::API) calls[i]->successCallback().call({reply});
        }
    }
    // Spending is recorded as negative quantities, so {4, -3} and then {4, -2} add up to 5.
    int keysSpent() const {
        int spent = 0;
        for (auto [type, qty] : changes) {
            if (type == PlayerStatChangeEvent::TYPE_KEYS) spent -= qty;
        }
        return spent;
    }

    // Pairs of stat type and signed quantity.
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> shares;
    std::shared_ptr<LoggerTypeChestUnlockVO> unlockLog;
    int closes = 0;
    int continued = 0;
    // The credits made when the summary's continuation ran.
    std::vector<std::pair<int, int>> changesAtContinue;
};

TEST_F(PopupGameSummaryTest, CountsUpAndCreditsChipsXpAndCoinsThenOpensFiveChestsInTwoBatches) {
    auto popup = open(120, 30, 45, 5, 5);
    ASSERT_TRUE(popup);
    // The counters start at zero, and CONTINUE is held back while there are chests to open.
    EXPECT_EQ(textOf(*popup, "chipsTxt"), "0");
    EXPECT_EQ(textOf(*popup, "infoTxt"), "") << "chests take the tip's place";
    EXPECT_FALSE(popup->continueEnabled());
    auto asked = paramsOf(PopupGameSummaryMediator::API);
    ASSERT_EQ(asked.size(), 1u);
    // One call covers all five chests; the split into batches of three and two is made on this
    // side alone.
    EXPECT_EQ(asked[0].get("qty").toInt(), 5);
    // The first batch is laid out at once, the last three of the list, unopened.
    ASSERT_EQ(popup->chestsOnShow().size(), 3u);
    // Each place is an offset from the box's corner in parts of its spacing: the first chest
    // stands at x = 1038 - 140 = 898 and y = 496 + 33.8 = 529.8, the third at 1238 and 834.
    const double x0 = 1038, y0 = 496, dx = 400, dy = 338;
    const double places[3][2] = {
        {x0 - 0.35 * dx, y0 + 0.1 * dy}, {x0 + dx + 0.1 * dx, y0 + 0.1 * dy}, {x0 + 0.5 * dx, y0 + dy}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(popup->chestsOnShow()[i]->x(), places[i][0]) << i;
        EXPECT_DOUBLE_EQ(popup->chestsOnShow()[i]->y(), places[i][1]) << i;
        EXPECT_DOUBLE_EQ(popup->chestsOnShow()[i]->scale(), 1.5);
    }
    // The reply is a list of JSON texts, one reward per chest. Coins, kind 2, come twice, so the
    // sums and the shares below can show that repeats are handled.
    Value reply = Value::array();
    for (const char* reward : {R"({"1":"100"})", R"({"2":"50"})", R"({"3":"2"})", R"({"4":"1"})", R"({"2":"500"})"})
        reply.push(reward);
    answerChests(reply);
    EXPECT_TRUE(popup->chestsOnShow().front()->opened() == false) << "chests wait for the counting";

    // One second of lead-in, 600 ms for each of the four counters and 100 ms to spare: 3500 ms, by
    // which the first batch has just opened.
    host.advance(1000 + 4 * 600 + 100);
    EXPECT_EQ(textOf(*popup, "chipsTxt"), "120");
    EXPECT_EQ(textOf(*popup, "xpTxt"), "30");
    EXPECT_EQ(textOf(*popup, "coinsTxt"), "45");
    EXPECT_EQ(textOf(*popup, "collectionsTxt"), "3");
    // At least four, not exactly four, as only the first four changes are compared here. Three
    // chests are paid for by one change of -3.
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ((std::vector<std::pair<int, int>>(changes.begin(), changes.begin() + 4)),
              (std::vector<std::pair<int, int>>{{0, 120}, {3, 30}, {1, 45}, {4, -3}}))
        << "credits in counting order, then one key per chest of the first batch";
    for (const auto& chest : popup->chestsOnShow())
        EXPECT_TRUE(chest->opened());
    EXPECT_FALSE(popup->continueEnabled());
    // Rewards are dealt from the end of the list, so the first chest shows the fifth element, 500
    // coins, on frame 2.
    auto firstChest = popup->chestsOnShow().front();
    EXPECT_EQ(firstChest->rewardClip()->currentFrame(), 2) << "the first chest gets the last element: coins";

    host.advance(3000);
    EXPECT_EQ(keysSpent(), 5);
    // Only the batch in play is listed, so the count falls from three to two although five chests
    // were opened.
    ASSERT_EQ(popup->chestsOnShow().size(), 2u) << "the second batch";
    // Two chests are laid out differently from three: x = 1038 - 40 = 998 for the first and y =
    // 496 + 169 = 665 for the second.
    EXPECT_DOUBLE_EQ(popup->chestsOnShow()[0]->x(), x0 - 0.1 * dx);
    EXPECT_DOUBLE_EQ(popup->chestsOnShow()[1]->y(), y0 + 0.5 * dy);
    EXPECT_TRUE(popup->continueEnabled()) << "given back at the start of the last batch";
    // The rewards of all chests reach the player: chips 100, coins 50 + 500, boosters 2, keys 1.
    EXPECT_EQ(player->chips(), 1000 + 120 + 100);
    // 10 at the start, 45 from the round and 50 + 500 from two chests: 605.
    EXPECT_EQ(player->coins(), 10 + 45 + 550);
    EXPECT_EQ(player->boosters(), 5 + 2);
    // All five keys are spent and one is won back from a chest, which leaves 1.
    EXPECT_EQ(player->keys(), 5 - 5 + 1);
    EXPECT_EQ(player->xp(), 1600 + 30);
    // Five rewards but four kinds: the second coin reward adds no share.
    EXPECT_EQ(shares, (std::vector<std::string>{"11 chestUnlock_1 1", "11 chestUnlock_2 1", "11 chestUnlock_3 1",
                                                "11 chestUnlock_4 1"}))
        << "the first reward of each kind is shared once";
    ASSERT_TRUE(unlockLog);
    EXPECT_EQ(unlockLog->coinsGained, 550);
    EXPECT_EQ(unlockLog->totalCollItem, 5);
    // Each item kind is named once, whatever its quantity.
    EXPECT_EQ(unlockLog->collItemWon.value_or(""), "itm_1,itm_3");

    pressContinue(*popup);
    // The press closes the popup, and both the close event and the callback come exactly once.
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(continued, 1);
}

// Each credit flies from its counter to the HUD's counter of its kind, which counts it up.
TEST_F(PopupGameSummaryTest, CreditsFlyToTheirHudCountersWhichCountUp) {
    // As in the game, the HUD comes after the sign-in and shows the player's chips.
    signIn(userData(6, 1600, 1000, 10, 5, 5));
    addHud();
    host.advance(100);
    auto popup = open(120, 30, 45, 0, 5);
    ASSERT_TRUE(popup);
    auto layer = viewport->tooltipContainer();
    auto chips = hud->top()->chips();
    ASSERT_TRUE(chips);
    // The counter must show the balance before the round, or the later 1120 would prove nothing.
    ASSERT_EQ(chips->shownValue(), 1000);
    // The layer keeps its edge anchors; the flying icons come on top of them.
    const std::size_t anchors = layer->numChildren();
    // Measures from centre to centre, with both bounds taken in the layer's coordinates because
    // the icon and the counter have different parents.
    auto gap = [&](const platform::display::DisplayObjectPtr& icon) {
        const auto a = icon->getBounds(layer.get()), b = chips->getBounds(layer.get());
        return std::hypot(a.x + a.width / 2 - (b.x + b.width / 2), a.y + a.height / 2 - (b.y + b.height / 2));
    };
    // Just after the lead-in second, when the chips' icons are in the air and those of the next
    // counter have not yet joined them.
    host.advance(1000 + 40);
    ASSERT_EQ(layer->numChildren() - anchors, static_cast<std::size_t>(RewardFlight::ICONS)) << "the chips leave";
    auto first = layer->getChildAt(anchors);
    // The distance is taken as soon as the icons leave; 300 ms later the first must have covered
    // over a fifth of it.
    const double start = gap(first);
    host.advance(300);
    EXPECT_LT(gap(first), start * 0.8) << "on their way to the chips counter";
    shoot("summary_counting.png");
    host.advance(600);
    EXPECT_EQ(chips->shownValue(), 1000 + 120) << "the HUD counted the round's chips up";
    // Time for the experience and the coins to count, 600 ms each, and for the last icons to land.
    host.advance(2 * 600 + 600);
    // Only the anchors may be left, so a flight that forgot to remove its icons would show here.
    EXPECT_EQ(layer->numChildren(), anchors) << "every icon lands and goes";
}

// One way the chest call can turn out: the chests in the round, the reply, how many chests should
// open, and how long to play the clock before looking.
struct ReplyCase {
    const char* name;
    int chests;
    std::optional<std::string> reply;  // JSON; none: never answered
    int opened;
    double waitMs;
};

class ChestReplies : public PopupGameSummaryTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ChestReplies, AlwaysGiveTheWayOnBackAndSpendKeysOnlyForChestsOpened) {
    const ReplyCase& c = GetParam();
    // Three keys are at hand in every case, so it is the reply and not the keys that limits what
    // opens.
    auto popup = open(10, 5, 0, c.chests, 3);
    ASSERT_TRUE(popup);
    // With no chest there is no call to answer, and the tip takes the box instead.
    if (c.chests == 0) {
        EXPECT_TRUE(paramsOf(PopupGameSummaryMediator::API).empty()) << "nothing to unlock";
        EXPECT_EQ(textOf(*popup, "infoTxt"), "Tip: buy more cards to win more often.");
        auto tip = std::dynamic_pointer_cast<TextField>(art(*popup)->getChildByName("infoTxt"));
        ASSERT_TRUE(tip);
        EXPECT_LE(tip->textWidth(), tip->width()) << "the tip wraps instead of running past its box";
        EXPECT_LE(tip->textHeight(), tip->height());
        EXPECT_TRUE(popup->continueEnabled()) << "usable from the start";
    } else if (c.reply) {
        answerChests(*platform::Json::parse(*c.reply));
    }
    host.advance(static_cast<std::int64_t>(c.waitMs));
    // Checked in every case: a bad, short or absent reply must not leave the player stuck on the
    // summary.
    EXPECT_TRUE(popup->continueEnabled());
    // Keys follow the chests opened, not those asked for: three chests with one reward in the
    // reply open one and cost one key.
    EXPECT_EQ(keysSpent(), c.opened);
    int opened = 0;
    for (const auto& chest : popup->chestsOnShow())
        opened += chest->opened() ? 1 : 0;
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(textOf(*popup, "chipsTxt"), "10") << "the counters count whatever the chests do";
    pressContinue(*popup);
    EXPECT_EQ(continued, 1);
}

// 4000 ms outlasts the 3400 ms of lead-in and counting. Where no reply comes, the wait is instead
// just past the mediator's timeout, which is what gives CONTINUE back.
INSTANTIATE_TEST_SUITE_P(Cases, ChestReplies,
                         ::testing::Values(ReplyCase{"NoChest", 0, std::nullopt, 0, 4000},
                                           ReplyCase{"NotAList", 3, R"({"error":1})", 0, 4000},
                                           ReplyCase{"TooShort", 3, R"(["{\"1\":\"100\"}"])", 1, 4000},
                                           ReplyCase{"NeverComes", 2, std::nullopt, 0,
                                                     PopupGameSummaryMediator::REPLY_TIMEOUT_SECONDS * 1000 + 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A round's chests with no key to open them: they stand shut in the chests' box instead of the
// tip, nothing is asked of the server and no key is spent.
TEST_F(PopupGameSummaryTest, ChestsWithoutKeysStandShutInTheBox) {
    for (const int shut : {1, 2}) {
        SCOPED_TRACE(shut);
        // No chests to open and no keys; the shut ones are passed separately, so they are shown
        // without a call being made.
        auto popup = open(10, 5, 0, 0, 0, "Tip: buy more cards to win more often.", shut);
        ASSERT_TRUE(popup);
        EXPECT_EQ(textOf(*popup, "infoTxt"), "") << "the chests take the tip's place";
        ASSERT_EQ(popup->chestsOnShow().size(), static_cast<std::size_t>(shut));
        EXPECT_TRUE(paramsOf(PopupGameSummaryMediator::API).empty()) << "nothing to unlock";
        EXPECT_TRUE(popup->continueEnabled());
        // Longer than the whole counting, after which chests that can be opened would have done
        // so.
        host.advance(4000);
        for (const auto& chest : popup->chestsOnShow())
            EXPECT_FALSE(chest->opened());
        EXPECT_EQ(keysSpent(), 0);
        if (shut == 2) shoot("summary_shut_chests.png");
        pressContinue(*popup);
        // Lets the popup go before the next pass opens its own, since open() takes the front of
        // the active popups.
        host.advance(1000);
    }
}

// Without a chest the box shows the level's tip, whichever the settings pick: it wraps inside the
// box, so no word of it is cut at the box's edges.
TEST_F(PopupGameSummaryTest, EveryLevelTipFitsTheChestsBox) {
    const Value tips = settings->getSettings("tips", "tip");
    // An empty list would skip the loop and let the test pass without checking a single tip.
    ASSERT_FALSE(tips.keys().empty());
    for (const auto& id : tips.keys()) {
        const std::string tip = locale->msg(tips.get(id).get("text_id").toString());
        SCOPED_TRACE(tip);
        auto popup = open(10, 5, 0, 0, 0, tip);
        ASSERT_TRUE(popup);
        auto field = std::dynamic_pointer_cast<TextField>(art(*popup)->getChildByName("infoTxt"));
        ASSERT_TRUE(field);
        // The whole text must be in the field, so a tip that fits only because it was shortened
        // fails.
        EXPECT_EQ(field->text(), tip);
        EXPECT_LE(field->textWidth(), field->width());
        EXPECT_LE(field->textHeight(), field->height());
        pressContinue(*popup);
        host.advance(4000);
    }
}

// The key hint of the first summary, on the top-most layer, frames the popup's one chest.
TEST_F(PopupGameSummaryTest, TheKeyHintFramesTheFirstSummarysChest) {
    auto popup = open(40, 12, 2, 1, 1);
    ASSERT_TRUE(popup);
    // The chest call is left unanswered, so the chest is still shut and in its place when it is
    // measured.
    host.advance(1500);
    ASSERT_EQ(popup->chestsOnShow().size(), 1u);
    // Measured on the stage, like the hole below, since the popup and the hint lie on different
    // layers with their own position and scale.
    const auto chest = popup->chestsOnShow()[0]->getBounds(stage.get());
    // Aimed as the summary command aims it, before the popup shows.
    auto hint = TutorialStep::create(TutorialStep::STEP_9_GAME_SUMMARY,
                                     TutorialStep::aimedAt(PopupGameSummary::loneChestArea(pool)));
    viewport->topMostContainer()->addChild(hint);
    hint->start();
    auto focus = hint->focusLayer();
    ASSERT_TRUE(focus);
    // Two opposite corners of the hole are converted, so that its size on the stage includes the
    // layer's scale.
    const auto a = focus->localToGlobal(platform::display::Point(focus->holeX(), focus->holeY()));
    const auto b = focus->localToGlobal(
        platform::display::Point(focus->holeX() + focus->holeWidth(), focus->holeY() + focus->holeHeight()));
    // The hole must enclose the chest on all four sides, give or take one unit for rounding.
    EXPECT_LE(a.x, chest.x + 1) << chest.x << "," << chest.y << " " << chest.width << "x" << chest.height << " hole "
                                << a.x << "," << a.y << " " << b.x - a.x << "x" << b.y - a.y << " popup " << popup->x()
                                << "," << popup->y() << " scale " << popup->scaleX();
    EXPECT_LE(a.y, chest.y + 1);
    EXPECT_GE(b.x, chest.x + chest.width - 1);
    EXPECT_GE(b.y, chest.y + chest.height - 1);
    // The upper limit is needed because a hole around the whole popup would also enclose the
    // chest.
    EXPECT_LE(b.x - a.x, 2.5 * chest.width) << "the hole is the chest's, not the popup's";
    // The line that tells how to go on stands over none of the popup's panels and inside the screen.
    ASSERT_TRUE(focus->text());
    const auto line = focus->text()->getBounds(stage.get());
    const auto panel = art(*popup)->getBounds(stage.get());
    // Compared with the bounds of the whole popup art, so the line may not touch any part of it.
    EXPECT_FALSE(line.intersects(panel)) << "line " << line.x << "," << line.y << " " << line.width << "x"
                                         << line.height << " popup " << panel.x << "," << panel.y << " " << panel.width
                                         << "x" << panel.height;
    EXPECT_GE(line.y, 0);
    EXPECT_LE(line.bottom(), 1536);
    shoot("tutorial_summary.png");
    hint->cleanUp();
}

// The chest opens on its keyframe script, which poses its five parts in turn: the shut chest, the
// key, the opening chest, the open chest and the reward rising above it.
TEST_F(PopupGameSummaryTest, TheChestOpensOnItsKeyframeScript) {
    auto popup = open(10, 5, 0, 1, 1);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->chestsOnShow().size(), 1u);
    auto chest = popup->chestsOnShow().front()->chest();
    ASSERT_TRUE(chest && chest->display());
    // A reference into the chest's display, valid while the shared pointer above holds the chest.
    const auto& parts = *chest->display();
    ASSERT_EQ(parts.numChildren(), 5u);
    auto alphaOf = [&parts](std::size_t i) { return parts.getChildAt(i)->alpha(); };
    // The script's positions are in unscaled units, so each expected place is multiplied by the
    // layout's overall scale.
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    EXPECT_EQ(chest->currentFrame(), 1);
    // On frame 1 the parts are all present and differ only by alpha: the shut chest shows while
    // the key and the reward are hidden.
    EXPECT_DOUBLE_EQ(alphaOf(0), 1) << "shut";
    EXPECT_DOUBLE_EQ(alphaOf(1), 0) << "no key yet";
    EXPECT_DOUBLE_EQ(alphaOf(4), 0) << "no reward yet";
    EXPECT_DOUBLE_EQ(parts.x(), 28.45 * s);

    answerChests(Value::array({Value(R"({"1":"100"})")}));
    // 3400 ms of counting, then three seconds in which the script plays from frame 1 to its end at
    // frame 80.
    host.advance(1000 + 4 * 600 + 3000);
    ASSERT_TRUE(popup->chestsOnShow().front()->opened());
    EXPECT_EQ(chest->currentFrame(), 80);
    EXPECT_DOUBLE_EQ(alphaOf(0), 0) << "the shut chest has gone";
    EXPECT_DOUBLE_EQ(alphaOf(3), 1) << "open";
    auto reward = parts.getChildAt(4);
    // The script moves the reward clip itself, not a copy, so what rises is the clip that shows
    // the prize.
    EXPECT_EQ(reward, popup->chestsOnShow().front()->rewardClip());
    EXPECT_DOUBLE_EQ(reward->alpha(), 1);
    EXPECT_DOUBLE_EQ(reward->x(), 18.8 * s);
    EXPECT_DOUBLE_EQ(reward->y(), -42.1 * s) << "risen out of the chest";
}

// However soon CONTINUE is pressed, the whole round is on the player before what follows the
// summary looks at it, and nothing is credited twice once the counting would have ended.
class EarlyContinue : public PopupGameSummaryTest, public ::testing::WithParamInterface<int> {};

TEST_P(EarlyContinue, CreditsTheWholeRoundOnceBeforeTheSummaryGoesOn) {
    auto popup = open(200, 40, 7, 0, 0);
    ASSERT_TRUE(popup);
    // Added to the 300 ms already played by open(); the values range from before the counting to
    // after it.
    host.advance(GetParam());
    pressContinue(*popup);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    // The order is that of the normal counting, chips, experience and coins, and an early press
    // must keep it.
    const std::vector<std::pair<int, int>> round{{0, 200}, {3, 40}, {1, 7}};
    // The copy made inside the callback has to hold all three credits, so those still outstanding
    // are made before the round goes on.
    EXPECT_EQ(changesAtContinue, round);
    // Plays on past the point where the counting would have ended: a counter still running after
    // the close would credit again and lengthen the list.
    host.advance(1000 + 4 * 600 + 1000);
    EXPECT_EQ(changes, round);
    EXPECT_EQ(player->xp(), 1600 + 40);
    EXPECT_EQ(player->chips(), 1000 + 200);
    EXPECT_EQ(player->coins(), 10 + 7);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(continued, 1);
}

// At once, once the chips are counted, while the experience counts, after the counting.
INSTANTIATE_TEST_SUITE_P(PressedAt, EarlyContinue, ::testing::Values(0, 1100, 1700, 4000));

TEST_F(PopupGameSummaryTest, ADisabledContinueButtonDoesNotClose) {
    // Two chests with no reply yet keep CONTINUE disabled; the press must leave the popup on stage
    // and raise no close event.
    auto popup = open(10, 5, 0, 2, 2);
    ASSERT_TRUE(popup);
    pressContinue(*popup);
    EXPECT_EQ(popup->status(), core::Popup::STATUS_ON_STAGE);
    EXPECT_EQ(closes, 0);
    // The button won't close it at this point, so the popup is closed directly.
    popup->close();
}

}  // namespace
}  // namespace bingo
