/*
 * Checks the tree popup of the gift room: the order in which a level's pieces appear, the flight
 * of new pieces, the counter and the claim button. A test builds a RoomCollection from JSON
 * settings and a player record, then opens the popup on it together with a value object that
 * repeats the level, count and totals. Server calls the popup dispatches are caught in a shared
 * list, so a test can tell whether an order was drawn and saved or taken from the record. The
 * popup's animations run only as the test advances time.
 */
#include "bingo/roomextensions/special/rm_17/GiftConveyorRoomFixture.h"
#include "core/mvc/BaseView.h"
#include "platform/display/SimpleButton.h"

namespace bingo::testing {
namespace {

// The tree collection of settings room 22: levels of 10, 12 and 14 pieces.
class SplRoom17CollectionTest : public GiftConveyorRoomFixture {
protected:
    void SetUp() override { setUpGiftRoom(); }

    // Builds the collection of a player who has finished level - 1 levels and holds count pieces
    // of the current one. The level sizes in this JSON must match the totals in openTree, or the
    // popup would get two different answers for one level.
    static std::shared_ptr<RoomCollection> treeCollection(int level, int count, const std::vector<int>& saved = {}) {
        auto room = *platform::Json::parse(R"({"id": "22", "name_id": "1022", "has_coll": "1", "cinfos": {"cinfo":
            {"1": {"mast_level": 3, "rset_level": 1, "itm_map": {"1": "itm_1"}, "itm_info": {"1": 1},
                   "level_info": {"1": {"rwd_info": {"1": 500}, "man_itm": 1, "itm_cnt": 10},
                                  "2": {"rwd_info": {"1": 1000}, "man_itm": 1, "itm_cnt": 12},
                                  "3": {"rwd_info": {"1": 2000}, "man_itm": 1, "itm_cnt": 14}}}}}})");
        auto record = platform::Value::object();
        record.set("room_id", "22");
        record.set("mst_count", level - 1);
        record.set("itm_1", count);
        // The order is stored as JSON text, not as an array. With an empty saved list the key is
        // left out, as for a player whose order was never drawn, and the popup has to draw one.
        if (!saved.empty()) record.set("extra_data", platform::Json::stringify(list(saved)));
        auto records = platform::Value::array();
        records.push(record);
        auto out = std::make_shared<RoomCollection>();
        out->initFrom(ModelKeys::model(), "22", room, "Merry Christmas", records, platform::Value::object());
        return out;
    }

    // The popup at level with count gifts, added ones brought by the last round.
    std::shared_ptr<OpenedPopup<SplRoom17Collection>> openTree(const std::shared_ptr<RoomCollection>& held, int level,
                                                               int count, int added = 0, bool claimed = false) {
        // The level is used as an index here, so it must be 1, 2 or 3.
        static const int totals[] = {10, 12, 14};
        const int total = totals[level - 1];
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_22_special"));
        auto classes = platform::Value::object();
        // The popup takes its art from the classes the room loaded in SetUp, so the room has to be
        // set up before a popup is opened.
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        vo->setLevel(k, level);
        vo->setMaxLevel(k, 3);
        vo->setRoomId(k, "22");
        vo->setRewardQty(k, "+500");
        // Completion follows from the count: 9 of 10 pieces at level 1 is not complete, 10 or 13
        // is.
        vo->setCompleted(k, count >= total);
        vo->setClaimed(k, claimed);
        std::vector<PopupVOCollection::LevelRow> rows;
        // Only the current level's row carries the count; the other two hold 0 even when the level
        // lies behind the player.
        for (int l = 1; l <= 3; ++l)
            rows.push_back({1, l == level ? count : 0, 500 * l, totals[l - 1]});
        vo->setLevelsMasterData(k, rows);
        if (added > 0) vo->recentlyAddedItems.set("1", added);
        auto popup = std::make_shared<OpenedPopup<SplRoom17Collection>>();
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        popup->setRoomCollection(held);
        // Attached before init and addChild, because the tests read the saves as soon as openTree
        // returns. Events that carry something other than a server call are passed over.
        popup->addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) {
            auto inner = static_cast<core::GameEvent&>(e).eventData()->data().native<core::AMFServerCallEvent>();
            if (inner) saves.emplace_back(inner->meta()->api(), inner->param());
        });
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }

    std::vector<std::pair<std::string, platform::Value>> saves;
};

// The first opening draws the level's order and saves it once; the next opening finds it.
TEST_F(SplRoom17CollectionTest, TheFirstOpeningDrawsAndSavesTheOrderOnce) {
    auto held = treeCollection(1, 0);
    auto first = openTree(held, 1, 0);
    ASSERT_TRUE(first->art());
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].first, "Collections.saveExtra");
    EXPECT_EQ(saves[0].second.get("room_id").toString(), "22");
    auto order = ints(saves[0].second.get("extra_data"));
    // A drawn order has no fixed value to compare with, so it is judged by the rules for ten
    // pieces; after that the popup must be using the same list it sent.
    EXPECT_EQ(R::judgeOrder(order, 10, false), "");
    EXPECT_EQ(first->order(), order);
    // Opened on the same collection object, which by now holds the drawn order; a fresh one from
    // treeCollection would cause a second draw and save.
    auto again = openTree(held, 1, 0);
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(again->order(), order);
}

