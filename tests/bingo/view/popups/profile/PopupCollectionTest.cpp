/*
 * Drives the collection popup of one room through its whole cycle: item states, the level's claim,
 * the reset back to level 1, the pulse of a newly won item and the tutorial arrow. Tests sign in
 * with a stored record, open the popup by event and step the host clock, then read frames and
 * texts from the display tree. Calls to the back end are kept in a list, and a test answers them
 * by hand, which lets it hold a claim open while something else is pressed. The player's in-flight
 * flags and the claimed level are the state that claims and resets share.
 */
#include <gtest/gtest.h>

#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/view/anim/MediatorsListAnims.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/data/LocalSavedData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

// The room's collection popup request, as a room without a class of its own answers it.
class ShowCollectionPopup : public core::BaseCommand {
public:
    // Turns the request into a popup creation and passes the value object along. A request of
    // another event type, or one with other data, still creates the popup, with a null value
    // object.
    void execute() override {
        auto request = eventAs<core::GameEvent>();
        auto vo = request ? std::dynamic_pointer_cast<PopupVOCollection>(request->eventData()) : nullptr;
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupCollection>(), vo)));
        BaseCommand::execute();
    }
};

// Room "1" ("room_1_card4"): items 1 to 3; level 1 needs one of each for 500 chips, level 2 two
// of each for 1,000 chips and 2 boosters, level 3 three of each for 5 coins; resets to level 1.
class PopupCollectionTest : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    // The mediators, the models and the command are registered before makeScreen(), so they are in
    // place by the time the tests open a popup on that screen.
    void SetUp() override {
        HudTestContext::SetUp();
        for (const auto& pair : MediatorsListAnims().getList())
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        // The popup opens inside a room.
        injector().mapSingleton<RoomModel>();
        // Where the tutorial arrow's once-only mark is kept.
        store = std::make_shared<core::LocalSavedData>();
        // The saved data gets its name before it is mapped, so whoever has it injected receives an
        // initialised store.
        store->initialize("radudarove");
        injector().mapValue(store);
        context->commandMap()->mapEvent(BingoUIEvent::SHOW_POPUP_COLLECTION,
                                        platform::mvc::ClassRef::of<ShowCollectionPopup>());
        makeScreen();
    }

    // Signs in with the stored record of room "1" and opens its popup.
    std::shared_ptr<PopupCollection> open(const char* record, Value recentlyAdded = Value::object(), int level = 5) {
        // Each call builds fresh player data, so a test that loops over records does not carry
        // counts from one case into the next.
        Value data = userData(level, 1200, 1000);
        Value list = Value::array();
        // An empty string leaves the collections list empty, which stands for a player who has
        // never won an item in the room. Text that does not parse becomes an empty object instead
        // of stopping the test.
        if (*record) list.push(platform::Json::parseOr(record, Value::object()));
        data.set("collections", list);
        signIn(data);
        // The collections are filled for room "1" only, after the sign-in has delivered the stored
        // list. The key that this call demands comes from the fixture's protected base,
        // nsModelSetter::Open.
        player->collections()->initFrom(nsModelSetterKey(), {"1"});
        return reopen(recentlyAdded);
    }
    // Opens the popup without signing in, so the player's present state is what it shows.
    // recentlyAdded maps an item's id to how many of it were won in the round.
    std::shared_ptr<PopupCollection> reopen(Value recentlyAdded = Value::object()) {
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_1_card4"));
        vo->recentlyAddedItems = recentlyAdded;
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupCollection>(), vo)));
        // The popup is looked up only after 600 ms of host time, which gives the create event time
        // to put it among the active ones.
        host.advance(600);
        return current();
    }
    // Null when no collection popup is active, which tests also use as proof that one has closed.
    // With several active, the first in the controller's order is returned.
    std::shared_ptr<PopupCollection> current() const {
        for (const auto& popup : controller->activePopups())
            if (auto found = std::dynamic_pointer_cast<PopupCollection>(popup)) return found;
        return nullptr;
    }
    template <typename T>
    static std::shared_ptr<T> find(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& path) {
        // Walks a dotted path of child names. For "footerMc.progressBarMc.txt" it takes
        // "footerMc", then "progressBarMc", then "txt". The result is null when a name is not
        // found, when a step before the last is not a container, or when the last object is not a
        // T, so callers can pass a null root too.
        std::shared_ptr<platform::display::DisplayObject> at = in;
        std::size_t start = 0;
        while (at) {
            const auto dot = path.find('.', start);
            auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(at);
            // At the last name dot is npos, and the huge length left after subtracting start is
            // cut by substr to the end of the string.
            at = container ? container->getChildByName(path.substr(start, dot - start)) : nullptr;
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return std::dynamic_pointer_cast<T>(at);
    }
    // The popup has several children; its artwork is recognised by holding "footerMc" directly.
    std::shared_ptr<DisplayObjectContainer> art(const std::shared_ptr<PopupCollection>& popup) const {
        for (std::size_t i = 0; i < popup->numChildren(); ++i) {
            auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(popup->getChildAt(i));
            if (child && child->getChildByName("footerMc")) return child;
        }
        return nullptr;
    }
    static void click(const std::shared_ptr<SimpleButton>& button) {
        // A failed ASSERT leaves only this helper. The calling test is marked as failed but goes
        // on with its next statement.
        ASSERT_TRUE(button);
        button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    std::shared_ptr<core::LocalSavedData> store;

    // The reset's question is shown as a PopupGeneric, so this count tells whether the popup has
    // asked.
    int genericPopups() const {
        int n = 0;
        for (const auto& popup : controller->activePopups())
            if (std::dynamic_pointer_cast<PopupGeneric>(popup)) ++n;
        return n;
    }
};

TEST_F(PopupCollectionTest, TheFooterFollowsTheLevelsProgress) {
    struct Case {
        const char* record;
        // Expected frame of each item: 1 when it has as many as the level needs, 2 when it has
        // some but too few, 3 when it has none. With mst_count 1 the level needs two of each, so
        // one, two and none give 2, 1, 3.
        std::vector<int> states;
        const char* progress;
        bool claimable;
        // Otherwise the frame is mst_count + 1, the level being worked on.
        int levelFrame;  // 5: the fully claimed frame
        bool resetOffered;
    } cases[] = {
        {"", {3, 3, 3}, "0/3", false, 1, false},
        {R"({"room_id": "1", "mst_count": 0, "itm_1": 1, "itm_3": 0})", {1, 3, 3}, "1/3", false, 1, false},
        {R"({"room_id": "1", "mst_count": 0, "itm_1": 1, "itm_2": 4, "itm_3": 1})", {1, 1, 1}, "3/3", true, 1, false},
        {R"({"room_id": "1", "mst_count": 1, "itm_1": 1, "itm_2": 2})", {2, 1, 3}, "1/3", false, 2, false},
        {R"({"room_id": "1", "mst_count": 3, "itm_1": 3, "itm_2": 3, "itm_3": 3})", {1, 1, 1}, "3/3", false, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        auto popup = open(c.record);
        ASSERT_TRUE(popup);
        auto display = art(popup);
        ASSERT_TRUE(display);
        ASSERT_EQ(popup->items().size(), c.states.size());
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            ASSERT_TRUE(popup->items()[i]->display());
            EXPECT_EQ(popup->items()[i]->display()->currentFrame(), c.states[i]) << "item " << i + 1;
        }
        EXPECT_EQ(find<TextField>(display, "footerMc.progressBarMc.txt")->text(), c.progress);
        EXPECT_EQ(find<MovieClip>(display, "levelProgressMc")->currentFrame(), c.levelFrame);
        auto button = find<SimpleButton>(display, "footerMc.rewardBtn");
        // One button serves both purposes, so it must be enabled for a claim as well as for a
        // reset, and disabled in between.
        EXPECT_EQ(button->mouseEnabled(), c.claimable || c.resetOffered);
        EXPECT_EQ(genericPopups(), c.resetOffered ? 1 : 0) << "the reset asks by itself";
        // Iterates over a copy, since closing a popup may change the controller's own list.
        const auto shown = controller->activePopups();
        for (const auto& popup : shown)
            popup->close();
        // Lets the closing finish, or current() could return this case's popup in the next one.
        host.advance(600);
    }
}

TEST_F(PopupCollectionTest, ThreeItemsOfFiveColumnsAreCentred) {
    auto popup = open("");
    ASSERT_EQ(popup->items().size(), 3u);
    // Two empty columns of 336 each: the row moves right by one column.
    EXPECT_DOUBLE_EQ(popup->items()[0]->x(), 336);
    // The third item stands two columns right of the first: 336 + 2 * 336 = 1008.
    EXPECT_DOUBLE_EQ(popup->items()[2]->x(), 3 * 336);
}

// The level's reward is credited when the back end answers, as it pays it.
TEST_F(PopupCollectionTest, AClaimPaysOnceAndAResetPressedMeanwhileFollowsTheClaimsAnswer) {
    // Two levels are claimed and three of each item are held, so the third level is ready to
    // claim.
    auto popup = open(R"({"room_id": "1", "mst_count": 2, "itm_1": 3, "itm_2": 3, "itm_3": 3})");
    ASSERT_TRUE(popup);
    const int coins = player->coins();
    click(find<SimpleButton>(art(popup), "footerMc.rewardBtn"));
    host.advance(100);
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.comColl")[0].get("level").toInt(), 3);
    EXPECT_EQ(player->coins(), coins) << "nothing before the answer";
    EXPECT_TRUE(player->collCallSent);
    // The model moves to level 3 as soon as the claim is sent; only the coins wait for the answer.
    const auto collection = player->collections()->getRoomCollection("1");
    EXPECT_EQ(collection->claimedLevel(), 3);

    // The animation's button closes it; the popup comes back fully claimed and offers the reset,
    // without asking by itself right after the claim.
    AnimCollectionComplete* anim = nullptr;
    for (std::size_t i = 0; i < popup->numChildren(); ++i)
        if (auto* found = dynamic_cast<AnimCollectionComplete*>(popup->getChildAt(i).get())) anim = found;
    ASSERT_TRUE(anim);
    // The button sits inside the animation's first child, not directly in the animation.
    click(find<SimpleButton>(std::dynamic_pointer_cast<DisplayObjectContainer>(anim->getChildAt(0)), "claimBtn"));
    host.advance(1200);
    auto again = current();
    ASSERT_TRUE(again);
    // The popup that comes back is a new object, so its art and button have to be looked up again;
    // the old pointer still refers to the closed one.
    ASSERT_NE(again, popup);
    EXPECT_EQ(genericPopups(), 0);
    auto reset = find<SimpleButton>(art(again), "footerMc.rewardBtn");
    EXPECT_TRUE(reset->mouseEnabled());

    // Reset while the claim is unanswered: applied at once, sent only after the claim's answer.
    click(reset);
    host.advance(100);
    EXPECT_EQ(collection->claimedLevel(), 1);
    EXPECT_TRUE(paramsOf("Collections.rstColl").empty());
    // Other calls may be in the list as well, so the claim is found by its name. The loop keeps
    // the last match.
    std::size_t claimCall = 0;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i]->api() == "Collections.comColl") claimCall = i;
    // The answer pays 5 under key "2", and the coins rise by that 5. The credit follows the
    // figures in the answer, not a sum worked out when the button was pressed.
    successOf(claimCall).call(
        {platform::Json::parseOr(R"({"room_id": "1", "level": 3, "rwd_info": {"2": 5}})", Value::object())});
    EXPECT_EQ(player->coins(), coins + 5) << "what the back end paid";
    ASSERT_EQ(paramsOf("Collections.rstColl").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.rstColl")[0].get("room_id").toString(), "1");
    // Both flags must be down at the end: one left set would make a later reset wait for an answer
    // that has already come.
    EXPECT_FALSE(player->collCallSent);
    EXPECT_FALSE(player->resetBtnClicked);
}

