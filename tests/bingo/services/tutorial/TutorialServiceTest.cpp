// The tutorial sequencer on a context with the game's viewport and a room model: which step
// comes when, what the steps show and how they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/services/tutorial/TutorialService.h"
#include "bingo/support/GeneralPopupsContext.h"
#include "bingo/view/tutorial/Arrow.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/MsgBody.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/GameEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/utils/Log.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;

// Drives the service with hand-made events instead of a server, so each test decides which number
// comes and how much time passes. The listeners reduce what the service sends out to short lines
// in heard.
class TutorialServiceTest : public bingotest::GeneralPopupsContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        GeneralPopupsContext::SetUp();
        TutorialStep::mapMediators(*context->mediatorMap());
        env->setNative(core::GameEnvironment::KEY_CONTEXT_DISPATCHER, context->eventDispatcher());
        signIn(userData(1, 1));
        injector().mapSingleton<TutorialService>();
        service = injector().getInstance<TutorialService>();
        service->initService();
        // Three kinds of line result: "log " with the event name for a logger event, the bare
        // action text for a user action, and "error" for an error log holding the stall message.
        // Other error logs are dropped, so they cannot upset the counts.
        for (const char* type : {TutorialEvent::USER_ACTION, LoggerEvent::LOG_EVENT, core::GameEvent::LOG_ERROR}) {
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                auto& event = static_cast<core::GameEvent&>(e);
                if (auto* logged = dynamic_cast<LoggerEvent*>(&e))
                    heard.push_back("log " + logged->eventName());
                else if (e.type() == TutorialEvent::USER_ACTION)
                    heard.push_back(event.eventData()->data().toString());
                else if (event.eventData()->data().get("data").toString().find(TutorialService::STALL_MESSAGE) !=
                         std::string::npos)
                    heard.push_back("error");
            });
        }
    }
    void TearDown() override {
        if (service) service->cleanUp();
        GeneralPopupsContext::TearDown();
    }

    // A classic room with one card, mapped as the room entry maps it.
    void enterRoom() {
        injector().mapClass<PowerupMeterModel>();
        injector().mapClass<PatternsModel>();
        injector().mapClass<Pattern>();
        // The room is built by the injector but mapped by hand once it is initialised, so the
        // service and the tests share one ready model. Tests that never call enterRoom() leave
        // room null.
        room = std::dynamic_pointer_cast<RoomModel>(injector().instantiate(platform::mvc::ClassRef::of<RoomModel>()));
        room->mapModels(injector());
        room->init("room_1_card4", settings->getRoomBySFSId("room_1_card4"), Value::object());
        injector().mapValue(room);
        // Five columns of five numbers, with 0 in the middle cell. If the text failed to parse, an
        // empty object would be passed on and the assertion below would have to catch it.
        Value card = platform::Json::parseOr(
            R"({"card_nums": [[1,2,3,4,5],[16,17,18,19,20],[31,32,0,34,35],[46,47,48,49,50],[61,62,63,64,65]],
                "bhid_set1": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],
                "bhid_set2": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
            Value::object());
        // A fatal assertion leaves this helper but not the test that called it, which is why
        // bingoOnFirstCard() checks for a card again before using front().
        ASSERT_TRUE(room->addCard(nsModelSetterKey(), 0, card)) << room->cards().size();
    }
    void bingoOnFirstCard() {
        ASSERT_FALSE(room->cards().empty());
        auto card = room->cards().front();
        // Positions 0 to 4 hold the numbers 1 to 5, the whole first column, so marking them
        // completes one line. The marks are set straight on the model and raise no number or daub
        // event.
        for (int pos : {0, 1, 2, 3, 4})
            card->addMarkedNum(nsModelSetterKey(), pos, pos + 1);
    }
    void number(int n) {
        Value data = Value::object();
        data.set("new_number", n);
        dispatch(std::make_shared<core::BingoSFSEvent>(core::BingoSFSEvent::NUMBER_DRAW,
                                                       std::make_shared<core::EventDataVO>(data)));
    }
    // Numbers 1 to 5, each with time for its steps to end.
    void pastTheDaubSteps() {
        // The first number needs the longest wait: number calling 1 s, collection screen 1 s and
        // first daub 3 s make 5 s, and 100 ms are added as margin. Later numbers have a single
        // daub step of 3 s.
        for (int n : {1, 2, 3, 4, 5}) {
            number(n);
            host.advance(5100);
        }
        ASSERT_EQ(current(), 0);
    }
    // Walks through both hints in the order the service expects. The buy-card hint waits for the
    // lobby hint to end, so the room must be entered before the buy-card screen is announced, and
    // the purchase then ends the second hint.
    void toTheRound() {
        dispatch(std::make_shared<core::GameEvent>(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER));
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM,
                                                std::make_shared<EnterRoomEventVO>("room_1_card4")));
        dispatch(std::make_shared<core::GameEvent>(BingoRoomEvent::ADD_BUY_CARD));
        dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD));
    }
    int current() const { return service->currentStep() ? service->currentStep()->type() : 0; }
    std::size_t heardCount(const std::string& line) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), line));
    }

    std::shared_ptr<TutorialService> service;
    std::shared_ptr<RoomModel> room;
    std::vector<std::string> heard;
};

