#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_03/SplRoom03Collection.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07Collection.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07RoomModel.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/PopupVOGameSummary.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;

// Whole rounds of the special rooms on the real screens against the loopback game server, which
// deals each card's hidden sets and judges the room's messages: the player daubs every called
// number by taps and the card claims bingo by itself on its blackout.
class SpecialRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }

    // The special rooms open at levels 5 and 9: the server's record is raised to them.
    void openRooms() {
        ASSERT_TRUE(db->execute(("UPDATE players SET level = 9 WHERE id = " + std::to_string(playerId)).c_str()));
    }

    // Buys one card and taps every called number until the round's summary.
    void playOneCard(const std::string& room) {
        openRooms();
        enter(room);
        ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room's buy-card screen";
        tap(*buyCardView()->cardBuyState()->slots()[0]);
        ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
        const std::size_t before = summaries.size();
        ASSERT_TRUE(pump([&] {
            if (auto game = screen()) {
                for (int id = 0; auto card = game->getCard(id); ++id)
                    for (int number : roomModel()->calledNumbers())
                        if (auto cell = card->getCellByValue(number); cell && cell->daubState() == 0) tap(*cell);
            }
            return summaries.size() > before;
        })) << "the round ends";
    }

    // The summary closed by the player: the room's collection popup is asked for with the items won.
    std::shared_ptr<PopupVOCollection> collectionAfterSummary() {
        // The summary popup follows the round-over banner.
        std::shared_ptr<core::PopupDataVO> summary;
        pump(
            [&] {
                for (const auto& request : popups)
                    if (std::dynamic_pointer_cast<PopupVOGameSummary>(request->vo)) summary = request->vo;
                return summary != nullptr;
            },
            3000);
        if (!summary || !summary->closeCallback()) return nullptr;
        summary->closeCallback()();
        std::shared_ptr<PopupVOCollection> found;
        pump(
            [&] {
                for (auto it = popups.rbegin(); it != popups.rend() && !found; ++it)
                    if ((found = std::dynamic_pointer_cast<PopupVOCollection>((*it)->vo)))
                        lastCollectionClass = (*it)->popupClass;
                return found != nullptr;
            },
            3000);
        return found;
    }

    core::PopupCreateEventVO::PopupClass lastCollectionClass;
};

TEST_F(SpecialRoomRound, AGemRoundBlastsRowsAndWinsTheRoomsItem) {
    playOneCard("room_13_special");
    ASSERT_TRUE(std::dynamic_pointer_cast<SplRoom03RoomModel>(roomModel()));
    EXPECT_GT(sentCount(core::SFSProConstants::AEVT_DAUB_SPECL), 0u) << "the dealt gems blasted rows";
    const auto summary = summaries.back();
    EXPECT_FALSE(summary.get("ranks").toString().empty()) << "the server accepted the blasted marks: a win";
    EXPECT_EQ(summary.get("coll_itms").get("1").toInt(), 1);
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    auto collection = collectionAfterSummary();
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->recentlyAddedItems.get("1").toInt(), 1);
    ASSERT_TRUE(lastCollectionClass);
    EXPECT_TRUE(std::dynamic_pointer_cast<SplRoom03Collection>(lastCollectionClass())) << "the room's own popup";
}

TEST_F(SpecialRoomRound, ABombRoundCountsDetonatorsBlastsAndWinsTheRoomsItem) {
    playOneCard("room_7_special");
    ASSERT_TRUE(std::dynamic_pointer_cast<SplRoom07RoomModel>(roomModel()));
    EXPECT_GT(sentCount(core::SFSProConstants::AEVT_SAVE_FRDATA), 0u) << "detonators were saved";
    EXPECT_GT(sentCount(core::SFSProConstants::AEVT_DAUB_SPECL), 0u) << "armed bombs blasted";
    const auto summary = summaries.back();
    EXPECT_FALSE(summary.get("ranks").toString().empty()) << "the server accepted the blasted marks: a win";
    EXPECT_EQ(summary.get("coll_itms").get("1").toInt(), 1);
    auto collection = collectionAfterSummary();
    ASSERT_TRUE(collection);
    ASSERT_TRUE(lastCollectionClass);
    EXPECT_TRUE(std::dynamic_pointer_cast<SplRoom07Collection>(lastCollectionClass()));
}

}  // namespace
}  // namespace bingo::testing