// A saved list stays only while it is an order of this level's pieces, its last piece last at
// the last level.
TEST_F(SplRoom17CollectionTest, ASavedListIsKeptOnlyWhenItIsAnOrderOfTheLevel) {
    const std::vector<int> tenPieces = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> fourteen = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::vector<int> lastNotLast = fourteen;
    // Swapping the ends puts 14 first and 2 last. The list still names each piece once, so only
    // the rule about the last piece can reject it.
    std::swap(lastNotLast[0], lastNotLast[13]);
    const struct {
        const char* what;
        int level;
        std::vector<int> saved;
        bool kept;
    } cases[] = {
        {"an order of level 1", 1, tenPieces, true},
        {"level 2 holds 12 pieces", 2, tenPieces, false},
        {"the last level's order", 3, fourteen, true},
        {"the star not last", 3, lastNotLast, false},
        {"a piece twice", 1, {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list gathers calls from every popup of a test, so it is emptied to count this case
        // alone.
        saves.clear();
        auto popup = openTree(treeCollection(c.level, 0, c.saved), c.level, 0);
        EXPECT_EQ(saves.size(), c.kept ? 0u : 1u);
        if (c.kept) {
            EXPECT_EQ(popup->order(), c.saved);
        }
        // This covers the rejected list too: the order drawn in its place must also end with piece
        // 14.
        if (c.level == 3) {
            EXPECT_EQ(popup->order().back(), 14);
        }
    }
}

// Level 2 after a round that brought 2 gifts, 5 in all: three pieces of the order show at once,
// two fly in from the middle and settle in place, then the counter shows all five.
TEST_F(SplRoom17CollectionTest, TheNewPiecesFlyInAndTheCounterFollows) {
    // Counting down makes the order differ from the piece numbers: the first five places are
    // pieces 12, 11, 10, 9 and 8.
    const std::vector<int> order = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // A popup opened with nothing added shows piece 9 at rest, which gives the place where the
    // flight must end.
    const auto home = openTree(treeCollection(2, 5, order), 2, 5)->piece(2, 9);
    const double homeX = home->x(), homeY = home->y();
    auto popup = openTree(treeCollection(2, 5, order), 2, 5, 2);
    // 5 held less 2 added leaves 3, the pieces 12, 11 and 10; pieces 9 and 8 are the ones that
    // fly.
    EXPECT_EQ(popup->shown(), 3);
    EXPECT_EQ(popup->counterText(), "3/12 Send");
    // The two flying pieces are visible from the start, so the limit is 8 and not 10.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(popup->piece(2, n)->visible(), n >= 8) << n;
    const auto flying = popup->piece(2, 9);
    EXPECT_DOUBLE_EQ(flying->x(), SplRoom17Collection::FLY_X);
    EXPECT_DOUBLE_EQ(flying->y(), SplRoom17Collection::FLY_Y);
    EXPECT_FALSE(flying->filters().empty()) << "glowing";
    EXPECT_TRUE(popup->piece(1, 3)->visible()) << "level 1 is done";
    EXPECT_FALSE(popup->art()->getChildByName("ItemsLevel_3")->visible()) << "level 3 is to come";
    ASSERT_TRUE(until([&] { return popup->counterText() == "5/12 Send"; }));
    EXPECT_DOUBLE_EQ(flying->x(), homeX);
    EXPECT_DOUBLE_EQ(flying->y(), homeY);
    // If home were the starting point of the flight, the checks above would pass without any
    // movement.
    EXPECT_NE(homeX, SplRoom17Collection::FLY_X);
}

// More gifts than pieces: all show, none flies in past the last, the counter stops at the total.
TEST_F(SplRoom17CollectionTest, ACountAboveTheTotalShowsEveryPieceOnce) {
    // 13 held less 5 added gives 8 shown, and with ten pieces in the level only two of the five
    // new gifts have a piece to fly in.
    auto popup = openTree(treeCollection(1, 13), 1, 13, 5);
    EXPECT_EQ(popup->shown(), 8);
    ASSERT_TRUE(until([&] { return popup->counterText() == "10/10 Baubles"; }));
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(popup->piece(1, n)->visible()) << n;
}

// The claim button works only for a completed level not yet claimed; the tree shows at the
// last level only.
TEST_F(SplRoom17CollectionTest, TheClaimOpensForACompletedLevelAndTheTreeAtTheLast) {
    const struct {
        int level, count;
        bool claimed, enabled;
    } cases[] = {{1, 9, false, false}, {1, 10, false, true}, {2, 12, true, false}, {3, 14, false, true}};
    // The four cases are one piece short, just complete, complete but already claimed, and
    // complete at the last level, the only one where the tree shows.
    for (const auto& c : cases) {
        auto popup = openTree(treeCollection(c.level, c.count), c.level, c.count, 0, c.claimed);
        auto claim = std::dynamic_pointer_cast<platform::display::SimpleButton>(
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->art())
                ->getChildByName("claimBtn"));
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->mouseEnabled(), c.enabled) << c.level << " " << c.count;
        auto tree =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->art())->getChildByName("tree");
        EXPECT_EQ(tree->visible(), c.level == 3);
    }
}

}  // namespace
}  // namespace bingo::testing
