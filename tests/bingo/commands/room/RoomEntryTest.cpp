#include <gtest/gtest.h>

#include "bingo/commands/room/CmdGMPowerupCollect.h"
#include "bingo/commands/room/CmdGmGameSummary.h"
#include "bingo/commands/room/CmdGmJoinGame.h"
#include "bingo/commands/room/CmdGmNumberDraw.h"
#include "bingo/commands/room/CmdGmPlaySounds.h"
#include "bingo/commands/room/RoundMarks.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/room/RoomMediator.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/PopupVOGameSummary.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "bingo/vo/room/VOPlayGameSoundNumberCall.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Json.h"

namespace bingo::testing {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// The room entry against a stand-in game server: the join request is recorded and the test
// answers it.
class RoomEntryTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        context->eventDispatcher()->addEventListener(
            core::SmartFoxConnectorEvent::ENTER_ROOM, [this](platform::events::Event& e) {
                // The payload is kept and not just counted, so a test can read which room was
                // asked for.
                joins.push_back(static_cast<core::GameEvent&>(e).eventData()->data());
            });
    }

    // Enters the room and waits until the join request has gone out.
    void enterAndJoin(const std::string& roomType, int state = 0) {
        // The wait ends as soon as joins is not empty, so a test that enters a second time must
        // clear joins first, or the reply goes out before the new request. A failed assertion in
        // here returns from this helper only; the calling test carries on.
        enter(roomType);
        ASSERT_TRUE(runUntil([&] { return !joins.empty(); })) << ::testing::PrintToString(lines);
        reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": )" + std::to_string(state) + "}");
    }
    void joinRound(const std::string& json) { reply(core::BingoSFSEvent::JOIN_GAME, json); }
    std::size_t errorPopups() const {
        return static_cast<std::size_t>(std::count_if(popups.begin(), popups.end(), [](const auto& p) {
            auto data = std::dynamic_pointer_cast<PopupVOGeneric>(p->vo);
            return data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE);
        }));
    }

    std::vector<Value> joins;
};

// Two cards out of order, the second round already under way: 3 and 17 called.
const char* kJoinReply = R"({"daub_cntr": 2, "numbers_called": [3, 17], "booster": 3, "cards": {
    "1": {"id": 1, "card_nums": [2,4,6,8,10, 16,18,20,22,24, 31,33,35,37,39, 46,48,50,52,54, 61,63,65,67,69],
          "bhid_set1": [], "bhid_set2": []},
    "0": {"id": 0, "card_nums": [1,3,5,7,9, 17,19,21,23,25, 32,34,36,38,40, 47,49,51,53,55, 62,64,66,68,70],
          "bhid_set1": [], "bhid_set2": []}}})";

