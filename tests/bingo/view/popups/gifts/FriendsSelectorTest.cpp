// The friends selector's grid and the scroll bar that moves it: ticks, select-all, the send
// button, the 60-cell limit, and the content follow of the bar in both modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/device/support/FakeSocialNetwork.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/BingoScrollbar.h"
#include "bingo/view/popups/gifts/friendsselector/FriendsSelectorBase.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace bingo {
namespace {

using platform::Value;
using platform::display::DisplayObjectContainer;

// Puts a fake social network behind FacebookService and builds the selector on the game's own art.
// The grid tests call friends() first and then make(), which hands the player with that list to a
// new selector.
class FriendsSelectorTest : public bingotest::HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        network = std::make_shared<bingotest::FakeSocialNetwork>();
        // Set before the service is mapped and the player signs in. Each call returns the same
        // fake, so the tests can read its requests and choose its answer.
        FacebookService::extensionFactory = [this](const std::string&) { return network; };
        injector().mapSingleton<FacebookService>();
        signIn(bingotest::userData(5, 600));
        bingotest::loadLibrary(*settings, "198");
    }
    void TearDown() override {
        // The scroll bar test has no selector, hence the check.
        if (selector) selector->cleanUp();
        // The factory is static and its lambda holds this fixture's pointer; left in place it
        // would outlive the fixture.
        FacebookService::extensionFactory = nullptr;
        HudTestContext::TearDown();
    }
    // Replaces the whole list. The ids count up from 1000, so friends(5) gives "1000" to "1004".
    void friends(int count) {
        player->invitableFriendsLib.clear();
        for (int i = 0; i < count; ++i) {
            Value f = Value::object();
            f.set("id", std::to_string(1000 + i));
            f.set("name", "Friend " + std::to_string(i));
            f.set("url", "");
            f.set("installed", false);
            player->invitableFriendsLib.push_back(f);
        }
    }
    // Can be called repeatedly in a test: the old selector is cleaned up, fresh art is created and
    // closed returns to 0. Cells fetched earlier belong to the old selector.
    void make() {
        if (selector) selector->cleanUp();
        auto file = std::dynamic_pointer_cast<DisplayObjectContainer>(
            platform::art::ClassSpace::application().getDefinition("FriendsSelectorFile")->create());
        auto mc = std::dynamic_pointer_cast<DisplayObjectContainer>(file->getChildByName("mc"));
        art = std::dynamic_pointer_cast<DisplayObjectContainer>(mc->getChildByName("inviteMc"));
        closed = 0;
        selector = std::make_shared<FriendsSelectorBase>(
            art, player, Value(), [this] { ++closed; }, injector().getInstance<FacebookService>(), locale);
    }
    // Leaves out null and empty cells but keeps the grid order, so an index here counts friends
    // shown.
    std::vector<std::shared_ptr<FriendDisplaySlot>> filled() const {
        std::vector<std::shared_ptr<FriendDisplaySlot>> out;
        for (const auto& c : selector->cells())
            if (c && !c->empty()) out.push_back(c);
        return out;
    }
    platform::display::DisplayObjectPtr named(const std::string& name) const { return art->getChildByName(name); }
    // Frame 1 is the unticked box and frame 2 the ticked one.
    int selectAllFrame() const {
        return std::dynamic_pointer_cast<platform::display::MovieClip>(named("selectAllCheckBox"))->currentFrame();
    }
    static void click(const platform::display::DisplayObjectPtr& target) {
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }

    std::shared_ptr<bingotest::FakeSocialNetwork> network;
    std::shared_ptr<DisplayObjectContainer> art;
    std::shared_ptr<FriendsSelectorBase> selector;
    int closed = 0;
};

TEST_F(FriendsSelectorTest, TheGridShowsAtMostSixtyFriendsAndTheBarOnlyPastThreeRows) {
    struct Case {
        int friends;
        std::size_t shown;
        bool bar;
        bool sendEnabled;
    };
    // Twelve friends fill three rows of four; the thirteenth starts a fourth row and brings the
    // bar. Of 75 friends only 60 get a cell. New cells start ticked, so one friend is enough to
    // enable sending.
    for (const auto& c :
         std::vector<Case>{{0, 0, false, false}, {12, 12, false, true}, {13, 13, true, true}, {75, 60, true, true}}) {
        SCOPED_TRACE(c.friends);
        friends(c.friends);
        make();
        EXPECT_EQ(filled().size(), c.shown);
        EXPECT_EQ(selector->scrollbar()->visible(), c.bar);
        EXPECT_EQ(named("sendBtn")->mouseEnabled(), c.sendEnabled);
        EXPECT_EQ(selectAllFrame(), c.friends == 0 ? 1 : 2);
        for (const auto& cell : filled())
            EXPECT_TRUE(cell->isSelected());
    }
    // Still the grid of 75 friends from the last round. With four cells a row, index 5 is in
    // column 1 (5 % 4) of row 1 (5 / 4).
    EXPECT_EQ(filled()[5]->art()->x(), 1 * 370);
    EXPECT_EQ(filled()[5]->art()->y(), 1 * 168);
}

