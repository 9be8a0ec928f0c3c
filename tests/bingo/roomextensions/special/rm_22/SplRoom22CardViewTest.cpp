#include "bingo/roomextensions/special/rm_22/LightsRoomFixture.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "platform/display/GlowFilter.h"

#include <algorithm>

namespace bingo::testing {
namespace {

class SplRoom22CardViewTest : public LightsRoomFixture {
protected:
    void SetUp() override { setUpLightsRoom(); }

    std::size_t claimsOf(int cardId) const {
        std::size_t n = 0;
        for (const auto& params : sent(core::SFSProConstants::AEVT_CHCk_BNGO))
            n += params.get("cid").toInt() == cardId;
        return n;
    }

    static std::shared_ptr<SplRoom22CellView> cell(const std::shared_ptr<SplRoom22CardView>& card, int id) {
        return std::dynamic_pointer_cast<SplRoom22CellView>(card->getCellByPos(id));
    }

    static bool contains(const std::vector<int>& marks, int id) {
        return std::find(marks.begin(), marks.end(), id) != marks.end();
    }

    static std::vector<int> bulbs(const std::shared_ptr<SplRoom22CardView>& card, const std::string& color) {
        std::vector<int> out;
        for (int n = 1; n <= 4; ++n)
            out.push_back(card->bulbFrame(color + "_" + std::to_string(n)));
        return out;
    }
};

// The first daubed cell of a colour lights its four bulbs and counts a string; another cell of
// the same colour, or a cell without one, changes nothing. Every daubed cell loses its tint.
TEST_F(SplRoom22CardViewTest, TheFirstCellOfAColourLightsItsString) {
    auto card = joinLightsCard(lightsRecord());
    const std::vector<int> dark = {1, 1, 1, 1}, lit = {2, 2, 2, 2};
    EXPECT_EQ(card->counterText(), "0/3");
    for (const char* color : {"blue", "green", "pink", "yellow"})
        EXPECT_EQ(bulbs(card, color), dark) << color;
    EXPECT_TRUE(cell(card, 0)->underlayShown());
    EXPECT_EQ(cell(card, 0)->color(), "blue");
    EXPECT_EQ(cell(card, 20)->lightColorValue(), R::NO_COLOR);

    struct Step {
        int cell;
        int lit;
        const char* counter;
    };
    for (const auto& step : std::vector<Step>{{0, 1, "1/3"}, {1, 1, "1/3"}, {20, 1, "1/3"}, {5, 2, "2/3"}}) {
        ASSERT_TRUE(card->inputOn()) << "the card takes taps again after each mark";
        callAndTap(card, step.cell);
        EXPECT_EQ(card->litStrings(), step.lit) << step.cell;
        EXPECT_EQ(card->counterText(), step.counter) << step.cell;
        EXPECT_FALSE(cell(card, step.cell)->underlayShown()) << step.cell;
    }
    EXPECT_EQ(bulbs(card, "blue"), lit);
    EXPECT_EQ(bulbs(card, "green"), lit);
    EXPECT_EQ(bulbs(card, "pink"), dark);
    EXPECT_TRUE(cell(card, 10)->underlayShown()) << "an undaubed cell keeps its tint";
    EXPECT_EQ(claims(), 0u);
}

// A mark that came from no tap (the wild's mark) lights and untints like a daub.
TEST_F(SplRoom22CardViewTest, AMarkWithoutATapLightsItsColourToo) {
    auto card = joinLightsCard(lightsRecord());
    call(numberAt(10));
    cell(card, 10)->dispatchMarkEvent();
    EXPECT_EQ(card->litStrings(), 1);
    EXPECT_FALSE(cell(card, 10)->underlayShown());
    EXPECT_TRUE(cell(card, 10)->dauber() && cell(card, 10)->dauber()->parent()) << "the dauber shows";
}

TEST_F(SplRoom22CardViewTest, ATapOnANumberNotCalledDoesNothing) {
    auto card = joinLightsCard(lightsRecord());
    tap(card, numberAt(0));
    host.advance(500);
    EXPECT_EQ(cell(card, 0)->daubState(), CellView::DAUB_TYPE_UNDAUBD);
    EXPECT_EQ(card->litStrings(), 0);
    EXPECT_TRUE(card->inputOn());
}

struct TargetCase {
    int target;  // -1: the settings give none
    std::vector<int> marks;
    std::size_t claimsAfter;  // the marks played before the call
};

// The strings against the room's target: at most four strings light, so a target above 4 never
// calls; settings with a target of 0, or none, never call either.
class SplRoom22TargetTest : public LightsRoomFixture, public ::testing::WithParamInterface<TargetCase> {
protected:
    void SetUp() override { setUpLightsRoom(GetParam().target); }
};

TEST_P(SplRoom22TargetTest, TheCardCallsOnceTheStringsReachTheTarget) {
    const auto& c = GetParam();
    auto card = joinLightsCard(lightsRecord());
    daubLive(card, c.marks);
    host.advance(500);
    const bool called = c.claimsAfter <= c.marks.size();
    EXPECT_EQ(claims(), called ? 1u : 0u);
    EXPECT_EQ(card->callMade(), called);
    EXPECT_EQ(card->inputOn(), !called) << "touch is off while the call waits for its answer";
    if (called) {
        std::size_t daubed = 0;
        for (int id : c.marks)
            daubed += card->getCellByPos(id)->daubState() == CellView::DAUB_TYPE_CALLED;
        EXPECT_EQ(daubed, c.claimsAfter) << "no tap lands after the call";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SplRoom22TargetTest,
                         ::testing::Values(TargetCase{3, {0, 1, 5, 20, 10, 15}, 5}, TargetCase{2, {0, 5, 10}, 2},
                                           TargetCase{0, {20, 0, 5, 10, 15}, 99},
                                           TargetCase{-1, {20, 0, 5, 10, 15}, 99},
                                           TargetCase{5, {0, 5, 10, 15, 12, 20}, 99},
                                           TargetCase{4, {0, 5, 10, 15}, 4}));

// The centre's daub opens its gift once: the cell's gift goes, the card's gift glows and pulses
// for 1.35 s and goes; the win then shows the gift and its glow.
TEST_F(SplRoom22CardViewTest, TheCentreOpensTheGiftOnceAndTheWinShowsIt) {
    auto card = joinLightsCard(lightsRecord());
    ASSERT_TRUE(cell(card, R::CENTRE)->giftShown());
    ASSERT_TRUE(card->cardGift());
    EXPECT_FALSE(card->cardGift()->visible());
    callAndTap(card, R::CENTRE);
    EXPECT_FALSE(cell(card, R::CENTRE)->giftShown());
    ASSERT_TRUE(card->cardGift());
    EXPECT_TRUE(card->cardGift()->visible());
    ASSERT_EQ(card->cardGift()->filters().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::GlowFilter>(card->cardGift()->filters()[0]));
    EXPECT_EQ(card->itemId(), 1);
    host.advance(1300);
    EXPECT_TRUE(card->cardGift()) << "still pulsing";
    ASSERT_TRUE(until([&] { return !card->cardGift(); }));
    daubLive(card, {0, 5, 10});
    ASSERT_EQ(claims(), 1u);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "cdStus": 1, "bingo": 1, "rank": 0})");
    auto win = std::dynamic_pointer_cast<SplRoom22BingoAnim>(card->winAnim());
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->giftShown());
}