// Claims of two other rooms wait for their answers around a reset pressed in room "1": the reset
// held for the first answer still goes out for room "1", not for either claim's room.
TEST_F(PopupCollectionTest, AResetHeldForAnotherRoomsClaimGoesOutForItsOwnRoom) {
    auto popup = open(R"({"room_id": "1", "mst_count": 3, "itm_1": 3, "itm_2": 3, "itm_3": 3})");
    ASSERT_TRUE(popup);
    // Each claim's animation on the top layer: the reset closes the popup it was pressed on.
    auto claimIn = [&](const char* roomId) {
        // The animation is built for a given room and played without that room's popup. Playing it
        // is enough to send the claim.
        auto anim = std::make_shared<AnimCollectionComplete>(roomId, 1, locale);
        viewport->topMostContainer()->addChild(anim);
        anim->play();
        host.advance(100);
    };
    claimIn("7");
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u);
    ASSERT_TRUE(player->collCallSent);

    click(find<SimpleButton>(art(popup), "footerMc.rewardBtn"));
    host.advance(100);
    EXPECT_TRUE(paramsOf("Collections.rstColl").empty()) << "held for the claim's answer";
    // The second claim is sent while the reset is still held, so the latest claim's room is "8"
    // and the answered one's is "7". Neither may end up in the reset.
    claimIn("8");
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 2u);

    // calls.size() means "not found yet" and also ends the loop at the first match, which here is
    // the claim for room "7". The assertion above guarantees that one exists.
    std::size_t firstClaim = calls.size();
    for (std::size_t i = 0; i < calls.size() && firstClaim == calls.size(); ++i)
        if (calls[i]->api() == "Collections.comColl") firstClaim = i;
    // An empty answer is enough, as it is the arrival of the answer that releases the held reset.
    successOf(firstClaim).call({Value::object()});
    ASSERT_EQ(paramsOf("Collections.rstColl").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.rstColl")[0].get("room_id").toString(), "1");
    EXPECT_FALSE(player->resetBtnClicked);
}

