#include "bingo/roomextensions/special/rm_16/BasketRoomFixture.h"

namespace bingo::testing {
namespace {

class SplRoom16CardViewTest : public BasketRoomFixture {
protected:
    void SetUp() override { setUpBasketRoom(); }

    bool inBasket(const std::shared_ptr<SplRoom16CardView>& card, int column, int index) const {
        auto gem = card->gem(column, index);
        auto basket = card->basket(column);
        return gem && basket && gem->parent() && gem->parent()->parent() == basket.get();
    }
};

// Gems revealed before their basket stay on their cells; the basket sends them all at once, and
// each lands in its slot in the order of reveal.
TEST_F(SplRoom16CardViewTest, TheBasketTakesTheGemsRevealedBeforeIt) {
    auto card = joinBasketCard(basketRecord());
    EXPECT_EQ(card->counterText(), "0/2");
    for (int id : {5, 6, 7})
        callAndTap(card, id);
    host.advance(2000);
    EXPECT_EQ(card->gemsRevealed(1), 3);
    EXPECT_EQ(card->arrived(1), 0);
    EXPECT_EQ(card->gemsFlying(), 0) << "no basket yet: the gems wait on their cells";
    EXPECT_EQ(card->gem(1, 0)->currentFrame(), 1);
    EXPECT_EQ(card->gem(1, 2)->currentFrame(), 3);
    callAndTap(card, 8);
    ASSERT_TRUE(card->basket(1));
    EXPECT_EQ(card->gemsFlying(), 3) << "all at once";
    ASSERT_TRUE(until([&] { return card->gemsFlying() == 0; }));
    EXPECT_EQ(card->arrived(1), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(inBasket(card, 1, k)) << k;
        EXPECT_NEAR(card->gem(1, k)->x(), -2.15 + 10.5 * k, 0.01) << "slot " << k;
    }
    EXPECT_TRUE(card->basket(1)->getChildByName("glowBG")->visible()) << "full";
    EXPECT_EQ(card->counterText(), "1/2");
}

// Settings with a target of 0, or none, would let the first gem in a basket reach it: the card
// never calls.
class SplRoom16NoTargetTest : public BasketRoomFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { setUpBasketRoom(GetParam()); }
};

TEST_P(SplRoom16NoTargetTest, TheCardNeverCalls) {
    auto card = joinBasketCard(basketRecord());
    for (int id : {0, 1, 2, 3, 5, 6, 7, 8}) {
        callAndTap(card, id);
        ASSERT_TRUE(until([&] { return card->gemsFlying() == 0; })) << id;
    }
    host.advance(500);
    EXPECT_EQ(card->counterText(), "2/" + std::to_string(std::max(0, GetParam()))) << "both baskets are full";
    EXPECT_EQ(claims(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, SplRoom16NoTargetTest, ::testing::Values(0, -1));

// With the basket first each gem flies as its cell is marked. The call comes as the gem that
// completes the target lands, a second after its daub; the counter changes only on landings.
TEST_F(SplRoom16CardViewTest, TheCallComesWhenTheDecidingGemLands) {
    auto card = joinBasketCard(basketRecord());
    for (int id : {0, 1, 2, 3}) {
        callAndTap(card, id);
        EXPECT_EQ(card->gemsFlying(), id == 0 ? 0 : 1) << id;
        ASSERT_TRUE(until([&] { return card->gemsFlying() == 0; }));
    }
    EXPECT_EQ(card->counterText(), "1/2");
    EXPECT_TRUE(card->basket(0)->getChildByName("glowBG")->visible());
    for (int id : {5, 6, 7})
        callAndTap(card, id);
    callAndTap(card, 8);
    host.advance(500);
    EXPECT_EQ(claims(), 0u) << "not at the daub";
    EXPECT_EQ(card->counterText(), "1/2") << "not before the gems land";
    EXPECT_TRUE(card->titleShown());
    ASSERT_TRUE(until([&] { return claims() == 1; }));
    EXPECT_EQ(card->counterText(), "2/2");
    EXPECT_FALSE(card->titleShown());
    // A fourth gem in column 0 after the call reveals nothing.
    callAndTap(card, 4);
    host.advance(2000);
    EXPECT_EQ(card->gemsRevealed(0), 3);
    EXPECT_EQ(claims(), 1u);
}

// A fourth gem lands in a full basket and is counted, but the column counts once.
TEST_F(SplRoom16CardViewTest, AFourthGemLandsButTheColumnCountsOnce) {
    setInGame(true);
    auto card = joinBasketCard(basketRecord());
    for (int id : {0, 1, 2, 3, 4}) {
        callAndTap(card, id);
        ASSERT_TRUE(until([&] { return card->gemsFlying() == 0; }));
    }
    EXPECT_EQ(card->arrived(0), 4);
    EXPECT_EQ(card->collected(), 1);
    EXPECT_EQ(claims(), 0u);
}

// The round ending while gems fly: they stop where they are and are not counted.
TEST_F(SplRoom16CardViewTest, TheRoundsEndStopsTheGemsInFlight) {
    auto card = joinBasketCard(basketRecord());
    for (int id : {5, 6, 8})
        callAndTap(card, id);
    host.advance(300);
    setInGame(false);
    host.advance(3000);
    EXPECT_EQ(card->arrived(1), 0);
    EXPECT_EQ(card->gemsFlying(), 0);
    EXPECT_FALSE(inBasket(card, 1, 0));
    EXPECT_EQ(card->counterText(), "0/2");
}

struct RejoinCase {
    const char* what;
    std::vector<int> marks;
    std::array<int, 3> arrived;
    const char* counter;
    std::size_t claims;
};

// A card taken over mid-round shows its revealed gems already in their baskets and the counter at
// its full baskets, as live play left it; one that met its target claims once, when it is in place.
TEST_F(SplRoom16CardViewTest, ARejoinedCardEqualsLivePlay) {
    const std::vector<RejoinCase> cases = {
        {"gems waiting for their basket", {5, 6, 7}, {0, 0, 0}, "0/2", 0},
        {"a full basket and a short one", {10, 0, 1, 2, 3, 14}, {3, 0, 1}, "1/2", 0},
        {"the target met", {5, 6, 7, 8, 0, 1, 2, 3}, {3, 3, 0}, "2/2", 1},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        for (auto& old : cards)
            old->cleanUp();
        cards.clear();
        const auto before = claims();
        auto live = joinBasketCard(basketRecord(), index);
        for (int id : c.marks) {
            callAndTap(live, id);
            ASSERT_TRUE(until([&] { return live->gemsFlying() == 0; }));
        }
        const auto liveClaims = claims() - before;
        auto joined = joinBasketCard(basketRecord(c.marks), index + 1);
        host.advance(200);
        EXPECT_EQ(claims() - before - liveClaims, c.claims) << c.what;
        EXPECT_EQ(liveClaims, c.claims) << c.what;
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(joined->arrived(column), c.arrived[static_cast<std::size_t>(column)]) << c.what;
            EXPECT_EQ(joined->arrived(column), live->arrived(column)) << c.what;
            for (int k = 0; k < joined->arrived(column); ++k)
                EXPECT_TRUE(inBasket(joined, column, k)) << c.what;
        }
        EXPECT_EQ(joined->gemsFlying(), 0) << c.what;
        EXPECT_EQ(joined->counterText(), c.counter) << c.what;
        EXPECT_EQ(joined->counterText(), live->counterText()) << c.what;
        index += 2;
    }
}

TEST_F(SplRoom16CardViewTest, AWonCardHidesItsTitleAndANumberNotCalledDoesNothing) {
    auto won = joinBasketCard(basketRecord({0, 1}, false));
    EXPECT_FALSE(won->titleShown());
    auto card = joinBasketCard(basketRecord(), 1);
    tap(card, numberAt(10));
    host.advance(500);
    EXPECT_EQ(card->gemsRevealed(2), 0);
}

}  // namespace
}  // namespace bingo::testing