// The gift a card carries from its record shows on its win, centre or not; without either none.
TEST_F(SplRoom22CardViewTest, TheWinShowsTheGiftTheCardCarries) {
    for (int itemId : {1, 0}) {
        const int index = itemId == 1 ? 0 : 1;
        auto card = joinLightsCard(lightsRecord({}, true, itemId), static_cast<unsigned>(index));
        daubLive(card, {0, 5, 10});
        reply(core::BingoSFSEvent::ACK_BINGO_CALL,
              R"({"cid": )" + std::to_string(index) + R"(, "cdStus": 1, "bingo": 1, "rank": 0})");
        auto win = std::dynamic_pointer_cast<SplRoom22BingoAnim>(card->winAnim());
        ASSERT_TRUE(win);
        EXPECT_EQ(win->giftShown(), itemId == 1);
    }
}

class SplRoom22BadBingoTest : public LightsRoomFixture {
protected:
    void SetUp() override { setUpLightsRoom(2); }
};

// A refused call gives the card its touch back; it plays on and calls again at its next mark.
TEST_F(SplRoom22BadBingoTest, TouchComesBackAfterABadBingo) {
    auto card = joinLightsCard(lightsRecord());
    daubLive(card, {0, 5});
    ASSERT_EQ(claims(), 1u);
    EXPECT_FALSE(card->inputOn());
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "cdStus": 1, "bingo": 0, "rank": -1})");
    ASSERT_TRUE(until([&] { return card->inputOn(); })) << "the freeze ends and the card plays on";
    EXPECT_FALSE(card->callMade());
    EXPECT_EQ(card->marksWaiting(), 0u);
    callAndTap(card, 10);
    EXPECT_EQ(card->litStrings(), 3);
    EXPECT_EQ(claims(), 2u) << "the next mark calls again";
}

