/*
 * Opens the treasure collection popup on records of claimed levels and treasure counts, and checks
 * the treasures drawn, the glow on a new one, the claim buttons and the course of a claim. A claim
 * of the last level first runs a wave of blasts over the board and sends its request only when the
 * wave is over; a lower level sends it straight away. The tests step the clock by hand to tell the
 * two apart.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07Collection.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CollectionMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07RoomModel.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "core/view/animator/ScriptAnimator.h"

namespace bingo::testing {
namespace {

using platform::Value;
using platform::display::DisplayObjectContainer;

// Treasure Walk ("7"): treasure item 1; level 1 needs 8 for 500 chips, level 2 24, level 3 48.
class SplRoom07CollectionTest : public SpecialCollectionFixture<SplRoom07Collection, SplRoom07CollectionMediator> {
protected:
    void SetUp() override {
        SpecialCollectionFixture::SetUp();
        enterRoom(platform::mvc::ClassRef::of<SplRoom07RoomModel>(), "rm_07.json", "7", "room_7_special");
    }
    // The first value is how many levels are already claimed, the second how many treasures are
    // held.
    static std::string record(int claimed, int count) {
        return R"({"room_id": "7", "mst_count": )" + std::to_string(claimed) + R"(, "itm_1": )" +
               std::to_string(count) + "}";
    }
    // One flag for each claim button, in level order.
    static std::vector<bool> enabled(const std::shared_ptr<SplRoom07Collection>& popup) {
        std::vector<bool> out;
        for (const auto& button : popup->claimBtns())
            out.push_back(button->mouseEnabled());
        return out;
    }
    // Counts the blasts running at this moment: they are script animators placed directly on the
    // board, next to the treasures. No board counts as none.
    std::size_t blastsOnBoard(const std::shared_ptr<SplRoom07Collection>& popup) const {
        auto board =
            std::dynamic_pointer_cast<DisplayObjectContainer>(art(popup, "containerMc")->getChildByName("containerMc"));
        std::size_t n = 0;
        for (std::size_t i = 0; board && i < board->numChildren(); ++i)
            n += std::dynamic_pointer_cast<core::ScriptAnimator>(board->getChildAt(i)) != nullptr;
        return n;
    }
};

TEST_F(SplRoom07CollectionTest, TheBoardDrawsTheTreasureWonAndPulsesOnlyTheNewest) {
    // The won text maps an item id to the number just won, as the popup gets it after a round; an
    // empty object stands for opening it by the button.
    struct Case {
        const char* what;
        int claimed, count;
        const char* won;
        std::size_t drawn;
        bool pulses;
        std::vector<bool> buttons;
    };
    // A button is enabled only for the next unclaimed level, once the running count reaches its
    // need: 9 held with none claimed passes 8, while 12 held with one claimed is short of 24. The
    // glow needs a treasure just won and no claim waiting, which is why 9 and 60 show none. The
    // board has 48 slots, so 60 draws 48.
    const std::vector<Case> cases = {
        {"none yet, though the round added some", 0, 0, R"({"1": 1})", 0, false, {false, false, false}},
        {"five, one of them just won", 0, 5, R"({"1": 1})", 5, true, {false, false, false}},
        {"opened by the button", 0, 5, "{}", 5, false, {false, false, false}},
        {"a complete level waits for its claim", 0, 9, R"({"1": 2})", 9, false, {true, false, false}},
        {"the second level", 1, 12, R"({"1": 1})", 12, true, {false, false, false}},
        {"one short of a full board", 2, 47, R"({"1": 1})", 47, true, {false, false, false}},
        {"more than the board holds", 2, 60, R"({"1": 1})", 48, false, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto popup = open(record(c.claimed, c.count), platform::Json::parseOr(c.won, Value()));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->itemsList().size(), c.drawn);
        EXPECT_EQ(static_cast<bool>(popup->glow()), c.pulses);
        EXPECT_EQ(enabled(popup), c.buttons);
        // Lets this popup's animations run before the next case opens another.
        host.advance(3000);
    }
}

TEST_F(SplRoom07CollectionTest, ClaimingTheLastLevelSetsOffTheWaveBeforeTheOverlay) {
    // Exactly the 48 that level 3 needs, with levels 1 and 2 already claimed.
    auto popup = open(record(2, 48));
    ASSERT_TRUE(popup);
    ASSERT_EQ(enabled(popup), (std::vector<bool>{false, false, true}));
    click(popup->claimBtns()[2]);
    host.advance(100);
    EXPECT_GT(blastsOnBoard(popup), 0u) << "the wave starts at the top-left slot";
    EXPECT_TRUE(paramsOf("Collections.comColl").empty()) << "the overlay waits for the wave";
    // Blasts come and go, so the highest number seen at once is kept from samples 50 ms apart.
    std::size_t most = 0;
    // 32 steps of 50 ms after the first 100 ms bring the clock to 1.7 s after the tap, just before
    // the wave ends.
    for (int t = 100; t < 1700; t += 50) {
        host.advance(50);
        most = std::max(most, blastsOnBoard(popup));
    }
    // The blasts overlap; one at a time would never get past 1 here.
    EXPECT_GT(most, 10u);
    EXPECT_TRUE(paramsOf("Collections.comColl").empty());
    // Now 2 s after the tap, so the request must have gone out.
    host.advance(300);
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u) << "about 1.8 s after the tap";
    EXPECT_EQ(paramsOf("Collections.comColl")[0].get("level").toInt(), 3);
    EXPECT_EQ(blastsOnBoard(popup), 0u) << "every blast is gone at its end";
}

TEST_F(SplRoom07CollectionTest, ClaimingALowerLevelGoesStraightToTheOverlay) {
    auto popup = open(record(0, 8));
    ASSERT_TRUE(popup);
    click(popup->claimBtns()[0]);
    // Far shorter than the wave, so a request by now shows that none was waited for.
    host.advance(100);
    EXPECT_EQ(paramsOf("Collections.comColl").size(), 1u);
    EXPECT_EQ(blastsOnBoard(popup), 0u);
}

TEST_F(SplRoom07CollectionTest, Screenshot) {
    background("bg_room_07", "RoomBg07");
    // One level claimed, 13 held and one just won: short of the 24 for level 2, so the picture
    // includes the glow and no enabled button.
    auto popup = open(record(1, 13), platform::Json::parseOr(R"({"1": 1})", Value()));
    ASSERT_TRUE(popup);
    host.advance(1000);
    shoot("rm_07_collection.png");
}

}  // namespace
}  // namespace bingo::testing
