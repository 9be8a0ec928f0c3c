/*
 * Plays a joined card the way a player and a server would and checks what it shows and sends. Taps
 * go in through the fixture, outgoing messages are read back by their code, replies are fed in by
 * hand, and time moves just when a test advances the host clock. The room holds the card models
 * and the cards vector holds their views, so many tests check both sides. Replacement card models
 * and mediator mappings have to be in place before the card that should use them is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bingo/events/BingoCardEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/card/bingowinanims/BadBingoFreezeAnim.h"
#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {

// A room whose cards mark only called numbers.
class CalledOnlyCardModel : public CardModel {
public:
    // The base init does all the other work; this one flag is what makes the card ignore a tap on
    // an uncalled number instead of putting a screen mark there.
    bool init(int cardId, const platform::Value& cardData) override {
        setAllowUnCalledNumberDaub(false);
        return CardModel::init(cardId, cardData);
    }
};

// A room whose cards call bingo by themselves once a pattern is marked.
class AutoCardModel : public CardModel {
public:
    bool init(int cardId, const platform::Value& cardData) override {
        bool ok = CardModel::init(cardId, cardData);
        // Set after the base init, so that it holds whatever value that init leaves in the flag.
        // The base result is passed on unchanged.
        setAutoBingo(true);
        return ok;
    }
};
class AutoCardView : public CardView {
protected:
    // Answers from the number of marks, not from a pattern, so a test can reach the automatic call
    // with whichever cells it likes.
    bool checkForAutoBingo() override { return marked >= 5; }

public:
    int marked = 0;
    void performAfterCellMark(int cellId) override {
        // Counted before the base method runs, so a check made from within it already includes
        // this mark.
        ++marked;
        CardView::performAfterCellMark(cellId);
    }
};

// A room that reports free-cell marks to the server.
class FreeCellCardMediator : public CardMediator {
public:
    // With this flag a marked free cell goes out as AEVT_DAUB_FCELL instead of AEVT_DAUB_CELL.
    FreeCellCardMediator() { _sendCmdOnFreeCell = true; }
};

}  // namespace bingo::testing

// The registered name is the "package" of the test's room JSON, then "::", then the name under
// "classes". Both spellings must change together, or the room won't find the class.
BINGO_REGISTER_CLASS(bingo::testing::CalledOnlyCardModel, "test.cards::CalledOnlyCardModel")
BINGO_REGISTER_CLASS(bingo::testing::AutoCardModel, "test.cards::AutoCardModel")
BINGO_REGISTER_CLASS(bingo::testing::FreeCellCardMediator, "test.cards::FreeCellCardMediator")

namespace bingo::testing {
namespace {

using platform::Value;
using platform::display::MovieClip;
using platform::display::TextField;

std::string textOf(const platform::display::DisplayObjectPtr& holder, const std::string& path) {
    auto node = holder;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        auto end = path.find('/', start);
        auto name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(node);
        node = container ? container->getChildByName(name) : nullptr;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    auto field = std::dynamic_pointer_cast<TextField>(node);
    return field ? field->text() : "<none>";
}

class CardViewTest : public CardFixture {
protected:
    std::shared_ptr<platform::display::DisplayObject> bingoButton(const std::shared_ptr<CardView>& card) {
        return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->backGround())
            ->getChildByName("bingoBtn");
    }
    // The greyed look is a filter on the button, so no filters means lit. This is separate from
    // being usable: an idle button is grey and still takes taps, which is how a bad bingo can be
    // called.
    bool buttonLit(const std::shared_ptr<CardView>& card) { return bingoButton(card)->filters().empty(); }
    bool buttonUsable(const std::shared_ptr<CardView>& card) { return bingoButton(card)->mouseEnabled(); }
    // firstSeq: the first mark's "seq" (a daub counts the marks before it, a free cell itself too).
    void drawFiveMarks(const std::string& code, int firstSeq);
};

TEST_F(CardViewTest, AJoinedCardShowsItsNumbersTitleMarksAndWaitingBoosters) {
    join();
    ASSERT_EQ(cards.size(), 2u);
    auto card = cards[0];
    EXPECT_EQ(card->getCellByPos(1)->value(), 7);
    // Positions run down the columns, five to each: column 3, row 1 is position 3 * 5 + 1 = 16.
    EXPECT_EQ(card->getCellByIndex(3, 1)->value(), 50);
    EXPECT_EQ(textOf(card->getCellByValue(7)->textToDisplay(), "txt"), "7");
    EXPECT_EQ(card->getDaubState(201), CellView::DAUB_TYPE_CALLED) << "the recorded mark of the free centre";
    EXPECT_FALSE(card->getCellByPos(12)->mouseEnabled());
    EXPECT_EQ(card->getDaubState(7), CellView::DAUB_TYPE_UNDAUBD) << "called, not yet daubed";
    // Lookups that miss don't throw: an unknown value gives state -1, and a position outside 0 to
    // 24 gives null.
    EXPECT_EQ(card->getDaubState(99), -1);
    EXPECT_FALSE(card->getCellByPos(25));
    EXPECT_FALSE(card->getIndices(-1));
    auto title = card->titleAnim()->display();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(textOf(title, "preState" + std::to_string(i) + "/txt"), std::string(1, "BINGO"[i]));
    EXPECT_EQ(cards[1]->getCellByPos(7)->waitingBooster(), 6) << "the chest placed before the join";
    EXPECT_TRUE(cards[1]->getCellByPos(7)->powDisplay());
    EXPECT_TRUE(buttonUsable(card));
    EXPECT_FALSE(buttonLit(card)) << "idle: the marks make no pattern yet";
}

TEST_F(CardViewTest, TappingCellsDecidesBetweenDaubMarkUnmarkAndNothing) {
    join();
    auto card = cards[0];
    // The steps share one card and build on each other, so their order matters. daubsSent is the
    // running total after the step, not the number sent by it.
    struct Step {
        int number;
        bool callFirst;
        int state;
        int daubsSent;
    } steps[] = {
        {7, false, CellView::DAUB_TYPE_CALLED, 1},     // called: daubed and sent
        {7, false, CellView::DAUB_TYPE_CALLED, 1},     // daubed cells take no taps
        {3, false, CellView::DAUB_TYPE_UN_CALLED, 1},  // not called: marked on screen only
        {3, false, CellView::DAUB_TYPE_UNDAUBD, 1},    // a second tap takes the mark off
        {11, false, CellView::DAUB_TYPE_UN_CALLED, 1},
        {11, true, CellView::DAUB_TYPE_UNDAUBD, 1},  // called since, still only marked: the tap unmarks
        {11, false, CellView::DAUB_TYPE_CALLED, 2},  // and the next one daubs
        {19, false, CellView::DAUB_TYPE_CALLED, 3},
    };
    for (const Step& s : steps) {
        if (s.callFirst) call(s.number);
        tap(card, s.number);
        EXPECT_EQ(card->getDaubState(s.number), s.state) << s.number;
        EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL).size(), static_cast<std::size_t>(s.daubsSent))
            << s.number;
    }
    auto daubs = sent(core::SFSProConstants::AEVT_DAUB_CELL);
    // The recorded free centre is already a mark, so the first daub goes out with seq 1, not 0.
    EXPECT_EQ(platform::Json::stringify(daubs[0]), R"({"cid":0,"pos":1,"seq":1,"markWild":false})");
    EXPECT_EQ(daubs[1].get("pos").toInt(), 2);
    EXPECT_EQ(daubs[1].get("seq").toInt(), 2);
    EXPECT_EQ(daubs[2].get("seq").toInt(), 3) << "seq grows by one per daub";
    // The model lists marks in the order they were made, beginning with the free centre's 201. The
    // number 3 is absent because screen marks are not recorded, and 11 appears just once, for its
    // daub.
    EXPECT_EQ(room->cards()[0]->markedNumbers(), (std::vector<int>{201, 7, 11, 19}));
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_FCELL).empty());
    EXPECT_TRUE(card->getCellByValue(3)->mouseEnabled());
    EXPECT_FALSE(card->getCellByValue(7)->mouseEnabled());

    // The acknowledgement is the models' business: the cell stays as it is.
    reply(core::BingoSFSEvent::ACK_DAUB, R"({"cid": 0, "pos": 1, "seq": 1})");
    EXPECT_EQ(card->getDaubState(7), CellView::DAUB_TYPE_CALLED);
}

TEST_F(CardViewTest, ATapGoesToTheTappedCellWhileABoosterFallsIntoTheOneBelow) {
    // No time passes between the join and the tap, since the chest must still be dropping in.
    // Advancing the host here would let it land and take away the overlap under test.
    join();
    call(20);
    tap(cards[1], 20);  // the chest of 24, just below, is still dropping in over 20
    EXPECT_EQ(cards[1]->getDaubState(20), CellView::DAUB_TYPE_CALLED);
    EXPECT_EQ(cards[1]->getDaubState(24), CellView::DAUB_TYPE_UNDAUBD);
}

TEST_F(CardViewTest, CardsThatForbidUncalledMarksIgnoreTapsOnUncalledNumbers) {
    // The room is set up again with the replacement model class before the join, because the join
    // creates the card models.
    room->init(
        "room_1_card4", settings->getRoomBySFSId("room_1_card4"),
        *platform::Json::parse(R"({"package": "test.cards", "classes": {"classCardModel": "CalledOnlyCardModel"}})"));
    join();
    tap(cards[0], 3);
    EXPECT_EQ(cards[0]->getDaubState(3), CellView::DAUB_TYPE_UNDAUBD);
    tap(cards[0], 7);
    EXPECT_EQ(cards[0]->getDaubState(7), CellView::DAUB_TYPE_CALLED);
    // The refused tap on 3 sent nothing, so the single message is the daub of 7.
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL).size(), 1u);
}

TEST_F(CardViewTest, AnArmedWildIsUsedOnlyByTheDaubSentAsWild) {
    join();
    auto card = cards[0];
    auto key = ViewKeys::view();
    tap(card, 3);  // marked, not called
    // Booster 1 arms the wild. The mark on 3 was made before that, so that the next tap is an
    // unmark made while the wild is armed.
    card->placePowerup(key, 1);
    ASSERT_TRUE(card->isInWildMode());
    tap(card, 3);  // unmarking is no daub: the wild stays
    EXPECT_EQ(card->getDaubState(3), CellView::DAUB_TYPE_UNDAUBD);
    EXPECT_TRUE(card->isInWildMode());
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_CELL).empty());
    // Booster 7 draws five for the title; five plain letters mean that no number is drawn, so no
    // daub can use up the wild here.
    card->placePowerup(key, 7, Value::array({"B", "I", "N", "G", "O"}));
    EXPECT_TRUE(card->isInWildMode()) << "another card-wide booster leaves it armed";

    tap(card, 14);  // not called, but wild
    EXPECT_EQ(card->getDaubState(14), CellView::DAUB_TYPE_CALLED);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL).size(), 1u);
    // The flag tells the server why an uncalled number is daubed. Sending it spends the wild, so
    // the next daub must go out with false.
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_CELL)[0].get("markWild").toBool());
    EXPECT_FALSE(card->isInWildMode());
    host.advance(1000);
    tap(card, 7);
    EXPECT_FALSE(sent(core::SFSProConstants::AEVT_DAUB_CELL)[1].get("markWild").toBool());
}

TEST_F(CardViewTest, TheBingoButtonSendsTheMarksAndAGoodReplyShowsThePlace) {
    join();
    auto card = cards[0];
    for (int n : {7, 19, 33, 50})
        tap(card, n);
    // The event carries the place, counted from 1, while the reply carries the rank, counted from
    // 0: rank 2 is place 3. The listeners are added before the claim so that nothing is missed.
    std::vector<int> places;
    card->addEventListener(CardView::POST_BINGO_ACTION, [&](platform::events::Event& e) {
        places.push_back(dynamic_cast<core::GameEvent&>(e).eventData()->data().toInt());
    });
    std::vector<std::string> logged, voices;
    context->eventDispatcher()->addEventListener(LoggerEvent::LOG_EVENT, [&](platform::events::Event& e) {
        logged.push_back(dynamic_cast<LoggerEvent&>(e).eventName());
    });
    context->eventDispatcher()->addEventListener(BingoGameEvent::PLAY_SOUND, [&](platform::events::Event& e) {
        voices.push_back(dynamic_cast<core::GameEvent&>(e).eventDataAs<VOPlayGameSound>()->soundNames().at(0));
    });
    tapBingo(card);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
    auto call = sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0];
    // dbdNums has one entry per position, the cell's value where it is marked and 0 elsewhere.
    // jsdbdSeq lists the marked positions in the order of marking: 12 for the free centre, then 1,
    // 6, 10 and 16 for 7, 19, 33 and 50.
    EXPECT_EQ(call.get("cid").toInt(), 0);
    EXPECT_EQ(platform::Json::stringify(call.get("dbdNums")),
              "[0,7,0,0,0,0,19,0,0,0,33,0,201,0,0,0,50,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(platform::Json::stringify(call.get("jsdbdSeq")), "[12,1,6,10,16]");
    EXPECT_FALSE(buttonLit(card)) << "greyed while the claim is out";
    EXPECT_FALSE(buttonUsable(card));

    // Replies are matched by cid. This one is a win, but for card 5, so card 0 has to go on
    // waiting.
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 5, "bingo": 1, "rank": 0, "cdStus": 1})");
    EXPECT_FALSE(card->winAnim()) << "another card's reply";
    reply(core::BingoSFSEvent::ACK_BINGO_CALL,
          R"({"bingo": 1, "rank": 2, "cid": 0, "tot_bBingo": 0, "tot_gBingo": 3, "lstCollId": 0, "cdStus": 1})");
    auto good = std::dynamic_pointer_cast<GoodBingoAnim>(card->winAnim());
    ASSERT_TRUE(good);
    EXPECT_EQ(textOf(good->mainMc(), "rankMc/numTxt"), "3");
    EXPECT_EQ(textOf(good->mainMc(), "rankMc/suffixTxt"), "rd");
    EXPECT_EQ(places, (std::vector<int>{3}));
    EXPECT_EQ(logged, (std::vector<std::string>{"bingo"}));
    EXPECT_EQ(voices, (std::vector<std::string>{"bingo"}));
    EXPECT_FALSE(card->mouseEnabled());
    EXPECT_FALSE(card->active());
    host.advance(5000);
    // The backdrop of the win fades to 0.45 and stays there; five seconds are enough for the
    // animation to finish.
    EXPECT_NEAR(good->background()->alpha(), 0.45, 1e-6);
    EXPECT_TRUE(card->winAnim()) << "the win stays for the round";
}

TEST_F(CardViewTest, TheBingoButtonLooksIdleUntilTheMarksMakeAPattern) {
    join();
    auto card = cards[0];
    ASSERT_FALSE(room->patterns()->cellsList().empty());
    // Taken from the room's own settings, so the test follows whatever pattern comes first there.
    const auto pattern = room->patterns()->cellsList().front();
    std::vector<int> toMark;
    for (int pos : pattern) {
        auto cell = card->getCellByPos(pos);
        ASSERT_TRUE(cell) << pos;
        // Cells that are already daubed are left out. If the pattern crosses the free centre, four
        // numbers remain to be marked.
        if (cell->daubState() == CellView::DAUB_TYPE_UNDAUBD) toMark.push_back(cell->value());
    }
    ASSERT_FALSE(toMark.empty());
    EXPECT_TRUE(buttonUsable(card)) << "a call without a pattern is allowed (a bad bingo)";
    EXPECT_FALSE(buttonLit(card));
    for (std::size_t i = 0; i < toMark.size(); ++i) {
        EXPECT_FALSE(buttonLit(card)) << "before mark " << i;
        // The call comes first: a tap on an uncalled number would make a screen mark, which the
        // assertion below rejects.
        call(toMark[i]);
        tap(card, toMark[i]);
        ASSERT_EQ(card->getDaubState(toMark[i]), CellView::DAUB_TYPE_CALLED);
    }
    EXPECT_TRUE(buttonLit(card)) << "ready once the pattern is marked";
    EXPECT_TRUE(card->bingoReady());
    tapBingo(card);
    EXPECT_FALSE(buttonUsable(card)) << "claimed";
    EXPECT_FALSE(buttonLit(card));
    // 7 is neither a win (1) nor a miss (0). The claim is dropped and the card is free to claim
    // again.
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 7, "rank": 0, "cid": 0, "cdStus": 1})");
    EXPECT_TRUE(buttonUsable(card));
    EXPECT_TRUE(buttonLit(card)) << "given back ready: the pattern is still there";

    // The good answer lights the winning line gold, and only that line.
    tapBingo(card);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 1, "rank": 0, "cid": 0, "cdStus": 1})");
    ASSERT_TRUE(std::dynamic_pointer_cast<GoodBingoAnim>(card->winAnim()));
    // All 25 cells are checked, so a gold cell outside the line fails as surely as a dark one
    // inside it.
    for (int pos = 0; pos < 25; ++pos) {
        const bool inLine = std::find(pattern.begin(), pattern.end(), pos) != pattern.end();
        EXPECT_EQ(card->getCellByPos(pos)->litWinning(), inLine) << pos;
    }

    // A card taken over with its pattern already marked starts ready.
    auto resumed = std::make_shared<CardView>();
    // A second view on the same card model: its state can come just from the marks the model
    // recorded, as nobody taps this view.
    resumed->init(room, pool, room->cards()[0]);
    root->addChild(resumed);
    cards.push_back(resumed);
    EXPECT_TRUE(buttonLit(resumed));
}

// Room "1" with its patterns as shipped, and the lines through the centre of its card.
struct CentreLine {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, without spaces.
    const char* name;
    // Positions from 0 to 24, numbered down the columns.
    std::vector<int> cells;
};
class ShippedRoomCardTest : public CardViewTest, public ::testing::WithParamInterface<CentreLine> {
protected:
    // Replaces the fixture's settings text with the whole shipped file, so these tests depend on
    // the patterns in it. A file that can't be opened reads as an empty text.
    std::string settingsText() const override {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The joined card's centre is its free cell: the line through it lights the button with its
// fourth daub and not before, the claim carries the line's numbers and the free cell, and the
// good answer lights that line gold.
TEST_P(ShippedRoomCardTest, ALineThroughTheFreeCentreIsABingoWithItsFourDaubs) {
    join();
    auto card = cards[0];
    ASSERT_TRUE(card->getCellByPos(12)->daubState() != CellView::DAUB_TYPE_UNDAUBD) << "the free centre";
    const auto& line = GetParam().cells;
    for (int pos : line) {
        // Position 12 is marked from the start, so it needs no call and no tap; that leaves four
        // daubs for a line of five.
        if (pos == 12) continue;
        auto cell = card->getCellByPos(pos);
        ASSERT_TRUE(cell) << pos;
        ASSERT_EQ(cell->daubState(), CellView::DAUB_TYPE_UNDAUBD) << pos;
        // Checked before every daub, the fourth included, so a button that lights one mark early
        // is caught.
        EXPECT_FALSE(buttonLit(card)) << "before the daub on " << pos;
        call(cell->value());
        tap(card, cell->value());
    }
    EXPECT_TRUE(buttonLit(card)) << "the line is complete";
    tapBingo(card);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
    // The free centre counts here too: its entry is 201, not 0, although the player never tapped
    // it.
    const auto marks = sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("dbdNums");
    for (int pos : line)
        EXPECT_NE(marks.at(static_cast<std::size_t>(pos)).toInt(), 0) << pos;
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 1, "rank": 0, "cid": 0, "cdStus": 1})");
    ASSERT_TRUE(std::dynamic_pointer_cast<GoodBingoAnim>(card->winAnim()));
    for (int pos = 0; pos < 25; ++pos)
        EXPECT_EQ(card->getCellByPos(pos)->litWinning(), std::count(line.begin(), line.end(), pos) == 1) << pos;
}

// Neighbours in a row are 5 positions apart and in a column 1. The diagonals step by 6 and by 4,
// and all four lines pass through position 12.
INSTANTIATE_TEST_SUITE_P(CentreLines, ShippedRoomCardTest,
                         ::testing::Values(CentreLine{"Row", {2, 7, 12, 17, 22}},
                                           CentreLine{"Column", {10, 11, 12, 13, 14}},
                                           CentreLine{"Diagonal", {0, 6, 12, 18, 24}},
                                           CentreLine{"OtherDiagonal", {4, 8, 12, 16, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardViewTest, ABadReplyFreezesTheCardForThreeSecondsWithItsCountDown) {
    join();
    auto card = cards[0];
    tapBingo(card);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 0, "rank": -1, "cid": 0, "cdStus": 1})");
    auto freeze = std::dynamic_pointer_cast<BadBingoFreezeAnim>(card->winAnim());
    ASSERT_TRUE(freeze);
    EXPECT_FALSE(card->mouseEnabled());
    auto timer = std::dynamic_pointer_cast<MovieClip>(
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(freeze->mainMc())
            ->getChildByName("timerMc"));
    ASSERT_TRUE(timer);
    // Frame 1 of the timer is the one with the count-down; a freeze for the rest of the round
    // stands on frame 2.
    EXPECT_EQ(timer->currentFrame(), 1);
    std::vector<std::string> shown;
    // Looks every 100 ms and notes a text just when it changes, which leaves one entry per second
    // shown. The limit of 50 rounds, five seconds, ends the loop even if the freeze never goes
    // away.
    for (int i = 0; i < 50 && card->winAnim(); ++i) {
        std::string now = textOf(timer, "txt");
        if (shown.empty() || shown.back() != now) shown.push_back(now);
        host.advance(100);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01"}));
    EXPECT_FALSE(card->winAnim());
    EXPECT_TRUE(card->mouseEnabled());
    EXPECT_TRUE(buttonUsable(card));
    EXPECT_FALSE(buttonLit(card)) << "back in its idle look: the card still has no pattern";
    tap(card, 7);
    EXPECT_EQ(card->getDaubState(7), CellView::DAUB_TYPE_CALLED) << "playing again";
}

TEST_F(CardViewTest, RepliesOtherThanAWinOrAMiss) {
    // The first case says bingo 1 but cdStus 0: the card status outweighs the win, and the card is
    // frozen without a win animation.
    struct Case {
        const char* reply;
        bool endFreeze;
        bool touchable;
    } cases[] = {
        {R"({"bingo": 1, "rank": 0, "cid": 0, "cdStus": 0})", true, false},  // the card is out: frozen, no win
        {R"({"bingo": 7, "rank": 0, "cid": 0, "cdStus": 1})", false, true},  // unknown answer: the button comes back
    };
    join();
    for (const Case& c : cases) {
        // Each case needs an untouched card, so it gets its own view on the first card's model.
        auto card = std::make_shared<CardView>();
        card->init(room, pool, room->cards()[0]);
        root->addChild(card);
        cards.push_back(card);
        tapBingo(card);
        reply(core::BingoSFSEvent::ACK_BINGO_CALL, c.reply);
        auto freeze = std::dynamic_pointer_cast<BadBingoFreezeAnim>(card->winAnim());
        EXPECT_EQ(static_cast<bool>(freeze), c.endFreeze) << c.reply;
        EXPECT_EQ(card->mouseEnabled(), c.touchable) << c.reply;
        if (!freeze) {
            EXPECT_TRUE(buttonUsable(card)) << c.reply;
        } else {
            // Far beyond the three seconds of an ordinary freeze, to tell the two kinds apart.
            host.advance(10000);
            EXPECT_TRUE(card->winAnim()) << "an end freeze stays";
            auto timer = std::dynamic_pointer_cast<MovieClip>(
                std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(freeze->mainMc())
                    ->getChildByName("timerMc"));
            EXPECT_EQ(timer->currentFrame(), 2);
        }
        // Taken away before the next case builds another view for the same cid and sends its
        // reply.
        card->cleanUp();
        root->removeChild(card);
    }
}

TEST_F(CardViewTest, ALostBingoReplyGivesTheButtonBackAfterTheTimeOut) {
    join();
    auto card = cards[0];
    tapBingo(card);
    // Looks 100 ms before the time-out and, after the next step, 100 ms past it, so the limit is
    // tested from both sides.
    host.advance(CardMediator::BINGO_REPLY_TIMEOUT_MS - 100);
    EXPECT_FALSE(buttonUsable(card));
    host.advance(200);
    EXPECT_TRUE(buttonUsable(card));
    tapBingo(card);
    // The counter includes the first claim, which was sent and never answered; the second shows
    // that the returned button really works.
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 2u);
}

TEST_F(CardViewTest, AnAutomaticCardCallsOnceAndAgainAfterAFreeze) {
    room->init("room_1_card4", settings->getRoomBySFSId("room_1_card4"),
               *platform::Json::parse(R"({"package": "test.cards", "classes": {"classCardModel": "AutoCardModel"}})"));
    // The mediator is mapped to a view class, so the derived view needs a mapping of its own, made
    // before the card is added to root.
    context->mediatorMap()->mapView(platform::mvc::ClassRef::of<AutoCardView>(),
                                    platform::mvc::ClassRef::of<CardMediator>());
    auto key = ModelKeys::model();
    // The card is put together by hand from the recorded join, because the view has to be an
    // AutoCardView. The 5 and 5 are the card's columns and rows.
    auto records = CardRecord::joinedCards(recordedJoin().get("cards"), 5, 5);
    ASSERT_TRUE(room->addCard(key, 0, records[0]));
    // Covers all the numbers tapped below, so that every tap is a real daub and none a mere screen
    // mark.
    room->setCalledNumbers(key, Value::array({3, 16, 33, 47, 62, 7}));
    auto card = std::make_shared<AutoCardView>();
    card->init(room, pool, room->cards()[0]);
    root->addChild(card);
    cards.push_back(card);
    for (int n : {3, 16, 33, 47})
        tap(card, n);  // five marks with the free centre, inside 0.1 s
    host.advance(50);
    tap(card, 62);
    // Five marks are reached by now, yet the call waits a moment, so marks made in quick
    // succession share one claim.
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    host.advance(500);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u) << "one call for all the marks";
    // A further mark while the first claim is unanswered must not send another.
    tap(card, 7);
    host.advance(500);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 0, "rank": -1, "cid": 0, "cdStus": 1})");
    // The freeze lasts three seconds, so no claim may be out at this point. The two seconds after
    // it leave room for the check that follows the thaw; no new tap is needed for it.
    host.advance(3000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u) << "frozen";
    host.advance(2000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 2u) << "looks again once the freeze is over";
}

// Draws five on the first card of the join, two of whose values it holds.
void CardViewTest::drawFiveMarks(const std::string& code, int firstSeq) {
    join();
    auto card = cards[0];
    // One entry per title column. Letters stand for no number, 19 and 53 are on this card, and 99
    // is not, so exactly two marks must follow.
    card->placePowerup(ViewKeys::view(), 7, Value::array({"B", "19", "N", "53", "99"}));
    EXPECT_EQ(textOf(card->titleAnim()->display(), "postState1/txt"), "19");
    // Enough time for the title to show its numbers, for both cells to be marked and for the
    // letters to return.
    host.advance(4000);
    EXPECT_EQ(card->getDaubState(19), CellView::DAUB_TYPE_CALLED);
    EXPECT_EQ(card->getDaubState(53), CellView::DAUB_TYPE_CALLED);
    EXPECT_EQ(card->titleAnim()->currentFrame(), 1) << "the title is back";
    // Counts messages of every code, so a mark that also went out under the other code would be
    // noticed.
    EXPECT_EQ(sentCodes.size(), 2u) << "one message per mark";
    auto marks = sent(code);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].get("seq").toInt(), firstSeq);
    EXPECT_EQ(marks[1].get("seq").toInt(), firstSeq + 1);
    EXPECT_FALSE(marks[0].get("markWild").toBool());
    // The drawn numbers were never called, yet the model records them as true marks behind the
    // free centre.
    EXPECT_EQ(room->cards()[0]->markedNumbers(), (std::vector<int>{201, 19, 53}));
}

TEST_F(CardViewTest, DrawFiveDaubsTheNumbersItFinds) {
    // The free centre is the one mark before the first daub, hence seq 1, followed by 2.
    drawFiveMarks(core::SFSProConstants::AEVT_DAUB_CELL, 1);
}

TEST_F(CardViewTest, DrawFiveOnAFreeCellCardSendsOnlyTheFreeCellMark) {
    // The old mapping is removed and the new one made before the helper joins, since the join
    // brings the cards and their mediators.
    context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<CardView>());
    context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CardView>(),
                                    platform::mvc::ClassRef::of<FreeCellCardMediator>());
    // A free cell counts itself: free centre plus this mark makes 2, then 3.
    drawFiveMarks(core::SFSProConstants::AEVT_DAUB_FCELL, 2);
}

// A daub's seq counts the card's marks before it, a free cell's counts it too: with two marks
// on the card (its free centre and a daub) a free cell goes out as the third mark, seq 3, and the
// next daub, the fourth mark, with seq 3.
TEST_F(CardViewTest, AFreeCellsSeqCountsItselfADaubsOnlyTheMarksBefore) {
    context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<CardView>());
    context->mediatorMap()->mapView(platform::mvc::ClassRef::of<CardView>(),
                                    platform::mvc::ClassRef::of<FreeCellCardMediator>());
    join();
    auto card = cards[0];
    call(7);
    tap(card, 7);
    ASSERT_EQ(room->cards()[0]->markedNumbers().size(), 2u);
    // The booster goes into the card model and onto the cell's view separately. The cell then
    // marks itself, without a tap, which sends the free-cell message.
    room->cards()[0]->pushBooster(ModelKeys::model(), 3, PowerupTypes::BSTR_FCLL1);
    card->getCellByPos(3)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    call(19);
    tap(card, 19);
    const auto daubs = sent(core::SFSProConstants::AEVT_DAUB_CELL);
    const auto freeCells = sent(core::SFSProConstants::AEVT_DAUB_FCELL);
    ASSERT_EQ(daubs.size(), 2u);
    ASSERT_EQ(freeCells.size(), 1u);
    EXPECT_EQ(daubs[0].get("seq").toInt(), 1) << "one mark before the first daub";
    EXPECT_EQ(platform::Json::stringify(freeCells[0]), R"({"cid":0,"pos":3,"seq":3,"markWild":false})");
    EXPECT_EQ(daubs[1].get("seq").toInt(), 3) << "three marks before the second daub";
    EXPECT_EQ(room->cards()[0]->markedNumbers().size(), 4u);
}

TEST_F(CardViewTest, DrawFiveWithoutNumbersOnTheCardShowsTheLettersAgain) {
    join();
    auto card = cards[0];
    // Neither 2 nor 4 is on the card, so the draw has numbers but nothing to mark.
    card->placePowerup(ViewKeys::view(), 7, Value::array({"B", "2", "N", "4", "O"}));
    host.advance(900);
    // Halfway through, the title stands on a later frame; by 1700 ms it must be back on frame 1,
    // its letters.
    EXPECT_EQ(card->titleAnim()->currentFrame(), 21);
    host.advance(800);
    EXPECT_EQ(card->titleAnim()->currentFrame(), 1);
    EXPECT_TRUE(sentCodes.empty());
}

TEST_F(CardViewTest, CellDaubStates) {
    join();
    auto cell = cards[0]->getCellByValue(3);
    auto clip = std::dynamic_pointer_cast<MovieClip>(cell->textToDisplay());
    ASSERT_TRUE(clip);
    int marks = 0;
    cell->addEventListener(CellView::CELL_MARKED, [&](platform::events::Event&) { ++marks; });
    // The cases run in order on one cell. Both kinds of mark use frame 2 and show the dauber, but
    // CELL_MARKED is sent just for the called one, so the count stays 0 until the last case.
    struct Case {
        int state;
        int frame;
        bool dauber;
        int marksAfter;
    } cases[] = {
        {CellView::DAUB_TYPE_UN_CALLED, 2, true, 0},
        {CellView::DAUB_TYPE_UNDAUBD, 1, false, 0},
        {CellView::DAUB_TYPE_CALLED, 2, true, 1},
    };
    for (const Case& c : cases) {
        cell->daub(c.state);
        EXPECT_EQ(cell->daubState(), c.state);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.state;
        EXPECT_EQ(static_cast<bool>(cell->dauber()->parent()), c.dauber) << c.state;
        EXPECT_EQ(marks, c.marksAfter) << c.state;
        EXPECT_EQ(textOf(clip, "txt"), "3") << "the number shows on both frames";
    }
    // Back on frame 1 the number's glow stands still until something plays it.
    auto glow = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("glow"));
    ASSERT_TRUE(glow);
    // Set playing on purpose, so that the check below proves that taking the mark off stops it,
    // not that it never ran.
    glow->gotoAndPlay(2);
    cell->daub(CellView::DAUB_TYPE_UNDAUBD);
    EXPECT_FALSE(glow->isPlaying());
}

TEST_F(CardViewTest, BoostersOnCellsAreCollectedByTheirDaubWithTheirSound) {
    join();
    std::vector<std::string> sounds;
    context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [&](platform::events::Event& e) {
        sounds.push_back(dynamic_cast<core::SoundPlayEvent&>(e).id());
    });
    struct Case {
        int booster;
        int number;
        const char* sound;
    } cases[] = {{6, 7, "6"}, {5, 19, "5"}, {4, 33, ""}, {2, 50, ""}};
    // Every case uses another number, because a daubed cell takes no further booster.
    for (const Case& c : cases) {
        auto cell = cards[0]->getCellByValue(c.number);
        cell->playPlaceAnim(c.booster);
        // Lets the booster land, so that it counts as waiting when the tap comes.
        host.advance(1000);
        EXPECT_EQ(cell->waitingBooster(), c.booster);
        EXPECT_EQ(cell->hasLuckyNum(), c.booster == 2);
        // Drops what the placing played; the comparison below is about the tap alone.
        sounds.clear();
        tap(cards[0], c.number);
        EXPECT_EQ(cell->waitingBooster(), 0);
        auto collect = std::dynamic_pointer_cast<core::ScriptAnimator>(cell->powDisplay());
        ASSERT_TRUE(collect) << c.booster;
        EXPECT_TRUE(collect->parent());
        // The daub's own sound "4" comes first, then the booster's if it has one; an empty string
        // in the table means it has none.
        std::vector<std::string> want{"4"};
        if (*c.sound) want.push_back(c.sound);
        EXPECT_EQ(sounds, want) << c.booster;
        host.advance(1000);
        EXPECT_FALSE(collect->parent()) << "the collect animation goes when it is over";
    }
    // A booster on a daubed cell shows nothing, and its callback still runs.
    int done = 0;
    cards[0]->getCellByValue(7)->playPlaceAnim(4, platform::Callback([&] { ++done; }));
    // The callback has run without the clock moving, so a caller waiting for it is not held up by
    // a daubed cell.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cards[0]->getCellByValue(7)->waitingBooster(), 0);
}

}  // namespace
}  // namespace bingo::testing

namespace bingo::testing {
namespace {

TEST_F(CardViewTest, TheGoodBingoShowsThePlaceWithItsOrdinal) {
    struct Case {
        int place;
        const char* number;
        // The last digit alone doesn't decide: 11, 12 and 13 take "th", while 21, 22 and 23 go
        // back to "st", "nd" and "rd".
        const char* suffix;
    } cases[] = {{1, "1", "st"},   {2, "2", "nd"},   {3, "3", "rd"},   {4, "4", "th"},   {11, "11", "th"},
                 {12, "12", "th"}, {13, "13", "th"}, {21, "21", "st"}, {22, "22", "nd"}, {23, "23", "rd"}};
    for (const Case& c : cases) {
        auto vo = std::make_shared<VOBingoAnimGood>();
        vo->place = c.place;
        // Makes play() jump to the final state, so the values below can be checked without
        // advancing the clock.
        vo->skipAnim = true;
        auto anim = std::dynamic_pointer_cast<GoodBingoAnim>(
            BingoWinAnimBase::create(BingoWinAnimBase::TYPE_GOOD_BINGO, vo, {}));
        ASSERT_TRUE(anim);
        root->addChild(anim);
        anim->play();
        EXPECT_EQ(textOf(anim->mainMc(), "rankMc/numTxt"), c.number);
        EXPECT_EQ(textOf(anim->mainMc(), "rankMc/suffixTxt"), c.suffix);
        // A skipped win (a card restored as finished) stands at its end at once.
        EXPECT_NEAR(anim->background()->alpha(), 0.45, 1e-9);
        EXPECT_NEAR(anim->circle()->scaleX(), 0.66, 1e-9);
        EXPECT_NEAR(anim->yellowGlow()->scaleX(), 1.37, 1e-9);
        EXPECT_EQ(anim->mainMc()->currentFrame(), anim->mainMc()->totalFrames());
        anim->cleanUp();
    }
    // Type 2 has no animation, and create answers with null instead of an empty one.
    EXPECT_FALSE(BingoWinAnimBase::create(2, std::make_shared<VOBingoAnimGood>(), {}));
}

TEST_F(CardViewTest, AFinishedCardRecordShowsItsWinSilently) {
    auto message = recordedJoin();
    // The record is changed before the join, which builds the cards from it. One bingo with rank 4
    // makes card 1 a finished card in place 5, as ranks count from 0.
    message.get("cards").get("1").set("bingo_cnt", 1);
    message.get("cards").get("1").set("rank", 4);
    // The active booster 1 on the other card is the wild, restored without placing it again.
    message.get("cards").get("0").set("active_crd_bst", 1);
    join(message);
    auto good = std::dynamic_pointer_cast<GoodBingoAnim>(cards[1]->winAnim());
    ASSERT_TRUE(good);
    EXPECT_EQ(textOf(good->mainMc(), "rankMc/numTxt"), "5");
    EXPECT_FALSE(cards[1]->mouseEnabled());
    EXPECT_TRUE(cards[0]->isInWildMode()) << "a resumed card's armed wild";
}

}  // namespace
}  // namespace bingo::testing