TEST_F(PopupCollectionTest, AFailedClaimClearsTheInFlightMarkSoLaterResetsGoOut) {
    auto popup = open(R"({"room_id": "1", "mst_count": 2, "itm_1": 3, "itm_2": 3, "itm_3": 3})");
    click(find<SimpleButton>(art(popup), "footerMc.rewardBtn"));
    host.advance(100);
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u);
    // Taken after the claim has gone out and before it fails, so the comparison covers just the
    // refusal.
    const int coins = player->coins();
    calls.back()->failureCallback().call({Value("refused")});
    EXPECT_FALSE(player->collCallSent);
    EXPECT_EQ(player->coins(), coins) << "a refused claim credits nothing";
}

TEST_F(PopupCollectionTest, AnItemWonInTheRoundPulsesThenTurnsDone) {
    // Level 2 needs two of each. The record already counts the item won in the round, so the popup
    // starts from 2 - 1 = 1 and shows "1/2" before it counts up.
    auto popup = open(R"({"room_id": "1", "mst_count": 1, "itm_1": 2, "itm_2": 1})",
                      platform::Json::parseOr(R"({"1": 1})", Value()));
    ASSERT_TRUE(popup);
    auto cell = popup->items()[0]->display();
    auto count = find<TextField>(cell, "countTxt.txt");
    EXPECT_EQ(cell->currentFrame(), 2);
    EXPECT_EQ(count->text(), "1/2") << "the count before the round";
    EXPECT_FALSE(count->filters().empty());
    // The texts shown over the next four seconds, each change once.
    std::vector<std::string> shown{count->text()};
    // Eighty steps of 50 ms. Comparing with the last entry records a text once however long it
    // stays; a text that came and went within one step would be missed.
    for (int t = 0; t < 4000; t += 50) {
        host.advance(50);
        if (count->text() != shown.back()) shown.push_back(count->text());
    }
    // The count empties once the item is done, in step with the cell's move to frame 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"1/2", "2/2", ""}));
    EXPECT_EQ(cell->currentFrame(), 1);
    // An item not won this round keeps its state.
    EXPECT_EQ(popup->items()[1]->display()->currentFrame(), 2);
}

