#include <algorithm>
#include <cmath>
#include <set>

#include "bingo/roomextensions/special/rm_05/ReelsRoomFixture.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;
using R = SlotReelsRules;

// Item 3: the target is symbol 2; the other symbols are 0, 1, 3 and 4, which hidden values 2 to
// 5 name in that order.
constexpr int ITEM = 3, TARGET = 2;

class SplRoom05CardViewTest : public ReelsRoomFixture {
protected:
    void SetUp() override {
        setUpReelsRoom();
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            sounds.push_back(static_cast<core::SoundPlayEvent&>(e).id());
        });
    }
    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
    bool still(const std::shared_ptr<SplRoom05CardView>& card) {
        return until([&] {
            return std::none_of(card->reels().begin(), card->reels().end(),
                                [](const auto& reel) { return reel->spinning(); });
        });
    }
    std::size_t matches() const { return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), "56")); }

    std::vector<std::string> sounds;
};

TEST_F(SplRoom05CardViewTest, DaubsSpinTheirReelAndFiveLocksClaimOnce) {
    auto card = joinCard(reelsRecord(ITEM, topRow()));
    ASSERT_TRUE(card->initialized());
    EXPECT_EQ(card->cardSymbol(), TARGET);
    ASSERT_TRUE(card->cardSymbolReel());
    EXPECT_TRUE(card->cardSymbolReel()->locked());
    EXPECT_EQ(card->cardSymbolReel()->currentSymbol(), TARGET);
    EXPECT_FALSE(card->cardSymbolReel()->highlightShown());
    for (const auto& reel : card->reels()) {
        EXPECT_NE(reel->currentSymbol(), TARGET) << "no reel starts on the target";
        EXPECT_FALSE(reel->locked());
    }

    // Two daubs in one column at once: the first spin jumps to its end, the reel spins on.
    callAndTap(card, 1);
    EXPECT_TRUE(card->reels()[0]->spinning());
    EXPECT_EQ(card->reels()[0]->currentSymbol(), 0);
    callAndTap(card, 0);
    EXPECT_EQ(card->reels()[0]->currentSymbol(), TARGET);
    EXPECT_TRUE(card->reels()[0]->locked()) << "the lock is decided when the spin starts";
    EXPECT_FALSE(card->reels()[0]->highlightShown()) << "and shows when it ends";
    EXPECT_EQ(matches(), 1u);
    ASSERT_TRUE(still(card));
    EXPECT_TRUE(card->reels()[0]->highlightShown());
    EXPECT_DOUBLE_EQ(card->reels()[0]->stripY(), (5 + TARGET) * SplRoom05Reel::SYMBOL_STEP)
        << "the strip rests on the second set";

    // A locked column ignores its other daubs: no sound, no spin.
    callAndTap(card, 2);
    EXPECT_FALSE(card->reels()[0]->spinning());
    EXPECT_EQ(matches(), 1u);

    for (int id : {5, 10, 15})
        callAndTap(card, id);
    ASSERT_TRUE(still(card));
    EXPECT_EQ(claims(), 0u);
    callAndTap(card, 20);
    host.advance(150);
    EXPECT_EQ(claims(), 1u) << "the claim goes out 0.1 s after the fifth lock";
    EXPECT_TRUE(card->reels()[4]->spinning()) << "while that reel still spins";
    EXPECT_EQ(matches(), 5u);
    callAndTap(card, 21);
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
}

// A spin moves the strip in whole device pixels from where it started, so each of its frames is
// the same drawing moved (a scale of 1.05 puts the symbols between pixels); it comes to rest
// exactly on its symbol.
TEST_F(SplRoom05CardViewTest, ASpinningStripMovesInWholePixels) {
    auto card = joinCard(reelsRecord(ITEM, topRow()));
    card->setScale(1.05);
    std::function<platform::display::DisplayObjectPtr(const platform::display::DisplayObjectContainer&)> reelOf =
        [&](const platform::display::DisplayObjectContainer& parent) -> platform::display::DisplayObjectPtr {
        if (auto found = parent.getChildByName("reel0")) return found;
        for (std::size_t i = 0; i < parent.numChildren(); ++i)
            if (auto inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent.getChildAt(i)))
                if (auto found = reelOf(*inner)) return found;
        return nullptr;
    };
    auto reel = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(reelOf(*card));
    ASSERT_TRUE(reel);
    auto strip = reel->getChildByName("mc");
    ASSERT_TRUE(strip);

    callAndTap(card, 1);
    const double from = strip->y();
    std::set<double> places;
    while (card->reels()[0]->spinning() && places.size() < 6) {
        host.advance(40);
        const double pixels = (strip->y() - from) * reel->concatenatedMatrix().d;
        EXPECT_NEAR(pixels, std::round(pixels), 1e-6) << "at " << strip->y();
        places.insert(strip->y());
    }
    EXPECT_GE(places.size(), 3u) << "the strip ran";
    ASSERT_TRUE(still(card));
    EXPECT_DOUBLE_EQ(card->reels()[0]->stripY(), 5 * SplRoom05Reel::SYMBOL_STEP) << "symbol 0, second set";
}

