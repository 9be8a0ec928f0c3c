#include "bingo/roomextensions/special/rm_09/SplRoom09CardView.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardModel.h"
#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CellView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09RoomModel.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;
using Miner = SplRoomPFCharacter;

class SplRoom09CardViewTest : public WalkerRoomFixture<SplRoom09RoomModel, SplRoom09CardView, SplRoom09CellView> {
protected:
    void SetUp() override { setUpRoom("rm_09", "233", "room_9_special"); }

    // Start and chest by cell id; axes on the cells listed.
    static Value minerRecord(int start, int chest, const std::vector<int>& axes = {},
                             const std::vector<int>& marks = {}) {
        std::vector<int> set1(25, 0);
        for (int id : axes)
            set1[static_cast<std::size_t>(id)] = 1;
        return cardRecord(list(set1), list({start, chest}), marks);
    }
    static bool at(const std::shared_ptr<SplRoom09CardView>& card, int column, int row) {
        return card->character()->pos() == SplRoomGenAStar::GridPoint{column, row};
    }
};

// Start on cell 0 (column 0, row 0), chest on cell 15 (column 3, row 0).
TEST_F(SplRoom09CardViewTest, TheMinerDigsBlastsAndClaimsTheRouteToTheChest) {
    auto card = joinCard(minerRecord(0, 15, {5}));
    ASSERT_TRUE(card->initialized());
    EXPECT_TRUE(at(card, 0, 0));
    EXPECT_EQ(card->character()->state(), Miner::STATE_IDLE);
    EXPECT_EQ(card->character()->direction(), Miner::DIR_RIGHT);
    ASSERT_TRUE(card->chest());

    // Beside the miner: dug without a walk, and he steps in; an axe shows on the way.
    callAndTap(card, 5);
    EXPECT_TRUE(card->pfCell(1, 0)->waiting());
    EXPECT_EQ(card->character()->state(), Miner::STATE_DIGG);
    ASSERT_TRUE(until([&] { return !card->characterIsBusy(); }));
    EXPECT_TRUE(at(card, 1, 0));
    EXPECT_TRUE(card->pfCell(1, 0)->dug());
    // No open cells lead to cell 20: blasted from where he stands, facing it.
    callAndTap(card, 20);
    ASSERT_TRUE(until([&] { return card->character()->state() == Miner::STATE_PRESS; }));
    ASSERT_TRUE(until([&] { return !card->characterIsBusy(); }));
    EXPECT_TRUE(at(card, 1, 0));
    EXPECT_EQ(card->character()->direction(), Miner::DIR_RIGHT);
    EXPECT_TRUE(card->pfCell(4, 0)->dug());
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());

    // Two marks at once: the second waits while the first is dug.
    callAndTap(card, 24);
    callAndTap(card, 10);
    EXPECT_TRUE(card->pfCell(2, 0)->waiting());
    EXPECT_EQ(card->queued(), 1u);
    // Cell 10 joins the miner to the chest: he walks there, the chest opens, bingo is claimed.
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    EXPECT_TRUE(at(card, 3, 0));
    EXPECT_FALSE(card->chest()->parent()) << "the opened chest leaves the card";
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("jsdbdSeq")), (std::vector<int>{0, 5, 10, 15}));
    // After the claim the miner never moves again.
    callAndTap(card, 16);
    host.advance(3000);
    EXPECT_TRUE(card->pfCell(3, 1)->waiting());
    EXPECT_TRUE(at(card, 3, 0));
}