TEST_F(TutorialServiceTest, LobbyHintThenBuyCardHintEndOnTheirEvents) {
    dispatch(std::make_shared<core::GameEvent>(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER));
    ASSERT_EQ(current(), TutorialStep::STEP_0_ROOM_ENTER);
    // Keeping its own pointer lets the test look at the step after the service has let go of it.
    auto hint = service->currentStep();
    EXPECT_EQ(hint->parent(), gameViewport->gameOverlay().get());
    EXPECT_TRUE(hint->contextDispatcher()) << "its mediator handed it the bus";
    ASSERT_TRUE(hint->focusLayer());
    // Positions are given in base units and drawn at twice the size, so a hole at 272 sits at 544.
    EXPECT_DOUBLE_EQ(hint->focusLayer()->holeX(), 272 * 2);
    EXPECT_DOUBLE_EQ(hint->focusLayer()->holeWidth(), 480 * 2);
    host.advance(1500);
    EXPECT_FALSE(hint->arrow());
    dispatch(std::make_shared<core::GameEvent>(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER));
    EXPECT_EQ(service->currentStep(), hint) << "a second lobby visit starts nothing";
    dispatch(
        std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>("room_1_card4")));
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(hint->cleaned());
    EXPECT_FALSE(hint->parent());
    // The clock now stands at 1500 + 1000 = 2500 ms, past the 2 s at which the arrow would have
    // come. Ending the step must therefore have cancelled the pending arrow.
    host.advance(1000);
    EXPECT_FALSE(hint->arrow()) << "a room entered within 2 s gets no arrow";
    EXPECT_EQ(heardCount("log tutorial"), 1u);

    dispatch(std::make_shared<core::GameEvent>(BingoRoomEvent::ADD_BUY_CARD));
    ASSERT_EQ(current(), TutorialStep::STEP_1_BUY_CARD);
    ASSERT_TRUE(service->currentStep()->arrow());
    EXPECT_EQ(service->currentStep()->arrow()->direction(), Arrow::DIR_LEFT) << "beside the slot it names";
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD));
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(heardCount("log tutorial"), 2u);
    // The screen is announced again while no step is up, so nothing but the service's own memory
    // of having shown the hint can hold it back.
    dispatch(std::make_shared<core::GameEvent>(BingoRoomEvent::ADD_BUY_CARD));
    EXPECT_EQ(current(), 0) << "the buy-card hint shows once";
}

TEST_F(TutorialServiceTest, BuyCardHintOnlyWhileThePlayerIsBrandNew) {
    // The first announcement finds a player who is no longer brand new. That not only shows no
    // hint but also ends the wait, so making the player new again below does not bring it back.
    signIn(userData(2, 150));
    dispatch(std::make_shared<core::GameEvent>(BingoRoomEvent::ADD_BUY_CARD));
    EXPECT_EQ(current(), 0);
    signIn(userData(1, 1));
    dispatch(std::make_shared<core::GameEvent>(BingoRoomEvent::ADD_BUY_CARD));
    EXPECT_EQ(current(), 0) << "it stopped waiting until the lobby hint ends";
}

TEST_F(TutorialServiceTest, TheRoundsStepsFollowTheNumbersAndTheMeter) {
    enterRoom();
    toTheRound();
    // One number sets off three steps in a row. The waits of 1050, 1050 and 3050 ms each overshoot
    // a step's end by a little, at 1 s, 2 s and 5 s, so every check looks at the step that has
    // just begun.
    number(7);
    EXPECT_EQ(current(), TutorialStep::STEP_2_NUMBER_CALLING);
    host.advance(1050);
    EXPECT_EQ(current(), TutorialStep::STEP_6_COLLECTION_SCREEN);
    host.advance(1050);
    EXPECT_EQ(current(), TutorialStep::STEP_3_FIRST_DAUB);
    host.advance(3050);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(heardCount(TutorialEvent::ACTION_DAUB), 1u);

    number(12);
    EXPECT_EQ(current(), TutorialStep::STEP_3_FURTHER_DAUBS);
    // The step for 12 is cut short here, yet its daub action is still reported: one from the first
    // daub and one from this step make two.
    number(22);
    EXPECT_EQ(current(), TutorialStep::STEP_3_FURTHER_DAUBS) << "the next number replaces the step";
    EXPECT_EQ(heardCount(TutorialEvent::ACTION_DAUB), 2u);

    // This replaces the step for 22, the third daub action, and then runs its full 3 s to give the
    // fourth.
    number(40);
    host.advance(3100);
    EXPECT_EQ(current(), 0);
    bingoOnFirstCard();
    number(55);
    EXPECT_EQ(current(), 0) << "no daub step once the first card holds a bingo";
    // Waits as long as a daub step lasts, so a step that started late would show up in the list
    // below.
    host.advance(3100);

    const auto& started = service->startedSteps();
    // Read as room enter 2, buy card 3, number calling 4, collection screen 9, first daub 5, then
    // a further daub 6 for each of 12, 22 and 40. The last number, 55, adds nothing.
    EXPECT_EQ(started, (std::vector<int>{2, 3, 4, 9, 5, 6, 6, 6}));
    EXPECT_EQ(heardCount(TutorialEvent::ACTION_DAUB), 4u);
}