// A card built again from its record shows what the marks left: the symbols come from the
// card's data, so they are the ones the round showed.
TEST_F(SplRoom05CardViewTest, ARejoinedCardShowsItsReelsAsTheRoundLeftThem) {
    auto live = joinCard(reelsRecord(ITEM, topRow(), {}, 5));
    callAndTap(live, 6);
    ASSERT_TRUE(still(live));
    EXPECT_EQ(live->reels()[1]->currentSymbol(), 4);

    struct Case {
        const char* what;
        std::vector<int> marks;
        std::vector<int> symbols;
        std::vector<bool> locks;
    };
    // -1: the column's start symbol, which follows the card's id.
    constexpr int S = -1;
    for (const auto& c : std::vector<Case>{
             {"the daub of the round", {6}, {S, 4, S, S, S}, {0, 0, 0, 0, 0}},
             {"the last daub of a column shows", {6, 7, 11}, {S, 4, 4, S, S}, {0, 0, 0, 0, 0}},
             {"an earlier target keeps its lock", {5, 6, 20}, {S, TARGET, S, S, TARGET}, {0, 1, 0, 0, 1}},
         }) {
        SCOPED_TRACE(c.what);
        auto card = joinCard(reelsRecord(ITEM, topRow(), c.marks, 5), static_cast<unsigned>(room->cards().size()));
        auto expected = c.symbols;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i] < 0) expected[i] = R::startSymbol(TARGET, card->id(), static_cast<int>(i));
        EXPECT_EQ(symbols(card), expected);
        EXPECT_EQ(locks(card), c.locks);
        for (int id : c.marks)
            EXPECT_FALSE(card->getCellByPos(id)->mouseEnabled()) << id;
        for (std::size_t i = 0; i < card->reels().size(); ++i)
            EXPECT_EQ(card->reels()[i]->highlightShown(), c.locks[i]) << "locks show at once";
        EXPECT_EQ(matches(), 0u) << "a restore plays no match";
        card->cleanUp();
        cards.pop_back();
    }
}

// The fault mended: a card joined again already complete claims once, as soon as its mediator
// listens (the card is built before it joins the screen).
TEST_F(SplRoom05CardViewTest, ACompleteRejoinedCardClaimsOnceItsMediatorListens) {
    const auto record = reelsRecord(ITEM, topRow(), topRow());
    record.set("id", 0);
    auto cardsRecord = Value::object();
    cardsRecord.set("0", record);
    ASSERT_TRUE(room->addCard(ModelKeys::model(), 0, CardRecord::joinedCards(cardsRecord, 5, 5)[0]));
    for (int id : topRow())
        call(numberAt(id));
    auto card = std::make_shared<SplRoom05CardView>();
    card->init(room, pool, room->cards()[0]);
    cards.push_back(card);
    EXPECT_EQ(claims(), 0u) << "no mediator yet";
    root->addChild(card);
    EXPECT_EQ(claims(), 1u);
    host.advance(3000);
    EXPECT_EQ(claims(), 1u) << "never twice";

    // A card that has already won shows its locked reels and its win, and claims nothing.
    auto won = reelsRecord(ITEM, topRow(), topRow());
    won.set("bingo_cnt", 1);
    won.set("rank", 0);
    auto done = joinCard(won, static_cast<unsigned>(room->cards().size()));
    EXPECT_EQ(locks(done), std::vector<bool>(5, true));
    EXPECT_TRUE(done->winAnim());
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
}

// Data that do not hold give no special content: no cell hides the target, so nothing locks.
TEST_F(SplRoom05CardViewTest, BadCardDataLocksNothingAndClaimsNothing) {
    struct Case {
        const char* what;
        Value record;
    };
    auto shortSet = reelsRecord(ITEM, topRow());
    shortSet.set("bhid_set1", list(std::vector<int>(24, 1)));
    auto badValue = reelsRecord(ITEM, topRow());
    badValue.get("bhid_set1").setAt(3, Value(9));
    for (const auto& c : std::vector<Case>{{"a set of 24", shortSet},
                                           {"a value out of range", badValue},
                                           {"item 0", reelsRecord(0, topRow())},
                                           {"item 6", reelsRecord(6, topRow())}}) {
        SCOPED_TRACE(c.what);
        lines.clear();
        auto card = joinCard(c.record, static_cast<unsigned>(room->cards().size()));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("no special content") != std::string::npos;
        }));
        for (int id = 0; id < R::CELLS; ++id)
            callAndTap(card, id);
        ASSERT_TRUE(still(card));
        EXPECT_EQ(locks(card), std::vector<bool>(5, false));
        host.advance(500);
        EXPECT_EQ(claims(), 0u);
        card->cleanUp();
        cards.pop_back();
    }
}

}  // namespace
}  // namespace bingo::testing
