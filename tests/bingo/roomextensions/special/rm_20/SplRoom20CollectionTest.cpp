#include "bingo/roomextensions/special/rm_20/PhotoRoomFixture.h"
#include "core/mvc/BaseView.h"

namespace bingo::testing {
namespace {

class SplRoom20CollectionTest : public PhotoRoomFixture {
protected:
    void SetUp() override { setUpPhotoRoom(); }

    // The popup of the one level of 30 pictures with count of them, added by the last game.
    std::shared_ptr<OpenedPopup<SplRoom20Collection>> openPhotos(int count, int added,
                                                                 const std::vector<int>& order = reversedOrder()) {
        collection = photoCollection(count, order);
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_21_special"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        vo->setLevel(k, 1);
        vo->setMaxLevel(k, 1);
        vo->setRoomId(k, "21");
        vo->setRewardQty(k, "+3000");
        vo->setLevelsMasterData(k, {{1, count, 3000, 30}});
        if (added > 0) vo->recentlyAddedItems.set("1", added);
        auto popup = std::make_shared<OpenedPopup<SplRoom20Collection>>();
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        popup->setRoomCollection(collection);
        // Its calls go out through its mediator: here they are taken off the popup.
        popup->addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) {
            auto inner = static_cast<core::GameEvent&>(e).eventData()->data().native<core::AMFServerCallEvent>();
            if (inner) calls.emplace_back(inner->meta()->api(), inner->param());
        });
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }
};

// Opened from a button with 12 pictures: 12/30, positions 9 to 13 in view, 12 to 29 faded.
TEST_F(SplRoom20CollectionTest, OpenedFromAButtonShowsTheStripAtTheCollectedOnes) {
    auto popup = openPhotos(12, 0);
    ASSERT_TRUE(popup->art());
    EXPECT_EQ(popup->counterText(), "12/30");
    EXPECT_DOUBLE_EQ(popup->offset(), 9);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(popup->collectedLook(i), i < 12) << i;
        EXPECT_EQ(popup->pictureFrame(i), 30 - i) << "the order's entry " << i;
    }
    EXPECT_TRUE(popup->arrow(false)->visible());
    EXPECT_TRUE(popup->arrow(true)->visible());
    auto none = openPhotos(0, 0);
    EXPECT_DOUBLE_EQ(none->offset(), 0);
    EXPECT_FALSE(none->arrow(false)->visible());
    EXPECT_FALSE(none->collectedLook(0));
}

// After a game that brought one picture: 4/30 at offset 1, then on the next tick the strip moves
// to offset 2 in 0.5 s and position 4 takes its colours: 5 / 30.
TEST_F(SplRoom20CollectionTest, NewPicturesAreRevealedOneByOne) {
    auto popup = openPhotos(5, 1);
    EXPECT_EQ(popup->counterText(), "4/30");
    EXPECT_DOUBLE_EQ(popup->offset(), 1);
    EXPECT_FALSE(popup->collectedLook(4));
    host.advance(250);
    EXPECT_GT(popup->offset(), 1);
    EXPECT_LT(popup->offset(), 2);
    ASSERT_TRUE(until([&] { return popup->collectedLook(4); }));
    EXPECT_DOUBLE_EQ(popup->offset(), 2);
    EXPECT_EQ(popup->counterText(), "5 / 30");
    // At the end of the strip only position 29 is left to reveal.
    auto end = openPhotos(32, 3);
    EXPECT_EQ(end->counterText(), "29/30");
    ASSERT_TRUE(until([&] { return end->collectedLook(29); }));
    host.advance(3000);
    EXPECT_DOUBLE_EQ(end->offset(), 25);
    EXPECT_EQ(end->counterText(), "30 / 30");
    EXPECT_FALSE(end->arrow(true)->visible());
}

// The arrows scroll five pictures at a time, never past either end.
TEST_F(SplRoom20CollectionTest, TheArrowsScrollFiveAtATime) {
    auto popup = openPhotos(7, 0);
    EXPECT_DOUBLE_EQ(popup->offset(), 4);
    const auto tapArrow = [&](bool right) {
        const auto box = popup->arrow(right)->getBounds(stage.get());
        stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
        stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    };
    tapArrow(false);
    ASSERT_TRUE(until([&] { return popup->offset() == 0; }));
    host.advance(1100);
    EXPECT_FALSE(popup->arrow(false)->visible());
    tapArrow(true);
    ASSERT_TRUE(until([&] { return popup->offset() == 5; }));
}

// A collection without a saved order gets one drawn and saved by the popup.
TEST_F(SplRoom20CollectionTest, APopupWithoutAnOrderDrawsAndSavesOne) {
    auto popup = openPhotos(0, 0, {});
    ASSERT_EQ(saves(), 1u);
    EXPECT_EQ(calls.back().second.get("room_id").toString(), "21");
    EXPECT_TRUE(R::validOrder(calls.back().second.get("extra_data")));
    EXPECT_EQ(std::vector<int>(popup->order()), [&] {
        std::vector<int> out;
        for (const auto& v : collection->extraUserDataAsArray().elements())
            out.push_back(v.toInt());
        return out;
    }()) << "the strip shows the order it saved";
}

}  // namespace
}  // namespace bingo::testing