TEST_F(PopupCollectionTest, APopupClosedWhileAnItemGlowsIsGoneBeforeTheGlowEnds) {
    auto popup = open(R"({"room_id": "1", "mst_count": 1, "itm_1": 2, "itm_2": 1})",
                      platform::Json::parseOr(R"({"1": 1})", Value()));
    ASSERT_TRUE(popup);
    host.advance(700);  // the glow has started
    popup->close();
    host.advance(600);
    EXPECT_FALSE(current());
    // After reset() the test holds no strong reference, so an expired weak pointer shows that no
    // timer or tween keeps the closed popup alive.
    std::weak_ptr<PopupCollection> gone = popup;
    popup.reset();
    EXPECT_TRUE(gone.expired());
    // The glow's end finds no popup to act on.
    for (int t = 0; t < 4000; t += 50)
        host.advance(50);
}

// The first room's first collection, for a level-1 player: the arrow that plays once the won item
// has counted points at what the player can press, the claim when it pays and else the close
// button, and never covers the reward's text.
TEST_F(PopupCollectionTest, TheTutorialArrowPointsAtWhatActsBesideTheRewardText) {
    struct Case {
        const char* record;
        const char* won;
        bool claimPays;
    };
    for (const Case& c :
         {Case{R"({"room_id": "1", "mst_count": 0})", R"({"1": 1})", false},
          Case{R"({"room_id": "1", "mst_count": 0, "itm_1": 1, "itm_2": 1, "itm_3": 1})", R"({"3": 1})", true}}) {
        SCOPED_TRACE(c.record);
        // The arrow plays once per saved store, so the mark from the first case has to go before
        // the second can see it.
        store->data().remove(core::LocalSavedData::KEY_SHOW_ARROW_IN_COLLECTION);
        auto popup = open(c.record, platform::Json::parseOr(c.won, Value()), 1);
        ASSERT_TRUE(popup);
        auto arrow = find<MovieClip>(art(popup), "arrowBtn");
        ASSERT_TRUE(arrow);
        // Frame 1 is the resting frame. The wait ends as soon as the clip moves and gives up after
        // 5 seconds.
        for (int t = 0; t < 5000 && arrow->currentFrame() == 1; t += 50)
            host.advance(50);
        ASSERT_GT(arrow->currentFrame(), 1) << "the arrow plays";
        auto reward = find<TextField>(art(popup), "footerMc.chipsRewardTxt");
        auto claim = find<SimpleButton>(art(popup), "footerMc.rewardBtn");
        // The close button may lie in another child than the footer's art, so each child is tried.
        // A child that is not a container casts to null, for which find() returns null.
        std::shared_ptr<SimpleButton> close;
        for (std::size_t i = 0; i < popup->numChildren() && !close; ++i)
            close =
                find<SimpleButton>(std::dynamic_pointer_cast<DisplayObjectContainer>(popup->getChildAt(i)), "closeBtn");
        ASSERT_TRUE(reward && claim && close);
        // Both branches are cast to the common base because the conditional operator needs a
        // single type.
        auto target = c.claimPays ? std::static_pointer_cast<platform::display::DisplayObject>(claim)
                                  : std::static_pointer_cast<platform::display::DisplayObject>(close);
        // Every frame of its bounce (the clip's first frame, which it passes as it loops, is empty).
        for (int t = 0; t < 1000; t += 50, host.advance(50)) {
            if (arrow->currentFrame() == 1) continue;
            // The three rectangles are taken in stage coordinates, as the objects have different
            // parents and their local bounds could not be compared.
            const auto a = arrow->getBounds(stage.get());
            const auto r = reward->getBounds(stage.get());
            const auto g = target->getBounds(stage.get());
            EXPECT_FALSE(a.intersects(r)) << "the arrow leaves \"" << reward->text() << "\" in sight";
            // Its tip bounces beside the target, never more than a third of the target's height away.
            const auto near = g.inflated(g.height * 0.35, g.height * 0.35);
            EXPECT_TRUE(a.intersects(near)) << "frame " << arrow->currentFrame();
            // A target 100 high lets the arrow stay up to 35 away, but its box may not contain the
            // target's centre.
            EXPECT_FALSE(a.contains(g.x + g.width / 2, g.y + g.height / 2)) << "and leaves its middle free";
        }
        // What it points at acts.
        click(std::dynamic_pointer_cast<SimpleButton>(target));
        host.advance(300);
        if (c.claimPays)
            EXPECT_TRUE(player->collCallSent) << "the claim went out";
        else
            EXPECT_FALSE(current()) << "the popup closed";
        for (const auto& open : controller->activePopups())
            open->close();
        // Time for the claim's animation or the closing to run out before the next case signs in
        // again.
        host.advance(2000);
    }
}

TEST_F(PopupCollectionTest, Screenshots) {
    auto sky = std::make_shared<platform::display::Shape>();
    sky->graphics().beginGradientFill(platform::display::GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                                      platform::display::Matrix::gradientBox(2048, 1536, 3.14159265 / 2));
    // The gradient box is turned by a quarter circle, so the colours run from top to bottom over
    // the whole 2048 x 1536 stage.
    sky->graphics().drawRect(0, 0, 2048, 1536);
    sky->graphics().endFill();
    viewport->bgContainer()->addChild(sky);
    // One, two and none of the items at level 2 put all three item states into a single picture.
    auto popup = open(R"({"room_id": "1", "mst_count": 1, "itm_1": 2, "itm_2": 1})");
    ASSERT_TRUE(popup);
    shoot("collection_popup.png");
    popup->close();
    host.advance(600);
    popup = open(R"({"room_id": "1", "mst_count": 0, "itm_1": 1, "itm_2": 1, "itm_3": 1})");
    click(find<SimpleButton>(art(popup), "footerMc.rewardBtn"));
    // Short enough to catch the claim's animation while it is on screen.
    host.advance(300);
    shoot("collection_claim.png");
}

}  // namespace
}  // namespace bingo
