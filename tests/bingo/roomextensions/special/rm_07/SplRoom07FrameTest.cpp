/*
 * Checks the bomb room's cards, package, scripts and win animation by their state and geometry
 * instead of by pictures. The card tests join a card through the fixture and then measure its
 * children in card or device coordinates. The package and script tests ask the shared room model
 * directly, and one of them initialises that model again with a changed configuration. The win
 * tests build the animation by hand from a value object, so they need no card and no round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "bingo/roomextensions/special/rm_07/BombRoomFixture.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07BingoAnim.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07BingoBlastClasses.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "core/GameEnvironment.h"
#include "platform/display/MovieClip.h"

namespace bingo::testing {
namespace {

using platform::Value;

class SplRoom07FrameTest : public BombRoomFixture {};

platform::display::DisplayObjectPtr descendant(const platform::display::DisplayObjectContainer& parent,
                                               const std::string& name) {
    // Searches depth first in child order and tests a child's own name before looking inside it,
    // so the first match on the way down wins. Null children are skipped, and nullptr means that
    // no level holds the name.
    for (std::size_t i = 0; i < parent.numChildren(); ++i) {
        auto child = parent.getChildAt(i);
        if (child && child->name() == name) return child;
        if (auto box = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child))
            if (auto found = descendant(*box, name)) return found;
    }
    return nullptr;
}

// The title script puts the letters where the standard card's columns are and the card narrows
// the title; each letter must still stand over its own column.
TEST_F(SplRoom07FrameTest, TheTitleLettersStandOverTheirColumns) {
    auto card = joinCard(cardRecord({}));
    for (int column = 0; column < 5; ++column) {
        auto letter = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            descendant(*card, "preState" + std::to_string(column)));
        // Cell ids run five to a column, so column * 5 gives the ids 0, 5, 10, 15 and 20, one cell
        // under each letter.
        auto cell = card->getCellByPos(column * 5);
        ASSERT_TRUE(letter && letter->getChildByName("txt") && cell);
        const auto text = letter->getChildByName("txt")->getBounds(card.get());
        const auto box = cell->getBounds(card.get());
        // Centres are compared because a letter and its cell differ in width; both boxes are in
        // the card's own units, and so is the tolerance of 3.
        EXPECT_NEAR(text.x + text.width / 2, box.x + box.width / 2, 3) << "column " << column;
    }
}

TEST_F(SplRoom07FrameTest, ThePackageIsMadeFromItsConfigurationByRegisteredNamesOnly) {
    EXPECT_EQ(room->roomType(), RoomModel::TYPE_SPECIAL);
    for (const char* key :
         {RoomModel::CLASS_CARD_VIEW, RoomModel::CLASS_CELL_VIEW, RoomModel::CLASS_CARD_MODEL,
          RoomModel::CLASS_CELL_MODEL, RoomModel::CLASS_BINGO_ANIM_GOOD, RoomModel::CLASS_POPUP_COLLECTION})
        EXPECT_TRUE(room->getClass(key)) << key;
    EXPECT_TRUE(
        SplRoom07BingoBlastClasses::getClass("com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CardMediator"));
    EXPECT_FALSE(SplRoom07BingoBlastClasses::getClass("com.torvik.bingo.view.room.card::CardView"))
        << "the entry answers for its own package only";
    EXPECT_FALSE(SplRoom07BingoBlastClasses::getClass("com.torvik.bingo.roomextensions.special.rm_07::Nothing"));
    // The last argument is what comes back when the target gives no usable number, so each call
    // passes a fallback that shows which way it went: walkers gives 2 and not 0, while path gives
    // its fallback -1.
    EXPECT_EQ(SplRoomTargets::intTarget(*room, "walkers", 0), 2) << "a target of the settings entry's extra";
    EXPECT_EQ(SplRoomTargets::intTarget(*room, "path", -1), -1) << "not a number";
    EXPECT_EQ(SplRoomTargets::intTarget(*room, "req_cone", 5), 5);
}

// The cells' scripts are read once per room entry: every card plays the same read, and an entry
// made with another configuration plays its own.
TEST_F(SplRoom07FrameTest, TheBlastScriptsAreReadOncePerRoomEntry) {
    auto special = std::dynamic_pointer_cast<SplRoomModel>(room);
    ASSERT_TRUE(special);
    const auto blast = special->readOtherScript("blast", SplRoom07CellView::SCRIPT_BLAST_FRM);
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->size(), 16u);
    // This compares the two handles, not their contents: the second call must return the very same
    // read, not an equal copy.
    EXPECT_EQ(special->readOtherScript("blast", SplRoom07CellView::SCRIPT_BLAST_FRM), blast);

    // The copy is deep because the fixture's config is shared with the room that was already
    // entered; a shallow one would change the first entry's script as well and blur the comparison
    // below.
    auto changed = config.deepCopy();
    changed.get("otherScripts").get("blast").get("script").get("1").get("ch").at(0).set("x", 5);
    // A null script covers the failing read: it must come back empty and leave a log line that
    // names the entry.
    changed.get("otherScripts").set("detonation", Value(nullptr));
    room->init("room_7_special", Value::object(), changed);
    const auto again = special->readOtherScript("blast", SplRoom07CellView::SCRIPT_BLAST_FRM);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)[0].children[0].x, 5.0) << "the new entry's script, not the old read";
    EXPECT_NE((*blast)[0].children[0].x, 5.0) << "the old read is left as it was to whoever holds it";
    EXPECT_FALSE(special->readOtherScript("detonation", SplRoom07CellView::SCRIPT_DET_FRM));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("otherScripts.detonation") != std::string::npos;
    }));
}

// A blast, a detonator's icon popping in or a detonation stands on whole device pixels, within
// half a pixel of its cell's place, and is kept as one picture, wherever the card stands: every
// cell then shows the same raster.
TEST_F(SplRoom07FrameTest, EveryCellAnimationIsOnWholePixelsAsOnePicture) {
    auto card = joinCard(cardRecord({}));
    ASSERT_TRUE(card);
    // The fractional position and scale put the cells' origins between device pixels, so an
    // animation that merely followed its cell would miss the whole-pixel checks.
    card->setX(10.3);
    card->setY(7.71);
    card->setScaleX(1.05);
    card->setScaleY(1.05);
    for (int id : {0, 7, 13, 24}) {
        auto cell = std::dynamic_pointer_cast<SplRoom07CellView>(card->getCellByPos(id));
        ASSERT_TRUE(cell);
        for (const std::string what : {"blast", "icon", "detonation"}) {
            if (what == "blast") {
                cell->blast(0);
            } else if (what == "icon") {
                cell->setToDetonator();
                cell->daub(CellView::DAUB_TYPE_CALLED);
            } else {
                cell->detonate([] {});
            }
            // The animation just started is taken as the cell's topmost child, so each kind is
            // measured before the next one is started over it.
            auto played = cell->getChildAt(cell->numChildren() - 1);
            ASSERT_TRUE(played);
            const auto device = played->concatenatedMatrix();
            EXPECT_TRUE(played->cacheAsBitmap()) << id << what;
            EXPECT_NEAR(device.tx, std::round(device.tx), 1e-6) << id << what;
            EXPECT_NEAR(device.ty, std::round(device.ty), 1e-6) << id << what;
            // A blast is placed from the cell's origin, while the icon and the detonation are
            // placed from the point (25, 25) inside the cell.
            const double at = what == "blast" ? 0 : 25;
            // This is the unrounded device position. Rounding to the nearest pixel moves a point
            // by at most half a pixel, for example from 10.3 to 10, which is why 0.5 is the limit
            // below.
            const auto meant = cell->concatenatedMatrix().transformPoint({at, at});
            EXPECT_LE(std::abs(device.tx - meant.x), 0.5) << id << what;
            EXPECT_LE(std::abs(device.ty - meant.y), 0.5) << id << what;
        }
    }
}

TEST_F(SplRoom07FrameTest, TheWinPlaysTheRoomScriptAtTheRoomsStepAndShowsTheItem) {
    struct Case {
        bool device;
        bool skip;
        int item;
        int restsOn;
    };
    // The expected resting frame follows from the step, starting at frame 1 and stopping at the
    // last frame reached without passing the end. With a total of 60, a step of 8 would rest on 1
    // + 8 * 7 = 57 and a step of 2 on 1 + 2 * 29 = 59. A skipped animation rests on the total
    // itself.
    const int total = config.get("bingoScript").get("totalFrames").toInt();
    for (const Case& c : {Case{true, false, 3, 1 + 8 * ((total - 1) / 8)},
                          Case{false, false, 0, 1 + 2 * ((total - 1) / 2)}, Case{true, true, 5, total}}) {
        // This flag decides the step, 8 when it is set and 2 when it is not, so it is set before
        // the animation is made and played.
        env->set(core::GameEnvironment::KEY_IS_AIR_BUILD, c.device);
        auto vo = std::make_shared<VOBingoAnimGood>();
        vo->skipAnim = c.skip;
        vo->script = config.get("bingoScript").get("script");
        vo->scriptTotalFrames = total;
        auto payload = Value::object();
        payload.set("assetClass", room->loadedClasses().at("goodBingoAnim"));
        payload.set("itemId", c.item);
        vo->payload = std::make_shared<core::EventDataVO>(payload);
        auto anim = std::make_shared<SplRoom07BingoAnim>();
        anim->setVO(vo);
        root->addChild(anim);
        anim->play();
        // The wait is long enough for the script to have come to rest, so the frame read below is
        // final.
        host.advance(10000);
        ASSERT_TRUE(anim->scriptAnim());
        EXPECT_EQ(anim->scriptAnim()->currentFrame(), c.restsOn) << c.device << c.skip;
        auto icon = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            anim->scriptChild()->getChildByName("iconMc"));
        auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(icon->getChildByName("mc"));
        // Item 0 stands for no item and hides the clip; any higher id is also the frame that shows
        // it, so item 3 rests on frame 3.
        EXPECT_EQ(clip->visible(), c.item > 0);
        if (c.item > 0) {
            EXPECT_EQ(clip->currentFrame(), c.item);
        }
        anim->cleanUp();
    }
}

TEST_F(SplRoom07FrameTest, AWinWithoutItsArtOrScriptShowsNothingAndLogs) {
    // The value object is left as constructed, with neither payload nor script, and play() must
    // still return normally and leave a log line behind.
    auto vo = std::make_shared<VOBingoAnimGood>();
    auto anim = std::make_shared<SplRoom07BingoAnim>();
    anim->setVO(vo);
    anim->play();
    EXPECT_FALSE(anim->scriptAnim());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("without its art") != std::string::npos; }));
}

}  // namespace
}  // namespace bingo::testing