// The booster step, left once the numbers drawn are N: at the fourth number the further-daub step
// comes back after it; at the third or the fifth nothing follows.
class BoosterStepLeft : public TutorialServiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoosterStepLeft, BringsTheDaubStepBackOnlyAtTheFourthNumber) {
    const int numbers = GetParam();
    enterRoom();
    room->powerup()->init(nsModelSetterKey());
    toTheRound();
    number(1);
    host.advance(5200);  // the calling, collection and first-daub steps
    // Each number's 3 s daub step runs out before the next one comes, so no step is up when the
    // booster arrives and whatever follows is due to the booster step alone.
    for (int n = 2; n <= numbers; ++n) {
        number(n);
        host.advance(3100);
    }
    ASSERT_EQ(current(), 0);
    Value booster = Value::object();
    // The acknowledged daub reports a booster, which is what brings up the booster step; no number
    // is called at this point.
    booster.set("booster", 1);
    dispatch(std::make_shared<core::BingoSFSEvent>(core::BingoSFSEvent::ACK_DAUB,
                                                   std::make_shared<core::EventDataVO>(booster)));
    ASSERT_EQ(current(), TutorialStep::STEP_4_BOOSTER_USE) << "the full meter's step";
    // Long enough for the booster step to end by itself. With four numbers the list then ends in
    // the booster step followed by a further daub; with three or five the booster step stays last.
    host.advance(2100);
    const auto& started = service->startedSteps();
    ASSERT_FALSE(started.empty());
    if (numbers == 4) {
        EXPECT_EQ(started.back(), TutorialStep::STEP_3_FURTHER_DAUBS);
        EXPECT_EQ(started[started.size() - 2], TutorialStep::STEP_4_BOOSTER_USE);
    } else {
        EXPECT_EQ(started.back(), TutorialStep::STEP_4_BOOSTER_USE);
    }
}

// The values on both sides of four show that the return belongs to that number alone, not to a
// range starting or ending there.
INSTANTIATE_TEST_SUITE_P(Numbers, BoosterStepLeft, ::testing::Values(3, 4, 5));

TEST_F(TutorialServiceTest, BingoStepWaitsForTheClaimAndStallsAreReportedThreeTimesWithOneUpload) {
    enterRoom();
    toTheRound();
    // The numbers come with no time between them, so each replaces the step before and the fourth
    // number's daub step starts at once.
    for (int n : {1, 2, 3, 4})
        number(n);
    host.advance(200);
    // Marked 200 ms into the fourth daub step, before its end at 3 s. The bingo test made when
    // that step ends has to find the line already complete.
    bingoOnFirstCard();
    host.advance(3000);
    EXPECT_EQ(current(), TutorialStep::STEP_5_BINGO) << "the bingo test after the 4th number's daub step";
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_DAUB_CELL, Value::object()));
    EXPECT_EQ(current(), TutorialStep::STEP_5_BINGO) << "other commands are ignored";
    // Cleared so that the first line heard afterwards is the one caused by the claim, not a daub
    // from earlier numbers.
    heard.clear();
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_CHCk_BNGO, Value::object()));
    EXPECT_EQ(current(), 0);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), TutorialEvent::ACTION_BINGO);

    core::Log::log("a line for the upload");
    // Stops at 12.9 s, just short of the first report, and the next 200 ms cross the 13 s mark.
    host.advance(12900);
    EXPECT_EQ(heardCount("error"), 0u);
    host.advance(200);
    EXPECT_EQ(heardCount("error"), 1u);
    host.advance(7000);
    host.advance(7000);
    // Two waits of 7 s have brought the clock to 27.1 s and past the third report. Another 30 s
    // without a fourth shows that the reports are limited.
    host.advance(30000);
    EXPECT_EQ(heardCount("error"), 3u) << "13, 20 and 27 s after the bingo step";
}