// The end of the round stops the marks; they wait. Clean-up ends the gift's pulse.
TEST_F(SplRoom22CardViewTest, OutsideTheRoundMarksWaitAndCleanUpEndsThePulse) {
    auto card = joinLightsCard(lightsRecord());
    callAndTap(card, R::CENTRE);
    host.advance(300);
    card->cleanUp();
    EXPECT_FALSE(card->cardGift());
    cards.clear();
    host.advance(3000);
    auto other = joinLightsCard(lightsRecord(), 1);
    setInGame(false);
    call(numberAt(0));
    cell(other, 0)->dispatchMarkEvent();
    EXPECT_EQ(other->litStrings(), 0);
    EXPECT_EQ(other->marksWaiting(), 1u);
}

struct RejoinCase {
    const char* what;
    std::vector<int> marks;
    bool active;
    int itemId;
};

// A card joined again with its marks is the card live play left: the same strings, counter,
// gift and claim, the marks after its call not played.
TEST_F(SplRoom22CardViewTest, ARejoinedCardEqualsLivePlay) {
    const std::vector<RejoinCase> cases = {
        {"no marks", {}, true, 0},
        {"two strings", {0, 1, 5}, true, 0},
        {"the centre first, then the target", {12, 0, 5, 10}, true, 0},
        {"the target before the centre", {0, 5, 10, 12}, true, 0},
        {"a card that has won", {12, 0, 5, 10}, false, 1},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        for (auto& old : cards)
            old->cleanUp();
        cards.clear();
        auto live = joinLightsCard(lightsRecord({}, true, 0), index);
        live->setX(20);
        daubLive(live, c.marks);
        auto joined = joinLightsCard(lightsRecord(c.marks, c.active, c.itemId), index + 1);
        joined->setX(520);
        host.advance(500);
        EXPECT_EQ(joined->litStrings(), live->litStrings()) << c.what;
        EXPECT_EQ(joined->counterText(), live->counterText()) << c.what;
        EXPECT_EQ(joined->giftOpened(), live->giftOpened()) << c.what;
        EXPECT_FALSE(joined->cardGift() && joined->cardGift()->visible()) << c.what << ": no pulse on a join";
        EXPECT_EQ(cell(joined, R::CENTRE)->giftShown(), cell(live, R::CENTRE)->giftShown()) << c.what;
        for (int id = 0; id < R::CELLS; ++id)
            EXPECT_EQ(cell(joined, id)->underlayShown(), !contains(c.marks, id)) << c.what << " cell " << id;
        if (c.active) {
            EXPECT_EQ(claimsOf(static_cast<int>(index + 1)), claimsOf(static_cast<int>(index))) << c.what;
            EXPECT_EQ(joined->inputOn(), live->inputOn()) << c.what;
        } else {
            EXPECT_EQ(claimsOf(static_cast<int>(index + 1)), 0u) << c.what << ": a won card claims nothing";
            auto win = std::dynamic_pointer_cast<SplRoom22BingoAnim>(joined->winAnim());
            ASSERT_TRUE(win) << c.what;
            EXPECT_TRUE(win->giftShown()) << c.what;
        }
        index += 2;
    }
}

}  // namespace
}  // namespace bingo::testing
