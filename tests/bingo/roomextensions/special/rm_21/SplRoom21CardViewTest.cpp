#include "bingo/roomextensions/special/rm_21/NutRoomFixture.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21BingoAnim.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using R = NutRoomRules;

// Kinds and starting stages of the five columns used throughout.
const std::vector<int> KINDS = {3, 1, 5, 2, 4};

class SplRoom21CardViewTest : public NutRoomFixture {
protected:
    void SetUp() override { setUpNutRoom(); }

    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }

    // What a card shows of its nuts, for comparing a card played live with one joined again.
    struct Shown {
        std::vector<int> stages;
        std::vector<bool> nuts;
        std::vector<std::string> labels;
        std::vector<int> kinds;
        std::string counter;
        double squirrel;
        bool operator==(const Shown&) const = default;
    };
    static Shown shown(const SplRoom21CardView& card) {
        Shown out{{}, {}, {}, card.kinds(), card.counterText(), card.squirrelX()};
        for (int c = 0; c < R::COLUMNS; ++c) {
            out.stages.push_back(card.stage(c));
            out.nuts.push_back(card.nutShown(c));
            out.labels.push_back(card.nutLabel(c));
        }
        return out;
    }
};

// A built card: a nut of its kind below each column at its dealt stage, the squirrel at the
// first column, the counter at 0 of the room's target and the title over the card.
TEST_F(SplRoom21CardViewTest, ACardShowsItsNutsAtTheirStages) {
    auto card = joinNutCard(nutRecord(KINDS, {0, 1, 2, 3, 0}));
    ASSERT_TRUE(card->initDone());
    ASSERT_TRUE(card->hasNuts());
    EXPECT_EQ(card->target(), 3);
    EXPECT_EQ(card->counterText(), "0/3");
    for (int c = 0; c < R::COLUMNS; ++c) {
        EXPECT_TRUE(card->nutShown(c));
        EXPECT_EQ(card->nutLabel(c), "cardNut_" + std::to_string(std::vector<int>{0, 1, 2, 3, 0}[c]));
    }
    EXPECT_DOUBLE_EQ(card->squirrelX(), 13.25);
    EXPECT_TRUE(card->squirrelShown());
}

// Marks play one at a time: the stage grows at once, the star lands on the nut a second later,
// and the fourth stage sends the squirrel to take the nut; further marks in its column collect
// nothing more.
TEST_F(SplRoom21CardViewTest, MarksCrackNutsOneAtATimeAndEachIsCollectedOnce) {
    auto card = joinNutCard(nutRecord(KINDS, {0, 3, 0, 0, 0}));
    mark(card, cellOf(1, 0));
    mark(card, cellOf(1, 1));
    EXPECT_EQ(card->stage(1), 4) << "the stage grows before the star flies";
    EXPECT_TRUE(card->starFlying());
    EXPECT_EQ(card->marksWaiting(), 1u) << "the second mark waits for the first";
    EXPECT_EQ(card->counterText(), "0/3") << "counted once the squirrel has it";
    ASSERT_TRUE(idle(card));
    EXPECT_FALSE(card->nutShown(1));
    EXPECT_EQ(card->collected(), 1);
    EXPECT_EQ(card->counterText(), "1/3");
    EXPECT_DOUBLE_EQ(card->squirrelX(), 13.25 + 52.75);
    EXPECT_EQ(card->kinds(), (std::vector<int>{1}));
    mark(card, cellOf(1, 2));
    ASSERT_TRUE(idle(card));
    EXPECT_EQ(card->collected(), 1) << "a nut is collected once";
    EXPECT_EQ(card->kinds(), (std::vector<int>{1}));
    for (int row = 0; row < 4; ++row) {
        mark(card, cellOf(0, row));
        ASSERT_TRUE(idle(card));
        EXPECT_EQ(card->nutLabel(0), "cardNut_" + std::to_string(row + 1));
    }
    EXPECT_EQ(card->collected(), 2);
    EXPECT_EQ(card->counterText(), "2/3");
    EXPECT_EQ(claims(), 0u);
}