TEST_F(RoomEntryTest, ANewerEntryStopsTheOlderOneAndTheClassicRoomOpensOnItsBuyCardScreen) {
    enter("room_1_card4");
    // The second entry comes at 100 ms. At 250 ms the first one's 0.2 s would have run out at 200
    // ms, so a count of zero shows it was dropped. The second is due at 300 ms and is seen at 310
    // ms.
    host.advance(100);
    enter("room_1_card4");
    host.advance(150);
    EXPECT_EQ(trailCount(BingoUIEvent::CLEAN_ROOM), 0u) << "the clean-up waits 0.2 s after the newest entry";
    host.advance(60);
    EXPECT_EQ(trailCount(BingoUIEvent::CLEAN_ROOM), 1u) << "the older entry's clean-up request was dropped";
    ASSERT_TRUE(runUntil([&] { return !joins.empty(); }));

    // Whole lists are compared, so the order counts as well, and the entry that was overtaken must
    // not have asked for anything a second time.
    EXPECT_EQ(cacheRequests, (std::vector<int>{AssetsCacheEvent::TYPE_ROOM, AssetsCacheEvent::TYPE_BUY_CARD}));
    EXPECT_EQ(librariesLoaded, (std::vector<std::string>{"22", "23"}));
    EXPECT_TRUE(pool->getAsset("numberCallingBallPink"));
    EXPECT_TRUE(pool->getAsset("roomBuyCardSlot"));
    auto& commands = *context->commandMap();
    // The round's commands have to be in place by the time the join request goes out, since round
    // messages can follow as soon as the server has answered.
    EXPECT_TRUE(commands.hasEventCommand(core::BingoSFSEvent::JOIN_GAME, ClassRef::of<CmdGmJoinGame>(),
                                         ClassRef::of<core::BingoSFSEvent>()));
    EXPECT_TRUE(commands.hasEventCommand(core::BingoSFSEvent::NUMBER_DRAW, ClassRef::of<CmdGmNumberDraw>(),
                                         ClassRef::of<core::BingoSFSEvent>()));
    EXPECT_TRUE(commands.hasEventCommand(core::BingoSFSEvent::GAME_SUMMARY, ClassRef::of<CmdGmGameSummary>(),
                                         ClassRef::of<core::BingoSFSEvent>()));
    EXPECT_TRUE(commands.hasEventCommand(BingoGameEvent::PLAY_SOUND, ClassRef::of<CmdGmPlaySounds>(),
                                         ClassRef::of<BingoGameEvent>()));
    EXPECT_TRUE(commands.hasEventCommand(PowerupEvent::COLLECT_CLICK, ClassRef::of<CmdGMPowerupCollect>(),
                                         ClassRef::of<PowerupEvent>()));
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].get("room_type").toString(), "room_1_card4");
    EXPECT_EQ(joins[0].get("room_id").toInt(), -1);

    auto view = roomView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->id(), "room_1_card4");
    EXPECT_EQ(view->parent(), root.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<RoomMediator>(context->mediatorMap()->retrieveMediator(view.get())));
    EXPECT_EQ(roomModel()->id(), "room_1_card4");
    // The room view is already on the root at this point, but the buy-card screen waits for the
    // server's answer.
    EXPECT_FALSE(view->buyCardView());

    reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": 1})");
    EXPECT_TRUE(std::dynamic_pointer_cast<StandInBuyCardView>(view->buyCardView()));
    EXPECT_EQ(trailCount(BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER), 1u);
    EXPECT_EQ(*overlaysUp, *overlaysDown) << "every overlay raised is lowered again";
    EXPECT_TRUE(roomModel()->showHowToPlay);
    EXPECT_TRUE(injector().hasMapping<int>("roomEnter_1"));
    EXPECT_EQ(errorPopups(), 0u);

    // A join reply after the entry has ended changes nothing.
    reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": 0})");
    EXPECT_EQ(trailCount(BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER), 1u);
}

// The entry takes the lobby off the screen only when it finds the lobby's class under the name it
// looks for; without that the lobby stayed drawn over the room.
TEST_F(RoomEntryTest, TheLobbyIsKnownByTheNameTheEntryLooksFor) {
    EXPECT_EQ(platform::mvc::ClassRegistry::instance().find(CmdUIEnterRoom::LOBBY_VIEW_CLASS),
              ClassRef::of<LobbyView>());
}

TEST_F(RoomEntryTest, OnlyJoinStatesZeroAndOneOpenTheBuyCardScreen) {
    for (const auto& [state, opens] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}, {3, false}}) {
        // Without this the request of the state before would satisfy the wait in enterAndJoin at
        // once.
        joins.clear();
        enterAndJoin("room_1_card4", state);
        ASSERT_TRUE(roomView()) << state;
        EXPECT_EQ(static_cast<bool>(roomView()->buyCardView()), opens) << "state " << state;
    }
}

