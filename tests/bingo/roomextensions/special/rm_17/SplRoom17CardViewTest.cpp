#include "bingo/roomextensions/special/rm_17/GiftConveyorRoomFixture.h"

namespace bingo::testing {
namespace {

using Slots = std::array<int, GiftConveyorRules::SLOTS>;

// Each test enters the room with the target it needs.
class SplRoom17CardViewTest : public GiftConveyorRoomFixture {
protected:
    void SetUp() override {}
};

// Cell ids: column x 4 + row; column 3 lies next to the pick-up slot. The same marks played live
// (with every slide, fall and carrier move) and replayed on a card joined again leave the same
// conveyor, stack and counter.
TEST_F(SplRoom17CardViewTest, LivePlayAndAJoinedCardsReplayEndAlike) {
    setUpGiftRoom();
    struct Case {
        const char* what;
        std::vector<int> gifts;
        std::vector<int> marks;
        Slots slots;
        int collected;
    };
    const std::vector<Case> cases = {
        {"column 0, four marks on", gifts({{0, 2}}), {0, 5, 6, 9}, {0, 0, 0, 2, 0}, 0},
        {"column 0 taken by the fourth further mark", gifts({{0, 2}}), {0, 5, 6, 9, 13}, {0, 0, 0, 0, 0}, 1},
        {"a lost gift", gifts({{0, 1}, {4, 3}}), {0, 4}, {0, 1, 0, 0, 0}, 0},
        {"one column twice", gifts({{0, 5}, {1, 6}}), {0, 1}, {6, 5, 0, 0, 0}, 0},
        {"a gift taken, the conveyor then empty", gifts({{12, 4}}), {12, 1, 2, 3}, {0, 0, 0, 0, 0}, 1},
        {"four taken, three stacked",
         gifts({{12, 1}, {13, 2}, {14, 3}, {15, 4}, {8, 6}}),
         {12, 13, 14, 15, 8, 0, 1},
         {0, 0, 0, 0, 0},
         5},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto live = joinGiftCard(giftRecord(c.gifts), index++);
        playLive(live, c.marks);
        auto joined = joinGiftCard(giftRecord(c.gifts, c.marks), index++);
        EXPECT_EQ(live->slotKinds(), c.slots);
        EXPECT_EQ(joined->slotKinds(), c.slots);
        EXPECT_EQ(live->collected(), c.collected);
        EXPECT_EQ(joined->collected(), c.collected);
        EXPECT_EQ(live->stackedKinds(), joined->stackedKinds());
        EXPECT_EQ(live->stackedKinds().size(), static_cast<std::size_t>(std::min(c.collected, R::STACKED)));
        EXPECT_EQ(live->counterText(), std::to_string(c.collected) + "/20");
        EXPECT_EQ(joined->counterText(), live->counterText());
        EXPECT_EQ(live->giftsFalling(), 0u);
        for (const auto& card : {live, joined})
            card->cleanUp();
        cards.clear();
    }
    EXPECT_TRUE(claimsSent().empty());
}

// The carrier still lifts the gift of the pick-up slot when the next mark comes, and the
// conveyor holds nothing else: that mark is served at once, and every later one too.
TEST_F(SplRoom17CardViewTest, AMoveWithNothingToSlideDoesNotHaltTheQueue) {
    setUpGiftRoom();
    auto card = joinGiftCard(giftRecord(gifts({{12, 4}, {8, 2}})));
    daubGift(card, 12);
    ASSERT_TRUE(until([&] { return !card->busy(); }));
    daubGift(card, 1);
    ASSERT_TRUE(until([&] { return card->collected() == 1; }));
    EXPECT_FALSE(card->carrierUp()) << "the carrier is still on his way";
    daubGift(card, 2);
    daubGift(card, 8);
    daubGift(card, 3);
    ASSERT_TRUE(until([&] { return !card->busy(); }));
    EXPECT_EQ(card->slotKinds(), (Slots{0, 0, 0, 2, 0})) << "column 2's gift dropped, then moved on once";
    EXPECT_EQ(card->stackedKinds(), std::vector<int>{4});
}

// Target 3: the card claims at the end of the step whose move brings the third gift to the
// carrier, once; with fewer gifts it claims once every cell is daubed.
TEST_F(SplRoom17CardViewTest, TheCardClaimsOnItsTargetOrAFullCardOnce) {
    setUpGiftRoom(1, R"({"req_gift":3})");
    auto card = joinGiftCard(giftRecord(gifts({{12, 1}, {13, 2}, {14, 3}})));
    EXPECT_EQ(card->counterText(), "0/3");
    playLive(card, {12, 13, 14, 0});
    ASSERT_TRUE(until([&] { return claimsSent().size() == 1; }));
    EXPECT_EQ(card->collected(), 3);
    EXPECT_EQ(card->counterText(), "3/3");
    daubGift(card, 1);
    host.advance(5000);
    EXPECT_EQ(claimsSent().size(), 1u);

    auto full = joinGiftCard(giftRecord(gifts({{0, 1}})), 1);
    std::vector<int> all;
    for (int id = 0; id < R::CELLS; ++id)
        all.push_back(id);
    for (int id : all)
        daubGift(full, id);
    ASSERT_TRUE(until([&] { return claimsSent().size() == 2; })) << "every cell daubed";
    EXPECT_LT(full->collected(), 3);
    host.advance(5000);
    EXPECT_EQ(claimsSent().size(), 2u);
}

// The claim stops everything where it is: the gift in mid-fall stays there and no other appears.
TEST_F(SplRoom17CardViewTest, AfterTheClaimAFallingGiftStaysWhereItWas) {
    setUpGiftRoom(1, R"({"req_gift":1})");
    auto card = joinGiftCard(giftRecord(gifts({{12, 1}, {0, 2}, {5, 3}})));
    daubGift(card, 12);
    ASSERT_TRUE(until([&] { return !card->busy(); }));
    daubGift(card, 0);
    ASSERT_TRUE(until([&] { return card->collected() == 1; }));
    host.advance(800);
    ASSERT_EQ(card->giftsFalling(), 1u);
    const auto gift = card->falling().front();
    daubGift(card, 5);
    ASSERT_TRUE(card->claimed()) << "the mark finds the target reached";
    ASSERT_TRUE(until([&] { return claimsSent().size() == 1; }));
    const double x = gift->x(), y = gift->y();
    host.advance(3000);
    EXPECT_DOUBLE_EQ(gift->x(), x);
    EXPECT_DOUBLE_EQ(gift->y(), y);
    EXPECT_EQ(card->giftsFalling(), 1u);
    EXPECT_EQ(card->slotKinds(), (Slots{0, 0, 0, 0, 0})) << "cell 5's gift never came";
    EXPECT_EQ(claimsSent().size(), 1u);
}

// A card joined again whose marks already reach the target claims once its mediator listens; a
// finished card gets no carrier; a card whose gifts are no list of kinds plays as a plain card.
TEST_F(SplRoom17CardViewTest, JoinedFinishedAndMalformedCards) {
    setUpGiftRoom(1, R"({"req_gift":1})");
    auto joined = joinGiftCard(giftRecord(gifts({{12, 3}}), {12, 0, 1}));
    EXPECT_EQ(joined->collected(), 1);
    ASSERT_TRUE(until([&] { return claimsSent().size() == 1; }));
    EXPECT_TRUE(joined->carrier());
    EXPECT_EQ(joined->stackedKinds(), std::vector<int>{3});

    auto finished = joinGiftCard(giftRecord(gifts({{12, 3}}), {12, 0}, false), 1);
    EXPECT_FALSE(finished->carrier());

    auto bad = giftRecord(gifts({}));
    bad.set("bhid_set1", list({9, 9, 9}));
    auto plain = joinGiftCard(bad, 2);
    playLive(plain, {12, 13});
    EXPECT_EQ(plain->slotKinds(), (Slots{0, 0, 0, 0, 0}));
    EXPECT_EQ(claimsSent().size(), 1u);
}

// Without a target in the room's settings the gifts claim nothing; only a full card does.
TEST_F(SplRoom17CardViewTest, WithoutATargetOnlyAFullCardClaims) {
    setUpGiftRoom(1, "{}");
    auto card = joinGiftCard(giftRecord(gifts({{12, 1}, {13, 2}})));
    EXPECT_EQ(card->counterText(), "0/0");
    playLive(card, {12, 13, 14});
    EXPECT_EQ(card->collected(), 2);
    EXPECT_TRUE(claimsSent().empty());
}

}  // namespace
}  // namespace bingo::testing
