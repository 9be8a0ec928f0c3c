/*
 * Opens the romance room's collection popup on hand-built data and checks what its heart, counter,
 * celebration and claim button show. The heart's size follows the collected count, items from the
 * last round make it grow shortly after opening, and a completed level swaps it for a celebration
 * clip. Each test fills a Data record, passes it to open, and reads the popup before and after
 * moving the simulated clock. Opened popups are kept in a list so that they can be cleaned up
 * before the room is torn down.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCollection.h"
#include "bingo/roomextensions/special/romance_2014/RomanceRoomFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using Heart = SplRoom2014RomanceCollection;

class SplRoom2014RomanceCollectionTest : public RomanceRoomFixture {
protected:
    void SetUp() override { setUpRoom(); }
    // Popups are cleaned up and released before the base TearDown, because they were built on the
    // fixture's room and stage.
    void TearDown() override {
        for (auto& popup : popups)
            popup->cleanUp();
        popups.clear();
        RomanceRoomFixture::TearDown();
    }

    // The defaults describe an empty first level of three, neither completed nor claimed, so a
    // test sets only the fields it is about.
    struct Data {
        int level = 1, maxLevel = 3, count = 0, displayCount = 10;
        const char* addedKey = "4";
        int added = 0;
        bool completed = false, claimed = false;
    };

    // Builds the popup's data from the room's own classes and configuration, then runs the opening
    // calls in order: resetData, init, initView. The art appears only with initView, and the popup
    // goes on stage after that.
    std::shared_ptr<OpenedPopup<Heart>> open(const Data& d) {
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_24_special"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        vo->roomConfig = room->config();
        vo->setLevel(k, d.level);
        vo->setMaxLevel(k, d.maxLevel);
        vo->setCompleted(k, d.completed);
        vo->setClaimed(k, d.claimed);
        vo->setRewardQty(k, "+500 Chips");
        auto item = std::make_shared<PopupVOProfileCollectionItem>();
        item->count = d.count;
        item->displayCount = d.displayCount;
        vo->setItems(k, {item});
        // With nothing added the list of recent items stays empty, rather than holding an entry of
        // zero.
        if (d.added > 0) vo->recentlyAddedItems.set(d.addedKey, d.added);
        auto popup = std::make_shared<OpenedPopup<Heart>>();
        popup->resetData(3, 1, true);
        popup->init(vo);
        EXPECT_FALSE(popup->art()) << "init alone builds nothing";
        popup->initView(room, vo, realLocale());
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }

    // A missing object gives -1, which no expected scale matches, so the check fails without a
    // crash.
    static double scaleOf(const platform::display::DisplayObjectPtr& d) { return d ? d->scaleX() : -1; }
    // Being shown means having a parent: the heart or the celebration may exist and still be off
    // the stage.
    static bool shown(const platform::display::DisplayObjectPtr& d) { return d && d->parent(); }
    static std::shared_ptr<platform::display::SimpleButton> claimButton(const OpenedPopup<Heart>& popup) {
        return std::dynamic_pointer_cast<platform::display::SimpleButton>(popup.art()->getChildByName("claimBtn"));
    }

    std::vector<std::shared_ptr<PopupCollection>> popups;
};

TEST_F(SplRoom2014RomanceCollectionTest, TheHeartGrowsWithTheCountUpToItsFullSize) {
    // The scale runs from 0.7 to 1.9 with the filled share of the level: 3 of 10 gives 0.7 + 1.2 x
    // 0.3 = 1.06, and 5 of 20 gives 1.0. Past the full count the scale stops at 1.9, while the
    // text still shows the real count, 12/10.
    const struct {
        int count, display;
        double scale;
        const char* text;
    } cases[] = {{0, 10, 0.7, "0/10"},
                 {3, 10, 1.06, "3/10"},
                 {10, 10, 1.9, "10/10"},
                 {12, 10, 1.9, "12/10"},
                 {5, 20, 1.0, "5/20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Data d;
        d.count = c.count;
        d.displayCount = c.display;
        auto popup = open(d);
        ASSERT_TRUE(popup->art());
        EXPECT_TRUE(shown(popup->heart()));
        EXPECT_FALSE(shown(popup->celebration()));
        EXPECT_NEAR(scaleOf(popup->heart()), c.scale, 1e-9);
        EXPECT_EQ(popup->counterText(), c.text);
        EXPECT_FALSE(claimButton(*popup)->mouseEnabled()) << "nothing to claim yet";
        auto label = std::dynamic_pointer_cast<platform::display::TextField>(
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(claimButton(*popup)->upState())
                ->getChildByName("txt"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "CLAIM");
        for (const char* name : {"titleTxt", "rewardTxt", "rewardTitleTxt"}) {
            auto field = std::dynamic_pointer_cast<platform::display::TextField>(popup->art()->getChildByName(name));
            ASSERT_TRUE(field) << name;
            EXPECT_FALSE(field->text().empty()) << name;
        }
        EXPECT_DOUBLE_EQ(popup->heart()->x(), 512);
        EXPECT_DOUBLE_EQ(popup->heart()->y(), 440);
    }
}

TEST_F(SplRoom2014RomanceCollectionTest, ItemsTheRoundBroughtGrowTheHeartAMomentAfterOpening) {
    // The popup opens on the count without the new items: 5 - 2 = 3 gives 3/10 at scale 1.06, and
    // 5 - 7 is held at 0. Only an item under the key "4" counts for this room.
    const struct {
        int count, added;
        const char* key;
        const char* first;
        double firstScale;
        bool grows;
    } cases[] = {
        {5, 2, "4", "3/10", 1.06, true},
        {5, 7, "4", "0/10", 0.7, true},   // more added than counted starts from nothing
        {5, 2, "1", "5/10", 1.3, false},  // another room's item leaves the heart still
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Data d;
        d.count = c.count;
        d.added = c.added;
        d.addedKey = c.key;
        auto popup = open(d);
        EXPECT_EQ(popup->counterText(), c.first);
        EXPECT_NEAR(scaleOf(popup->heart()), c.firstScale, 1e-9);
        host.advance(480);
        EXPECT_NEAR(scaleOf(popup->heart()), c.firstScale, 1e-9) << "still for half a second";
        if (c.grows) {
            // The final scale for 5 of 10 is 0.7 + 1.2 x 0.5 = 1.3, so passing 1.59 proves that
            // the heart overshoots before it settles back.
            ASSERT_TRUE(until([&] { return scaleOf(popup->heart()) > 1.59; })) << "grows past its size";
        }
        host.advance(1000);
        EXPECT_NEAR(scaleOf(popup->heart()), 1.3, 1e-6);
        EXPECT_EQ(popup->counterText(), "5/10");
    }
}

TEST_F(SplRoom2014RomanceCollectionTest, ACompleteLevelCelebratesAndAClaimedOneShowsWhatIsLeft) {
    Data complete;
    complete.count = 10;
    complete.completed = true;
    auto celebrating = open(complete);
    EXPECT_FALSE(shown(celebrating->heart()));
    ASSERT_TRUE(shown(celebrating->celebration()));
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(celebrating->celebration());
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1.9);
    EXPECT_TRUE(claimButton(*celebrating)->mouseEnabled()) << "the level can be claimed";
    ASSERT_TRUE(until([&] { return clip->currentFrame() == clip->totalFrames(); })) << "plays once";
    host.advance(1000);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames()) << "and rests on its last frame";

    // Level 1 of 3, already claimed: the celebration is on its last frame as soon as the popup
    // opens, and there is nothing left to claim.
    Data lower = complete;
    lower.claimed = true;
    auto claimedLower = open(lower);
    auto rest = std::dynamic_pointer_cast<platform::display::MovieClip>(claimedLower->celebration());
    ASSERT_TRUE(shown(rest));
    EXPECT_EQ(rest->currentFrame(), rest->totalFrames());
    EXPECT_FALSE(claimButton(*claimedLower)->mouseEnabled());

    // Claiming the last level, 3 of 3, brings the full-size heart back in place of the
    // celebration, and the counter shows a word instead of numbers.
    Data last = lower;
    last.level = 3;
    auto finished = open(last);
    EXPECT_TRUE(shown(finished->heart()));
    EXPECT_DOUBLE_EQ(scaleOf(finished->heart()), 1.9);
    EXPECT_EQ(finished->counterText(), "Completed");
    auto reset = claimButton(*finished);
    EXPECT_TRUE(reset->mouseEnabled()) << "the claim button becomes the reset";
}

}  // namespace
}  // namespace bingo::testing