TEST_F(RoomEntryTest, TheRoundFillsTheGameScreenAndEachDrawnNumberReachesTheBallCallerAndTheChart) {
    enterAndJoin("room_1_card4");
    StandInGameScreen::onBall = [this](const VONumberCalling& call) {
        dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND,
                                                  std::make_shared<VOPlayGameSoundNumberCall>(call)));
    };
    joinRound(kJoinReply);
    auto* screen = gameScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(roomView()->buyCardView());
    // The join reply lists card 1 ahead of card 0; the screen must receive them by id.
    EXPECT_EQ(screen->cardIds, (std::vector<int>{0, 1})) << ::testing::PrintToString(lines);
    EXPECT_EQ(screen->aligned, 1);
    EXPECT_EQ(screen->chart, (std::vector<int>{3, 17})) << "the numbers called before the join, in call order";
    const auto& cards = roomModel()->cards();
    ASSERT_EQ(cards.size(), 2u);
    // Positions run down the columns, five cells to each: 0 to 4 are the first column and 5 is the
    // top of the second. Card 0's sixth number, 17, is therefore at 5, and card 1's last, 69, at
    // 24.
    EXPECT_EQ(cards[0]->getCellByPos(0)->value(), 1) << "card 0 arrived second but is card 0";
    EXPECT_EQ(cards[0]->getCellByPos(5)->value(), 17) << "the flat numbers are regrouped column by column";
    EXPECT_EQ(cards[1]->getCellByPos(24)->value(), 69);
    EXPECT_TRUE(roomModel()->userIsInActiveGame());
    EXPECT_EQ(roomModel()->daubCount(), 2);
    // The numbers called before the join, 3 and 17, go on the chart but are not spoken; the
    // greeting is the only voice so far.
    EXPECT_EQ(voices, (std::vector<std::string>{"goodluck"}));

    struct Case {
        Value number;
        bool called;
        std::string letter;
        int colour;
    };
    // The accepted numbers sit at column edges: 15 is the last B and 16 the first I, 45 the last N
    // and 46 the first G, with 1 and 75 as the outer ends. The others must be refused: out of
    // range, not whole, not a number, or null.
    const std::vector<Case> cases = {
        {Value(1), true, "B", VONumberCalling::COLOR_PINK_1},
        {Value(15), true, "B", VONumberCalling::COLOR_PINK_1},
        {Value(16), true, "I", VONumberCalling::COLOR_BLUE_1},
        {Value(45), true, "N", VONumberCalling::COLOR_GREEN_1},
        {Value(46), true, "G", VONumberCalling::COLOR_YELLOW_1},
        {Value(75), true, "O", VONumberCalling::COLOR_RED_1},
        {Value(0), false, "", 0},
        {Value(76), false, "", 0},
        {Value(-3), false, "", 0},
        {Value(7.5), false, "", 0},
        {Value("x"), false, "", 0},
        {Value(), false, "", 0},
    };
    for (const auto& c : cases) {
        const auto before = screen->balls.size();
        // The message is built as a value and not as JSON text, so that a string, a fraction and a
        // null fit the same table.
        auto data = Value::object();
        data.set("new_number", c.number);
        dispatch(std::make_shared<core::BingoSFSEvent>(core::BingoSFSEvent::NUMBER_DRAW,
                                                       std::make_shared<core::EventDataVO>(data)));
        // This has to be an assertion: the checks below read the last ball, which would be an
        // earlier one, or none at all, if this draw had not added its own.
        ASSERT_EQ(screen->balls.size(), before + (c.called ? 1 : 0)) << platform::Json::stringify(c.number);
        if (!c.called) continue;
        EXPECT_EQ(screen->balls.back().letter(), c.letter);
        EXPECT_EQ(screen->balls.back().color(), c.colour);
        EXPECT_EQ(screen->chart.back(), c.number.toInt());
        EXPECT_TRUE(roomModel()->hasNumberCalled(c.number.toInt()));
    }
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("outside 1 to 75") != std::string::npos; }),
              lines.end());
    // A voice is named by the small letter and the number, so 46 gives g46. The refused draws
    // leave no entry, which the comparison of the whole list shows.
    EXPECT_EQ(voices, (std::vector<std::string>{"goodluck", "b1", "b15", "i16", "n45", "g46", "o75"}));

    // Once the final count-down has ended the round, draws are ignored.
    RoundMarks::setRoundActive(injector(), false);
    reply(core::BingoSFSEvent::NUMBER_DRAW, R"({"new_number": 30})");
    EXPECT_FALSE(roomModel()->hasNumberCalled(30));
}