// Cell ids run column by column: the miner stands on his start cell's column and row, faces the
// card's wider side, and the route he claims begins there.
TEST_F(SplRoom09CardViewTest, TheMinerStandsOnHisStartCellAndClaimsFromIt) {
    struct Case {
        int start, chest;
        int column, row;
        int direction;
        int dig;
        std::vector<int> route;
    } cases[] = {
        {21, 23, 4, 1, Miner::DIR_LEFT, 22, {21, 22, 23}},
        {7, 17, 1, 2, Miner::DIR_RIGHT, 12, {7, 12, 17}},
        {3, 1, 0, 3, Miner::DIR_RIGHT, 2, {3, 2, 1}},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto card = joinCard(minerRecord(c.start, c.chest), index++);
        ASSERT_TRUE(card->initialized());
        EXPECT_TRUE(at(card, c.column, c.row));
        EXPECT_EQ(card->character()->direction(), c.direction);
        const std::size_t claims = sent(core::SFSProConstants::AEVT_CHCk_BNGO).size();
        callAndTap(card, c.dig);
        ASSERT_TRUE(until([&] { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size() > claims; }));
        EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO).back().get("jsdbdSeq")), c.route);
    }
}

TEST_F(SplRoom09CardViewTest, AJoinedRoundShowsItsDugCellsAndClaimsAfterTheNextMark) {
    // Cells 5 and 10 were dug before: start and chest are joined already.
    auto card = joinCard(minerRecord(0, 15, {}, {5, 10}));
    EXPECT_TRUE(card->pfCell(1, 0)->daubState() == CellView::DAUB_TYPE_CALLED);
    EXPECT_FALSE(card->pfCell(1, 0)->waiting());
    EXPECT_TRUE(card->isOpen(2, 0));
    host.advance(2000);
    EXPECT_TRUE(at(card, 0, 0)) << "nothing moves until the next mark";
    callAndTap(card, 22);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("jsdbdSeq")), (std::vector<int>{0, 5, 10, 15}));
}

TEST_F(SplRoom09CardViewTest, StartAndChestOutsideTheCardGiveNoMinerGame) {
    // (A record without "bhid_set2" is refused by every room's card model before it gets here.)
    const std::vector<Value> sets = {list({0, 25}), list({-1, 3}), list({4, 4}), list({1, 2, 3}), list({7})};
    unsigned index = 0;
    for (const auto& set2 : sets) {
        auto card = joinCard(cardRecord(list(std::vector<int>(25, 0)), set2), index++);
        EXPECT_FALSE(card->initialized()) << set2.toString();
        EXPECT_TRUE(card->characterIsBusy());
        callAndTap(card, 6);
        host.advance(5000);
        EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "never a claim";
        EXPECT_EQ(card->queued(), 0u);
    }
}

TEST_F(SplRoom09CardViewTest, AClaimBeforeTheMinerArrivesCarriesTheRouteOfThatMoment) {
    // Chest beside the start: joined from the set-up on.
    auto card = joinCard(minerRecord(0, 5));
    auto model = std::dynamic_pointer_cast<SplRoomPFCardModel>(room->cards()[0]);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->getDataForBingoCall().jsdbdSeq, (std::vector<int>{0, 5}));
}

// A chest opening that fails is logged; the miner is released and serves the next mark.
class FailingChestView : public SplRoom09CardView {
protected:
    void onWalkToFinalNode(std::function<void()> onDone) override {
        if (failures++ == 0) throw std::runtime_error("the chest is stuck");
        SplRoom09CardView::onWalkToFinalNode(std::move(onDone));
    }

public:
    int failures = 0;
};

TEST_F(SplRoom09CardViewTest, AnErrorWhileTheMinerIsBusyReleasesHim) {
    // The chest three cells away, as the deal keeps it at least that far from the start.
    auto card = joinCard<FailingChestView>(minerRecord(0, 15));
    callAndTap(card, 5);
    ASSERT_TRUE(until([&] { return !card->characterIsBusy(); }));
    callAndTap(card, 10);
    ASSERT_TRUE(until([&] { return card->failures == 1 && !card->characterIsBusy(); }));
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    callAndTap(card, 20);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }))
        << "the queue is served again";
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("jsdbdSeq")), (std::vector<int>{0, 5, 10, 15}));
}

}  // namespace
}  // namespace bingo::testing
