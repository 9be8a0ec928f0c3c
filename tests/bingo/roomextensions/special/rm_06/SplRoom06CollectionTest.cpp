/*
 * Opens the dice collection popup on JSON collection records and checks the ticks drawn for each
 * face, the texts, the claim button and the request a tap on it sends. The tests find everything
 * by instance name in the popup's art and read clip frames from it, so they depend on the names
 * and frame layout of that art. The clock moves only when a test advances it, so a request has to
 * be looked for after an advance.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06Collection.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06CollectionMediator.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06RoomModel.h"
#include "platform/display/MovieClip.h"

namespace bingo::testing {
namespace {

using platform::Value;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

// Lucky Dice ("6"): the six faces; level 1 needs 2 of each face for 500 chips.
class SplRoom06CollectionTest : public SpecialCollectionFixture<SplRoom06Collection, SplRoom06CollectionMediator> {
protected:
    void SetUp() override {
        SpecialCollectionFixture::SetUp();
        enterRoom(platform::mvc::ClassRef::of<SplRoom06RoomModel>(), "rm_06.json", "6", "room_6_special");
    }
    // What mark i of a face shows: 'T' ticked, 'o' open, '-' hidden.
    static std::string marksOf(const std::shared_ptr<platform::display::DisplayObjectContainer>& art, int face) {
        auto group = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            art->getChildByName("checkMc" + std::to_string(face)));
        // A missing group leaves this empty, so the comparison in the caller fails instead of a
        // null pointer being followed.
        std::string out;
        // Marks are read from mc0 upwards until a name is missing, so the length of the result is
        // also the number of marks in the art.
        for (int i = 0; group; ++i) {
            auto mark = std::dynamic_pointer_cast<MovieClip>(group->getChildByName("mc" + std::to_string(i)));
            if (!mark) break;
            if (!mark->visible())
                out += '-';
            else
                out += mark->currentFrame() == mark->totalFrames() ? 'T' : 'o';
        }
        return out;
    }
};

// Each face ticks as many marks as its count, at most five, and leaves the next one open; a face
// of five or more shows complete.
TEST_F(SplRoom06CollectionTest, EachFaceTicksItsCountUpToFive) {
    auto popup = open(
        R"({"room_id": "6", "mst_count": 0, "itm_1": 0, "itm_2": 1, "itm_3": 3, "itm_4": 4, "itm_5": 5, "itm_6": 7})");
    ASSERT_TRUE(popup);
    auto display = art(popup, "checkMc1");
    ASSERT_TRUE(display);
    // All six marks of a face are listed. A count of 3 gives three ticks, one open mark and two
    // hidden ones; 5 and 7 both give five ticks, and the sixth mark stays hidden rather than open.
    const std::vector<std::string> expected = {"o-----", "To----", "TTTo--", "TTTTo-", "TTTTT-", "TTTTT-"};
    for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(marksOf(display, face), expected[static_cast<std::size_t>(face - 1)]) << "face " << face;
    auto group =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(display->getChildByName("checkMc4"));
    // Any mark of face 4 would do here; its picture clip must stand on frame 4, the number of the
    // face.
    auto mark = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(group->getChildByName("mc2"));
    auto picture = std::dynamic_pointer_cast<MovieClip>(mark->getChildByName("mc"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->currentFrame(), 4) << "a mark shows its face";
    auto field = [&](const char* name) {
        auto f = std::dynamic_pointer_cast<TextField>(display->getChildByName(name));
        return f ? f->text() : std::string("(none)");
    };
    EXPECT_EQ(field("titleTxt"), "Dice Collection");
    EXPECT_FALSE(field("infoTxt").empty());
    auto claim = std::dynamic_pointer_cast<SimpleButton>(display->getChildByName("claimBtn"));
    ASSERT_TRUE(claim);
    // The level needs 2 of each face. The 20 dice held here are more than the 12 needed in total,
    // but a surplus of one face does not make up for another.
    EXPECT_FALSE(claim->mouseEnabled()) << "faces 1 and 2 are short";
}

// A complete level is claimed against the back end.
TEST_F(SplRoom06CollectionTest, ACompleteLevelIsClaimed) {
    // Every face has at least the 2 needed; the extra dice of faces 3 and 6 must not get in the
    // way of the claim.
    auto popup = open(
        R"({"room_id": "6", "mst_count": 0, "itm_1": 2, "itm_2": 2, "itm_3": 3, "itm_4": 2, "itm_5": 2, "itm_6": 5})");
    ASSERT_TRUE(popup);
    auto display = art(popup, "checkMc1");
    auto claim = std::dynamic_pointer_cast<SimpleButton>(display->getChildByName("claimBtn"));
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->mouseEnabled());
    click(claim);
    host.advance(100);
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.comColl")[0].get("room_id").toString(), "6");
}

// Asserts only that the popup opens; the picture is there to be looked at.
TEST_F(SplRoom06CollectionTest, Screenshot) {
    background("bg_room_06", "RoomBg06");
    auto popup = open(
        R"({"room_id": "6", "mst_count": 0, "itm_1": 1, "itm_2": 2, "itm_3": 0, "itm_4": 3, "itm_5": 5, "itm_6": 1})");
    ASSERT_TRUE(popup);
    host.advance(1500);
    shoot("rm_06_collection.png");
}

}  // namespace
}  // namespace bingo::testing