TEST_F(RoomEntryTest, TheBoosterHeldAtTheTapIsPlacedOnTheAcknowledgementEvenWhenTheMeterHoldsANewOne) {
    enterAndJoin("room_1_card4");
    joinRound(kJoinReply);
    // Each entry is one change to the player's count: -1 when a booster is spent, 1 when it is
    // given back.
    std::vector<int> statChanges;
    context->eventDispatcher()->addEventListener(PlayerStatChangeEvent::SET_VALUES, [&](platform::events::Event& e) {
        statChanges.push_back(static_cast<PlayerStatChangeEvent&>(e).qty());
    });
    // Holds the latest placement only. It is reset between steps, so a null afterwards means that
    // nothing was placed in that step.
    std::shared_ptr<VOPlacePowerupOnCards> placed;
    context->eventDispatcher()->addEventListener(PowerupEvent::PLACE_ON_CARDS, [&](platform::events::Event& e) {
        placed = static_cast<core::GameEvent&>(e).eventDataAs<VOPlacePowerupOnCards>();
    });
    // The 3 comes from the booster field of the join reply and is the one the tap below takes.
    ASSERT_EQ(roomModel()->powerup()->stateValue(), 3);
    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
    // The booster is charged at the tap, before the server has said anything; that is why a
    // missing answer has to pay it back later.
    EXPECT_EQ(statChanges, std::vector<int>{-1});
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), R"(rae14 {"value":"boosterUse"})");
    // The meter takes a new booster before the server answers the tap.
    reply(core::BingoSFSEvent::ACK_DAUB, R"({"cid": 0, "pos": 1, "booster": 7, "daub_cntr": 3})");
    EXPECT_EQ(roomModel()->powerup()->stateValue(), 7);
    // By now the meter shows 7, yet the booster to place is the 3 held at the tap. The answer
    // gives card 0 one cell, position 7, and card 1 none, so only card 0 is expected to hold a
    // booster.
    reply(core::BingoSFSEvent::ACK_BOOSTER_USE, R"({"0": [{"pos": 7, "id": 3, "type": 1}], "1": []})");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->id(), 3);
    EXPECT_EQ(roomModel()->powerup()->usedBoosters(), std::vector<int>{3});
    EXPECT_EQ(roomModel()->cards()[0]->getCellByPos(7)->powerupValue(), CellModel::VALUE_FREE_CELL);
    EXPECT_EQ(roomModel()->cards()[0]->booster().size(), 1u);
    host.advance(100);
    EXPECT_EQ(statChanges, std::vector<int>{-1}) << "an acknowledged booster stays spent";

    // A tap the server does not answer in time gives the booster back; the server's late answer
    // spends it again and places it where the server did, once.
    placed.reset();
    // This tap takes the 7 that the daub acknowledgement put in the meter.
    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
    // Goes 100 ms past the time allowed for an answer, so the refund must have been made: -1 for
    // the first tap, -1 for this one, then 1 back.
    host.advance(static_cast<std::int64_t>(CmdGMPowerupCollect::ACK_TIMEOUT_SECONDS * 1000) + 100);
    EXPECT_EQ(statChanges, (std::vector<int>{-1, -1, 1}));
    EXPECT_FALSE(placed);
    // The refund has already been paid, so the late answer must charge again. The changes now sum
    // to -1 - 1 + 1 - 1 = -2, one booster for each of the two taps.
    reply(core::BingoSFSEvent::ACK_BOOSTER_USE, R"({"0": [{"pos": 9, "id": 7, "type": 1}], "1": []})");
    ASSERT_TRUE(placed) << "the late answer is placed";
    EXPECT_EQ(placed->id(), 7);
    EXPECT_EQ(statChanges, (std::vector<int>{-1, -1, 1, -1}));
    placed.reset();
    // No tap is waiting for an answer any more, so this one must have no effect.
    reply(core::BingoSFSEvent::ACK_BOOSTER_USE, R"({"0": [], "1": []})");
    EXPECT_FALSE(placed) << "an answer is taken once";

    // Outside a round the tap does nothing.
    RoundMarks::setRoundActive(injector(), false);
    // The count of changes stays at the four made above, so a tap outside a round does not charge
    // the player either.
    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
    EXPECT_EQ(statChanges.size(), 4u);
}

