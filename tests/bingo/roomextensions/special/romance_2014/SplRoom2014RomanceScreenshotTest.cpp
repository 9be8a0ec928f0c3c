/*
 * Draws the romance room at double scale and writes three PNGs: a round in play, the win, and the
 * growing heart of the collection. Each test brings the room to the wanted moment by marks, a
 * server reply and steps of the simulated clock, then shoots.
 */
#include <fstream>

#include "bingo/roomextensions/special/romance_2014/RomanceRoomFixture.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCollection.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// Draws the romance room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/romance_2014_*.png are copies of these).
class SplRoom2014RomanceScreenshotTest : public RomanceRoomFixture {
protected:
    void SetUp() override { setUpRoom({}, 2); }

    void addBackground() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/bg_room_24.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            space.getDefinition("RoomBg24_2x")->create());
        ASSERT_TRUE(art);
        // Index 0 puts the background beneath everything already on the root, so cards and popups
        // are drawn over it.
        root->addChildAt(art->getChildByName("bg"), 0);
    }
};

TEST_F(SplRoom2014RomanceScreenshotTest, TheCoupleWalksAndMeets) {
    addBackground();
    // These marks give the boy two steps and the girl one, so this card cannot claim and the
    // single claim awaited below is the other card's.
    auto walking = joinCard(cardRecord({0, 1, 2}), 0);
    auto meeting = joinCard(cardRecord(), 1);
    for (auto& card : cards)
        card->setScale(1.7);
    walking->setX(240);
    walking->setY(250);
    meeting->setX(1100);
    meeting->setY(250);
    host.advance(1500);
    for (int id : {0, 2, 5, 7, 1, 3, 4, 6})
        callAndTap(meeting, id);
    ASSERT_TRUE(until([&] { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size() == 1; }));
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 1, "cdStus": 1, "bingo": 1, "rank": 0})");
    // A third mark for the boy just before the shot catches him walking, while the other card
    // shows its proposal.
    callAndTap(walking, 5);
    host.advance(300);
    shoot("romance_2014_round.png");
    ASSERT_TRUE(until([&] { return meeting->winAnim() != nullptr; }));
    host.advance(1200);
    shoot("romance_2014_win.png");
}

TEST_F(SplRoom2014RomanceScreenshotTest, TheHeartGrows) {
    const auto k = ModelKeys::vo();
    auto vo = std::make_shared<PopupVOCollection>(std::string("room_24_special"));
    auto classes = platform::Value::object();
    for (const auto& [key, cls] : room->loadedClasses())
        classes.set(key, cls);
    vo->loadedClasses = classes;
    vo->setLevel(k, 2);
    vo->setMaxLevel(k, 3);
    vo->setRewardQty(k, "+1000 Chips");
    auto item = std::make_shared<PopupVOProfileCollectionItem>();
    item->count = 6;
    item->displayCount = 10;
    vo->setItems(k, {item});
    // One of the six items is new, so the heart opens at 5/10, waits half a second, and grows from
    // 1.3 towards 0.7 + 1.2 x 0.6 = 1.42.
    vo->recentlyAddedItems.set("4", 1);
    auto popup = std::make_shared<OpenedPopup<SplRoom2014RomanceCollection>>();
    popup->initView(room, vo, realLocale());
    root->addChild(popup);
    ASSERT_TRUE(popup->art());
    popup->art()->setVisible(true);
    host.advance(1500);
    shoot("romance_2014_collection.png");
    // This fixture keeps no list of popups, so the test cleans up its own.
    popup->cleanUp();
}

}  // namespace
}  // namespace bingo::testing
