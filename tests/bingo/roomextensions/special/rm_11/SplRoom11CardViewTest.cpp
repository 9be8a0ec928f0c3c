#include "bingo/roomextensions/special/rm_11/SplRoom11CardView.h"

#include <cmath>

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CellView.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"
#include "core/view/animator/ScriptAnimator.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;

class SplRoom11CardViewTest : public WalkerRoomFixture<SplRoom11RoomModel, SplRoom11CardView, SplRoom11CellView> {
protected:
    void SetUp() override { setUpRoom("rm_11", "236", "room_11_special"); }

    // Codes by cell id: 1 start, 2 end, 3 and above a gift.
    static Value giftRecord(const std::map<int, int>& codes, const std::vector<int>& marks = {}) {
        std::vector<int> set1(25, 0);
        for (const auto& [id, code] : codes)
            set1[static_cast<std::size_t>(id)] = code;
        return cardRecord(list(set1), list(std::vector<int>(25, 0)), marks);
    }
};

// Start on cell 0; gifts on 10 and 2 (both two cells away); end on 24.
TEST_F(SplRoom11CardViewTest, TheWalkerFetchesTheNearestGiftsAndClaimsTheJoinedRoute) {
    auto card = joinCard(giftRecord({{0, 1}, {10, 3}, {2, 4}, {24, 2}}));
    ASSERT_TRUE(card->initialized());
    EXPECT_EQ(card->chestCount(), "0/2");
    EXPECT_TRUE(card->isOpen(2, 0)) << "gift cells are open";
    EXPECT_FALSE(card->isOpen(4, 4)) << "the end stays closed";

    // Cell 5 opens the way to gift 10; cell 1 then to gift 2: one at a time.
    callAndTap(card, 5);
    ASSERT_TRUE(until([&] { return card->giftsCollected().size() == 1 && !card->characterIsBusy(); }));
    EXPECT_EQ(card->giftsCollected(), (std::vector<int>{10}));
    EXPECT_TRUE(until([&] { return card->chestCount() == "1/2"; }));
    callAndTap(card, 1);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    EXPECT_EQ(card->giftsCollected(), (std::vector<int>{10, 2}));
    // Start to gift 10, then on from there to gift 2, over the cells open at the claim.
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("jsdbdSeq")),
              (std::vector<int>{0, 5, 10, 5, 0, 1, 2}));
}

TEST_F(SplRoom11CardViewTest, OnEqualRoutesTheGiftOnTheLowerCellComesFirst) {
    // Gifts on 2 and 10, both two steps from the start once 1 and 5 are open.
    auto card = joinCard(giftRecord({{0, 1}, {2, 3}, {10, 3}, {24, 2}}, {1, 5}));
    // A joined round: both gifts are fetched at set-up, with no walk, in position order.
    EXPECT_EQ(card->giftsCollected(), (std::vector<int>{2, 10}));
    EXPECT_EQ(card->chestCount(), "2/2");
    callAndTap(card, 20);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); })) << "the next dig claims";
}

TEST_F(SplRoom11CardViewTest, ASetWithoutStartOrEndGivesNoWalker) {
    const std::vector<std::map<int, int>> sets = {{{10, 3}, {24, 2}}, {{0, 1}, {10, 3}}, {}};
    unsigned index = 0;
    for (const auto& codes : sets) {
        auto card = joinCard(giftRecord(codes), index++);
        EXPECT_FALSE(card->initialized());
        EXPECT_TRUE(card->characterIsBusy());
        callAndTap(card, 6);
    }
    std::vector<int> shortSet(24, 0);
    shortSet[0] = 1;
    shortSet[20] = 2;
    auto malformed = joinCard(cardRecord(list(shortSet), list(std::vector<int>(25, 0))), index++);
    EXPECT_FALSE(malformed->initialized()) << "24 codes are no card's set";
    host.advance(5000);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "never an automatic claim";
}

TEST_F(SplRoom11CardViewTest, ACardWithoutGiftsClaimsAfterItsFirstDig) {
    auto card = joinCard(giftRecord({{12, 1}, {0, 2}}));
    callAndTap(card, 24);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    EXPECT_TRUE(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("jsdbdSeq")).empty());
}

// The crack shows on the dug cell once the walker's swing lands: a twentieth of a second
// to take the pose, then half a second.
TEST_F(SplRoom11CardViewTest, TheCrackShowsWhenTheSwingLands) {
    auto card = joinCard(giftRecord({{0, 1}, {10, 3}, {2, 4}, {24, 2}}));
    const auto cracking = [&] {
        for (const auto& child : card->children())
            if (std::dynamic_pointer_cast<core::ScriptAnimator>(child)) return true;
        return false;
    };
    ASSERT_FALSE(cracking());
    callAndTap(card, 5);
    ASSERT_EQ(card->character()->state(), SplRoomPFCharacter::STATE_DIGG) << "cell 5 is beside the start";
    const auto dug = host.now();
    // In steps of a frame or less, so that the moment it shows is seen.
    for (int step = 0; step < 300 && !cracking(); ++step)
        host.advance(10);
    ASSERT_TRUE(cracking());
    // 50 ms for the pose, 500 for the swing.
    EXPECT_NEAR(static_cast<double>(host.now() - dug), 550, 50);
}

// On a card moved and scaled after its set-up, the walker digs, steps and walks, and the crack
// plays, on whole pixels of the stage: each frame of a pose is drawn once for every cell.
TEST_F(SplRoom11CardViewTest, TheWalkerAndItsCrackStandOnWholePixels) {
    auto card = joinCard(giftRecord({{0, 1}, {10, 3}, {2, 4}, {24, 2}}));
    card->setX(300.3);
    card->setY(260.45);
    card->setScale(1.7);
    const auto onWholePixel = [](const platform::display::DisplayObject& o) {
        const auto at = o.localToGlobal({0, 0});
        return std::abs(at.x - std::round(at.x)) < 1e-6 && std::abs(at.y - std::round(at.y)) < 1e-6;
    };
    bool dug = false, walked = false, cracked = false;
    callAndTap(card, 5);
    ASSERT_TRUE(until([&] {
        const auto& walker = *card->character();
        if (walker.state() == SplRoomPFCharacter::STATE_DIGG) {
            dug = true;
            EXPECT_TRUE(onWholePixel(walker)) << "digging";
        }
        if (walker.isWalking()) {
            walked = true;
            EXPECT_TRUE(onWholePixel(walker)) << "walking, at " << walker.x();
        }
        for (const auto& child : card->children())
            if (std::dynamic_pointer_cast<core::ScriptAnimator>(child)) {
                cracked = true;
                EXPECT_TRUE(onWholePixel(*child)) << "the crack";
            }
        return card->giftsCollected().size() == 1 && !card->characterIsBusy();
    }));
    EXPECT_TRUE(dug && walked && cracked);
}

}  // namespace
}  // namespace bingo::testing