TEST_F(FriendsSelectorTest, TicksSelectAllAndTheSendButtonFollowEachOther) {
    friends(5);
    make();
    auto cells = filled();
    // One unticked friend is enough to clear select-all, while the other four keep the send button
    // enabled.
    click(cells[1]->art());
    EXPECT_FALSE(cells[1]->isSelected());
    EXPECT_EQ(selectAllFrame(), 1);
    EXPECT_TRUE(named("sendBtn")->mouseEnabled());
    click(cells[1]->art());
    EXPECT_EQ(selectAllFrame(), 2) << "the tick completes the set";
    for (const auto& cell : cells)
        click(cell->art());
    EXPECT_FALSE(named("sendBtn")->mouseEnabled()) << "nothing ticked";
    // With nothing ticked, the first press ticks everybody and the second one below unticks them
    // all.
    click(named("selectAllCheckBox"));
    for (const auto& cell : cells)
        EXPECT_TRUE(cell->isSelected());
    EXPECT_TRUE(named("sendBtn")->mouseEnabled());
    click(named("selectAllCheckBox"));
    for (const auto& cell : cells)
        EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(named("sendBtn")->mouseEnabled());
}

TEST_F(FriendsSelectorTest, SendingAsksTheTickedFriendsAndLeavesThemOutNextTime) {
    friends(5);
    make();
    auto cells = filled();
    // Cells start ticked, so these clicks take out 1000 and 1003 and leave the other three to be
    // asked.
    click(cells[0]->art());
    click(cells[3]->art());
    EXPECT_EQ(selector->tickedIds(), "1001,1002,1004");
    click(named("sendBtn"));
    ASSERT_EQ(network->requests.size(), 1u);
    EXPECT_EQ(network->requests[0].to.value_or(""), "1001,1002,1004");
    EXPECT_EQ(network->requests[0].title, "Invite Friends");
    EXPECT_EQ(network->requests[0].message, "Come and play bingo with me!");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(player->excludeIds(), (std::vector<std::string>{"1001", "1002", "1004"}));
    make();
    EXPECT_EQ(filled().size(), 2u);
    EXPECT_EQ(filled()[0]->id(), "1000");
    EXPECT_EQ(filled()[1]->id(), "1003");

    // The answer names fewer friends than were ticked: only those are left out.
    network->answerTo = std::vector<std::string>{"1000"};
    // Both remaining friends are ticked and asked, but the answer names only 1000, so 1003 must
    // still appear in the next grid.
    click(named("sendBtn"));
    make();
    EXPECT_EQ(filled().size(), 1u);
    EXPECT_EQ(filled()[0]->id(), "1003");
}

TEST_F(FriendsSelectorTest, TheBarMovesItsContentFromTheTopToTheEnd) {
    auto content = std::make_shared<platform::display::Sprite>();
    content->graphics().beginFill(0xFFFFFF);
    content->graphics().drawRect(0, 0, 100, 1000);
    content->graphics().endFill();
    auto barPtr = std::make_shared<BingoScrollbar>(nullptr, nullptr, 300, 300, 800);
    auto& bar = *barPtr;
    // The content starts at 50 and has 20 added to its height. At ratio 1 it has moved up by 1000
    // + 20 - 300 = 720, to -670.
    bar.setAutoUpdateForSprite(content, 50, 20);
    bar.setValueRatio(0);
    EXPECT_EQ(content->y(), 50);
    bar.setValueRatio(1);
    EXPECT_EQ(content->y(), 50 - (1000 + 20 - 300)) << "the sprite's own height counts when larger";

    std::vector<int> rows(3);
    // The row count is passed as a function. Three rows of 100 would just fill the 300 in view and
    // not move at all; with ten rows the end is at -700.
    bar.setAutoUpdateForList(
        content, 0, [&rows] { return rows.size(); }, 100);
    rows.resize(10);
    bar.setValueRatio(1);
    EXPECT_EQ(content->y(), -(10 * 100 - 300)) << "the list is measured at the change";
    bar.cleanUp();
    // A position set by hand after the clean-up, so a bar that still moved its content would show.
    content->setY(7);
    bar.setValueRatio(0.5);
    EXPECT_EQ(content->y(), 7) << "after clean-up nothing moves";
}

}  // namespace
}  // namespace bingo