// The tutorial card completes its first line after the 5th number in an ordinary room: the
// first round's later numbers test for it, and the bingo step comes once, with the first bingo.
TEST_F(TutorialServiceTest, LaterNumbersOfTheFirstRoundBringTheBingoStepOnce) {
    enterRoom();
    toTheRound();
    pastTheDaubSteps();
    // The sixth number already triggers a bingo test, which finds no line. It must not use up the
    // bingo step, because the seventh number has to bring it.
    number(6);
    host.advance(200);
    EXPECT_EQ(current(), 0) << "no bingo yet";
    bingoOnFirstCard();
    number(7);
    host.advance(200);
    ASSERT_EQ(current(), TutorialStep::STEP_5_BINGO);
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_CHCk_BNGO, Value::object()));
    EXPECT_EQ(current(), 0);
    // The completed line is still on the card, so a new test would succeed again. What prevents a
    // second step is that the first has already been shown.
    number(8);
    host.advance(200);
    EXPECT_EQ(current(), 0) << "the bingo step comes once";
    EXPECT_EQ(service->startedSteps().back(), TutorialStep::STEP_5_BINGO);
}

TEST_F(TutorialServiceTest, AfterTheFirstSummaryLaterNumbersBringNoBingoStep) {
    enterRoom();
    toTheRound();
    pastTheDaubSteps();
    // The service reads this shared flag to know that the first round is over. It is set before
    // the line is completed, so the sixth number finds a bingo on the card and still starts
    // nothing.
    AppMemory::of(context->injector())->tutorial.gameSummaryDone = true;
    bingoOnFirstCard();
    number(6);
    host.advance(200);
    EXPECT_EQ(current(), 0);
    EXPECT_NE(service->startedSteps().back(), TutorialStep::STEP_5_BINGO);
}

TEST_F(TutorialServiceTest, StallReportsStopOnceTheSummaryIsSeen) {
    enterRoom();
    toTheRound();
    for (int n : {1, 2, 3, 4})
        number(n);
    host.advance(200);
    bingoOnFirstCard();
    host.advance(3000);
    ASSERT_EQ(current(), TutorialStep::STEP_5_BINGO);
    dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_CHCk_BNGO, Value::object()));
    heard.clear();
    host.advance(13100);
    EXPECT_EQ(heardCount("error"), 1u);
    AppMemory::of(context->injector())->tutorial.gameSummaryDone = true;
    // Reaches 43.1 s after the claim, beyond the 20 s and 27 s reports, so both must have been
    // held back by the flag set midway.
    host.advance(30000);
    EXPECT_EQ(heardCount("error"), 1u);
}

TEST_F(TutorialServiceTest, StepPiecesSitInBaseUnitsTimesTheScale) {
    auto box = std::make_shared<MsgBody>(700, 570, 350, "Keys unlock the chests you find on the cards", 2);
    auto one = std::make_shared<MsgBody>(700, 570, 350, "One line", 1);
    ASSERT_TRUE(box->box() && one->box());
    EXPECT_DOUBLE_EQ(box->box()->x(), 1400);
    // The boxes differ in their line count, 2 against 1, and one more line is 40 base units, or 80
    // at double size.
    EXPECT_DOUBLE_EQ(box->box()->getChildByName("bg")->height() - one->box()->getChildByName("bg")->height(), 80)
        << "a second line adds 40 base units";
    auto arrow = std::make_shared<Arrow>(198, 324, Arrow::DIR_BOTTOM);
    arrow->show();
    // The arrow is drawn 10 base units above the point it was given: (324 - 10) * 2 = 628.
    EXPECT_DOUBLE_EQ(arrow->clip()->y(), (324 - 10) * 2);
    EXPECT_DOUBLE_EQ(arrow->clip()->rotation(), 180);

    auto bare = TutorialStep::create(42);
    gameViewport->gameOverlay()->addChild(bare);
    bare->start();
    host.advance(10000);
    EXPECT_FALSE(bare->focusLayer());
    EXPECT_FALSE(bare->cleaned()) << "an unknown id shows nothing and never ends";
    bare->cleanUp();
    // Repeated on purpose: cleaning up a step a second time must do no harm.
    bare->cleanUp();

    auto summary = TutorialStep::create(TutorialStep::STEP_9_GAME_SUMMARY);
    gameViewport->topMostContainer()->addChild(summary);
    summary->start();
    EXPECT_FALSE(summary->contextDispatcher()) << "the summary hint has no mediator";
    ASSERT_TRUE(summary->focusLayer() && summary->message());
    // The click is sent to the message box itself, which must not end the step; the same click on
    // the focus layer below does.
    summary->message()->dispatchEvent(
        std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_FALSE(summary->cleaned()) << "a tap on the message box";
    summary->focusLayer()->dispatchEvent(
        std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_TRUE(summary->cleaned());
    EXPECT_EQ(heardCount("log tutorial"), 0u) << "no logger name";
}

}  // namespace
}  // namespace bingo