TEST_F(RoomEntryTest, TheRoundEndsInOrderAndOpensTheNextBuyCardScreen) {
    enterAndJoin("room_1_card4");
    joinRound(kJoinReply);
    // Trail and popups are emptied so that the exact lists below hold only what the end of the
    // round brings.
    trail.clear();
    popups.clear();
    reply(core::BingoSFSEvent::GAME_SUMMARY,
          R"({"chips": 40, "coins": 2, "xp": 12, "chest": 3, "ranks": "1,3", "coll_itms": {"1": 1}})");
    ASSERT_NE(gameScreen(), nullptr);
    EXPECT_EQ(gameScreen()->banner, locale->msg("334"));
    EXPECT_FALSE(roomModel()->userIsInActiveGame());
    EXPECT_EQ(trailCount(BingoRoomEvent::REMOVE_GAMESCREEN), 0u) << "the banner plays first";
    // Long enough for the banner to finish; the game screen's removal, the summary popup and the
    // next buy-card screen all come after it.
    host.advance(1800);
    EXPECT_FALSE(roomView()->gameScreenView());
    EXPECT_TRUE(std::dynamic_pointer_cast<StandInBuyCardView>(roomView()->buyCardView()));
    EXPECT_TRUE(roomModel()->cards().empty());
    ASSERT_EQ(popups.size(), 1u);
    auto summary = std::dynamic_pointer_cast<PopupVOGameSummary>(popups[0]->vo);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->chips(), 40);
    EXPECT_EQ(summary->chest(), 1) << "as many chests as the player has keys";
    EXPECT_TRUE(summary->showShare());
    // The two log entries left out may fall anywhere among the steps without failing the test; the
    // remaining ones must match in number and order.
    std::vector<std::string> seen;
    for (const auto& t : trail)
        if (t != "log:xp1" && t != "log:tutorial") seen.push_back(t);
    EXPECT_EQ(seen, (std::vector<std::string>{core::BingoSFSEvent::GAME_SUMMARY, BingoRoomEvent::REMOVE_GAMESCREEN,
                                              BingoUIEvent::ADD_HUD, core::PopupCreateEvent::CREATE,
                                              BingoRoomEvent::ADD_BUY_CARD, "log:gameSummary"}));

    // Closing the summary brings the room's collection popup, then the keys offer, then the
    // rating request.
    trail.clear();
    // Each popup's close callback brings up the next one, which is added at the end of popups: the
    // collection at index 1, the keys offer at index 2. Calling the callbacks by hand stands for
    // the player closing them.
    popups[0]->vo->closeCallback()();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PopupVOCollection>(popups[1]->vo));
    EXPECT_EQ(std::dynamic_pointer_cast<PopupVOCollection>(popups[1]->vo)->recentlyAddedItems.get("1").toInt(), 1);
    popups[1]->vo->closeCallback()();
    ASSERT_EQ(popups.size(), 3u);
    auto offer = std::dynamic_pointer_cast<PopupVOGeneric>(popups[2]->vo);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title, std::string("NO KEYS!"));
    EXPECT_EQ(trailCount("RecoEvent.askRating"), 0u);
    // The rating request hangs on the offer's callback and not on the offer being shown: none is
    // counted before the call and one after it.
    offer->callback.call({Value(-1)});
    EXPECT_EQ(trailCount("RecoEvent.askRating"), 1u);
}

// A brand-new player's first summary: the tutorial sees it, the key hint goes over the chest on
// the top-most layer and a tap ends it; the end of the sequence lets the buy-card screen show
// its waiting hint.
TEST_F(RoomEntryTest, TheFirstRoundsSummaryPutsUpTheKeyHintAndLetsTheNextBuyCardHintShow) {
    // The key hint is put on the viewport's top-most container, so a viewport on the test's root
    // has to be mapped before the first summary arrives.
    auto viewport = BingoViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 1024, 768),
                                          platform::display::Rectangle(0, 0, 1024, 768), false);
    injector().mapValue(viewport);
    const auto memory = AppMemory::of(context->injector());
    struct Case {
        int chests;
        bool hint;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.chests);
        // The player is loaded anew for each case, so that what the first round changed does not
        // carry over and the second again starts at level 1.
        player->initData(key,
                         parse(R"({"user_info": {"name": "New", "xp": 1, "level": 1, "keys": 2}, "soloBingo": {}})"));
        // The memory is shared by both cases. Unless these marks are set back, the checks on them
        // could pass in the second case on what the first one left behind.
        memory->tutorial.gameSummaryDone = false;
        memory->showBuyCardTooltip = false;
        joins.clear();
        enterAndJoin("room_1_card4");
        joinRound(kJoinReply);
        popups.clear();
        // The player has two keys, so the chest count from the server is not cut down as it is in
        // the test before; 1 or 0 alone decides whether there is a hint.
        reply(core::BingoSFSEvent::GAME_SUMMARY,
              R"({"chips": 40, "coins": 2, "xp": 12, "chest": )" + std::to_string(c.chests) + "}");
        host.advance(1800);
        EXPECT_TRUE(memory->tutorial.gameSummaryDone);
        auto* layer = viewport->topMostContainer().get();
        std::shared_ptr<TutorialStep> hint;
        // The layer can hold other children, so the steps are picked out by type. It also outlives
        // the case: a hint left over from the first would be found in the second, where none is
        // expected.
        for (std::size_t i = 0; i < layer->numChildren(); ++i)
            if (auto step = std::dynamic_pointer_cast<TutorialStep>(layer->getChildAt(i))) hint = step;
        ASSERT_EQ(static_cast<bool>(hint), c.hint);
        if (hint) {
            EXPECT_EQ(hint->type(), TutorialStep::STEP_9_GAME_SUMMARY);
            // The tap goes to the hint's focus layer, not to the hint itself, and must both clean
            // the hint and take it off the layer.
            hint->focusLayer()->dispatchEvent(
                std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
            EXPECT_TRUE(hint->cleaned());
            EXPECT_FALSE(hint->parent());
        }
        ASSERT_FALSE(popups.empty());
        // The mark must still be down while the summary is open; it is the closing of the popup
        // that ends the sequence and raises it.
        EXPECT_FALSE(memory->showBuyCardTooltip);
        popups[0]->vo->closeCallback()();
        EXPECT_TRUE(memory->showBuyCardTooltip) << "a level-1 player's sequence has ended";
    }
}