// The step that makes the target's collection ends in one automatic call; marks after it play
// no step.
TEST_F(SplRoom21CardViewTest, TheTargetClaimsOnceAndStopsThePlay) {
    auto card = joinNutCard(nutRecord(KINDS, {3, 3, 3, 0, 0}));
    for (int c : {0, 1, 2, 3})
        mark(card, cellOf(c, 0));
    ASSERT_TRUE(until([&] { return claims() == 1; }));
    ASSERT_TRUE(idle(card));
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(card->collected(), 3);
    EXPECT_EQ(card->stage(3), 0) << "the mark after the call played no step";
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("cid").toInt(), 0);
}

// A card joined again shows what live play of the same marks showed, and claims as live play
// would have: once, when its marks reached the target.
TEST_F(SplRoom21CardViewTest, AJoinedCardEqualsLivePlay) {
    struct Case {
        const char* what;
        std::vector<int> stages;
        std::vector<int> marks;
        std::size_t claims;
    } cases[] = {
        {"no marks", {0, 1, 2, 3, 0}, {}, 0},
        {"a nut cracking", {0, 1, 2, 3, 0}, {cellOf(0, 0), cellOf(0, 2)}, 0},
        {"one collected, then its column again", {0, 1, 2, 3, 0}, {cellOf(3, 1), cellOf(3, 2), cellOf(4, 0)}, 0},
        {"two collected: the squirrel at the last", {0, 1, 2, 3, 0}, {cellOf(3, 0), cellOf(2, 0), cellOf(2, 1)}, 0},
        {"the target reached: marks after it play nothing",
         {3, 3, 3, 3, 0},
         {cellOf(1, 0), cellOf(0, 0), cellOf(2, 0), cellOf(3, 0)},
         1},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = claims();
        auto live = joinNutCard(nutRecord(KINDS, c.stages), index++);
        for (int id : c.marks) {
            mark(live, id);
            ASSERT_TRUE(idle(live));
        }
        host.advance(2000);
        EXPECT_EQ(claims() - before, c.claims);
        auto joined = joinNutCard(nutRecord(KINDS, c.stages, c.marks), index++);
        host.advance(2000);
        EXPECT_TRUE(shown(*joined) == shown(*live)) << joined->counterText() << " against " << live->counterText();
        EXPECT_EQ(claims() - before, 2 * c.claims) << "the joined card claims as the live one did";
    }
}

// Hidden sets that are not five nuts give a plain card: no nuts, no squirrel, no claim.
TEST_F(SplRoom21CardViewTest, BadHiddenSetsGiveAPlainCard) {
    auto card = joinNutCard(nutRecord({0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}));
    EXPECT_FALSE(card->hasNuts());
    EXPECT_FALSE(card->squirrelShown());
    for (int row = 0; row < 4; ++row)
        mark(card, cellOf(1, row));
    host.advance(5000);
    EXPECT_EQ(card->collected(), 0);
    EXPECT_EQ(claims(), 0u);
    EXPECT_TRUE(card->getCellByValue(nutNumber(cellOf(1, 0)))->daubState() == CellView::DAUB_TYPE_CALLED);
}

// The win shows the kind of the first nut collected, not of the last.
TEST_F(SplRoom21CardViewTest, TheWinShowsTheFirstKindCollected) {
    auto card = joinNutCard(nutRecord(KINDS, {3, 3, 3, 0, 0}));
    for (int c : {2, 0, 1})
        mark(card, cellOf(c, 0));
    ASSERT_TRUE(until([&] { return claims() == 1; }));
    card->playBingoAnim(ViewKeys::view(), 1);
    auto anim = std::dynamic_pointer_cast<SplRoom21BingoAnim>(card->winAnim());
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->kindShown(), 5) << "column 2's walnut came first";
    auto finished = joinNutCard(nutRecord(KINDS, {3, 3, 3, 0, 0}, {cellOf(1, 0), cellOf(0, 0)}, false), 1);
    auto done = std::dynamic_pointer_cast<SplRoom21BingoAnim>(finished->winAnim());
    ASSERT_TRUE(done) << "a finished card gets its win at once";
    EXPECT_EQ(done->kindShown(), 1);
    EXPECT_FALSE(finished->squirrelShown());
}

}  // namespace
}  // namespace bingo::testing