TEST_F(RoomEntryTest, WithoutARoomViewTheRoundEndSkipsTheBannerAndStillOpensTheNextBuyCardScreen) {
    enterAndJoin("room_1_card4");
    joinRound(kJoinReply);
    // View and mapping are both taken away while the room model stays mapped, so the summary finds
    // a round to end but no screen to play its banner on.
    roomView()->cleanUp();
    injector().unmap<RoomView>();
    popups.clear();
    std::size_t buyCards = trailCount(BingoRoomEvent::ADD_BUY_CARD);
    reply(core::BingoSFSEvent::GAME_SUMMARY, R"({"chips": 5, "coins": 0, "xp": 3, "chest": 0})");
    // No time is advanced between the reply and this check: with no banner to wait for, the next
    // buy-card screen is asked for at once.
    EXPECT_EQ(trailCount(BingoRoomEvent::ADD_BUY_CARD), buyCards + 1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<PopupVOGameSummary>(popups[0]->vo)->chips(), 5);
    EXPECT_TRUE(roomModel()->cards().empty());
}

TEST_F(RoomEntryTest, LeavingTheRoomUnmapsWhatTheEntryMappedAndKeepsTheRoundCommands) {
    // A clean-up with no room open changes no mapping and still answers.
    const auto completes = count(BingoUIEvent::CLEAN_ROOM_COMPLETE);
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    EXPECT_EQ(*completes, 1);
    EXPECT_EQ(trailCount(BingoUIEvent::ADD_HUD), 0u) << "no game screen, no home-button HUD";

    enterAndJoin("room_1_card4");
    joinRound(kJoinReply);
    // Holding both here keeps the view alive after its mapping is gone, so that its parent and its
    // cleaned state can still be read.
    auto view = roomView();
    auto model = roomModel();
    ASSERT_TRUE(view && model && gameScreen());
    EXPECT_TRUE(injector().hasMapping<CardModel>());
    EXPECT_TRUE(injector().hasMapping<CellModel>());
    EXPECT_TRUE(context->mediatorMap()->hasMapping(platform::mvc::ClassRef::of<RoomView>()));
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    // The counter has run since the top of the test: one for the clean-up without a room, one for
    // the entry and one for leaving.
    EXPECT_EQ(*completes, 3) << "the entry's own clean-up, then the leaving one";
    EXPECT_FALSE(injector().hasMapping<RoomModel>());
    EXPECT_FALSE(injector().hasMapping<RoomView>());
    EXPECT_FALSE(injector().hasMapping<CardModel>());
    EXPECT_FALSE(injector().hasMapping<CellModel>());
    EXPECT_FALSE(context->mediatorMap()->hasMapping(platform::mvc::ClassRef::of<RoomView>()));
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_TRUE(view->isCleaned());
    EXPECT_TRUE(injector().hasMapping<PowerupMeterModel>()) << "the meter class stays until the next entry";
    EXPECT_TRUE(context->commandMap()->hasEventCommand(core::BingoSFSEvent::JOIN_GAME, ClassRef::of<CmdGmJoinGame>(),
                                                       ClassRef::of<core::BingoSFSEvent>()));
    // The next room's first mark is its own; this room's post is offered once.
    const auto posts = count(BingoViralEvent::POST);
    // The counter above starts after the first entry, so it sees only posts made from here on, and
    // the cleared joins make the helper wait for the second entry's own request.
    joins.clear();
    enterAndJoin("room_1_card4");
    EXPECT_EQ(*posts, 0) << "the room-entry post is offered once per room";
}

}  // namespace
}  // namespace bingo::testing
