/*
 * Opens the store and the sales offers by event and checks what they show and what a tap on them
 * sends. Generated pack data goes into the player's record before sign-in, so each expected price,
 * count and old figure can be worked out from a pack's position in its list. Tiles are reached by
 * tab, row and column, and the back end's answers are given by hand. Purchases take two paths:
 * packs priced in the game's own currency veil the store until the answer, while cash packs are
 * handed on as a purchase event.
 */
#include "bingo/view/popups/store/PopupStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/support/StoreTestContext.h"
#include "bingo/view/hud/HUDIconWithText.h"
#include "bingo/view/popups/sales/PopupSalesDirectBuy.h"
#include "bingo/view/popups/sales/PopupSalesLaunchStore.h"
#include "bingo/view/popups/store/PopupBoostersInfo.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

// The back end's store data, made from its pack table.
Value storeData() {
    // The rewards travel as JSON text inside the record, not as a nested object.
    auto pack = [](const std::string& id, int currency, int sale, int banner, int count, double price, double was,
                   const std::string& reward) {
        Value r = Value::object();
        r.set("id", id);
        r.set("currency", currency);
        r.set("sale_type", sale);
        r.set("banner_type", banner);
        r.set("count", count);
        r.set("price", price);
        r.set("saleRelatedCount", was);
        r.set("rewards", reward);
        return r;
    };
    Value data = Value::object();
    // These arrays are read by tab number, so their order has to match the store's tabs. A type is
    // the key under which the tab's reward is granted.
    const char* tabs[] = {"Chips", "Coins", "Boosters", "Keys"};
    const char* types[] = {"1", "2", "3", "4"};
    // Currency 1 is cash, with its price taken from the table below; the other tabs charge in-game
    // money in steps of 25.
    const int currencies[] = {1, 1, 3, 2};
    const double prices[] = {1.99, 4.99, 9.99, 19.99, 49.99, 5.0};
    for (int t = 0; t < 4; ++t) {
        Value list = Value::array();
        for (int i = 0; i < 6; ++i) {
            // Chips run from 5000 to 30000, coins from 120 to 720, boosters and keys from 5 to 30.
            const int count = (t == 0 ? 5000 : t == 1 ? 120 : 5) * (i + 1);
            const double price = currencies[t] == 1 ? prices[i] : (i + 1) * 25;
            // As the back end's table has it: a "more" pack (sale type 2) is compared with the count
            // it gave, a discount (3) with its old price.
            const int sale = 1 + i % 3;
            // Ids run on across the tabs, from 1 to 24. Sale types repeat 1, 2, 3 along the list,
            // so each row of three tiles has one plain pack, one "more" pack and one discount. The
            // second chips pack gives 10000 and is compared with 8000; the third costs 9.99 and is
            // compared with 14.985.
            list.push(pack(std::to_string(t * 6 + i + 1), currencies[t], sale, 1 + i, count, price,
                           sale == 1   ? 0
                           : sale == 2 ? count * 0.8
                                       : price * 1.5,
                           std::string("{\"") + types[t] + "\":" + std::to_string(count) + "}"));
        }
        data.set(tabs[t], list);
    }
    return data;
}

class PopupStoreTest : public storetest::StoreTestContext {
protected:
    void SetUp() override {
        StoreTestContext::SetUp();
        makeScreen(2048);
        Value data = userData(5, 1000, 2000, 80, 5, 2);
        // The packs must be in the record before signIn() reads it.
        data.set("store_data", storeData());
        signIn(data);
    }
    // Goes in by the event for a player who is short of funds, which names the tab to open.
    std::shared_ptr<PopupStore> open(int tab) {
        dispatch(std::make_shared<PlayerEvent>(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                                               std::make_shared<VONotEnoughFunds>(tab, Value(nullptr), false, false)));
        host.advance(600);
        return shown<PopupStore>();
    }
    // No bounds are checked, and the slot is null where the list had no pack for it. With three
    // columns, row 1, column 2 is the sixth pack.
    static std::shared_ptr<StorePack> tile(const PopupStore& store, int tab, int row, int column) {
        return store.tab(tab)->packs()[row][column];
    }
    // Where the tile holds its pack picture, the one six-frame clip that is not the ribbon; -1 if none.
    static int pictureIndex(const StorePack& pack) {
        // The ribbon has six frames as well, so the frame count alone would not tell them apart.
        // The index is also the drawing depth: a higher one is drawn later and lies on top.
        for (std::size_t i = 0; i < pack.numChildren(); ++i)
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(pack.getChildAt(i));
                clip && clip->totalFrames() == 6 && clip->name() != "ribbonMc")
                return static_cast<int>(i);
        return -1;
    }
    // Reads the price from one of the button's three state drawings: 0 is up, 1 is over, any other
    // value is down. The price sprite is the second child from the top, with its text as first
    // child, so another layer added on top of a state would break this lookup.
    static std::string priceOn(const StorePack& pack, int state) {
        auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(pack.buyBtn()->getChildByName("btn"));
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(state == 0   ? button->upState()
                                                                        : state == 1 ? button->overState()
                                                                                     : button->downState());
        auto sprite = std::dynamic_pointer_cast<DisplayObjectContainer>(holder->getChildAt(holder->numChildren() - 2));
        return std::dynamic_pointer_cast<platform::display::TextField>(sprite->getChildAt(0))->text();
    }
    // The stage at 1024 x 768, into the build folder (docs/screens/ holds copies).
    void screen(const std::string& name) {
        // The wait lets running tweens settle, so the picture does not depend on when it is asked
        // for.
        host.advance(1200);
        auto picture = std::make_shared<platform::display::BitmapData>(1024, 768, false, 0xFF000000);
        picture->draw(*stage, platform::display::Matrix().scaled(0.5, 0.5));
        platform::render::PngEncoder::save(*picture, std::string(BINGO_BINARY_DIR) + "/" + name + ".png");
    }
};

TEST_F(PopupStoreTest, OpensOnTheOpenersTabWithTheInfoButtonOnlyForBoosters) {
    for (int tab : {0, 1, 2, 3}) {
        auto store = open(tab);
        ASSERT_TRUE(store) << tab;
        EXPECT_EQ(store->selectedTab(), tab);
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(
            find(store, "tabselectionMc")->parent()->shared_from_this());
        EXPECT_EQ(find(store, "infoBtn")->visible(), tab == PopupVOStore::TAB_BOOSTERS);
        EXPECT_FALSE(find(store, "chipsToCoinsBtn")->visible());
        // Clip frames count from 1 and tabs from 0.
        EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(find(store, "tabselectionMc"))->currentFrame(), tab + 1);
        EXPECT_EQ(store->tab(tab)->balance()->type(), tab);
        screen(std::string("store_tab_") + std::to_string(tab));
        // The store is closed and given time to go, so the next round finds the one opened for its
        // own tab.
        click(find(store, "closeBtn"));
        host.advance(400);
        (void)art;
    }
}

TEST_F(PopupStoreTest, TilesShowTheirPictureFrameCountAndShortestPrice) {
    auto store = open(0);
    ASSERT_TRUE(store);
    // The sixth pack: banner type 6 and a price of 5.0, written without decimals as "$5".
    auto last = tile(*store, 0, 1, 2);
    ASSERT_TRUE(last);
    const int lastPicture = pictureIndex(*last);
    ASSERT_GE(lastPicture, 0);
    EXPECT_EQ(
        std::dynamic_pointer_cast<MovieClip>(last->getChildAt(static_cast<std::size_t>(lastPicture)))->currentFrame(),
        6)
        << "row 1, column 2 shows picture frame 6";
    // Each button state has a text of its own, so a price set on the up state alone would vanish
    // under the pointer.
    for (int state : {0, 1, 2}) {
        EXPECT_EQ(priceOn(*tile(*store, 0, 0, 0), state), "$1.99");
        EXPECT_EQ(priceOn(*last, state), "$5");
    }
    EXPECT_EQ(textOf(find(tile(*store, 0, 0, 1), "rewardMc"), "txt"), "10000");

    // The struck-through figure: a cash discount's old price reads as a price; the count a "more"
    // pack gave, and a price in chips or coins, read as plain figures. Each is drawn above the
    // pack's picture.
    struct Case {
        int tab, row, column;
        const char* was;
    };
    // The figures follow from the pack's place: 9.99 * 1.5 = 14.985, rounded to "$14.99"; the
    // third booster pack costs 75, so 112.5; the sixth keys pack costs 150, so 225.
    for (const Case& c :
         {Case{0, 0, 1, "8000"}, Case{0, 0, 2, "$14.99"}, Case{2, 0, 2, "112.5"}, Case{3, 1, 2, "225"}}) {
        SCOPED_TRACE(std::to_string(c.tab) + ": " + c.was);
        store->selectTab(c.tab);
        host.advance(400);
        auto sale = tile(*store, c.tab, c.row, c.column);
        auto old = find(sale, "saleCountMc");
        ASSERT_TRUE(old);
        EXPECT_EQ(textOf(old, "txt"), c.was);
        // Child indices can be compared only between children of the same parent, so the parent is
        // checked first.
        ASSERT_EQ(old->parent(), sale.get());
        EXPECT_GT(sale->getChildIndex(old), pictureIndex(*sale)) << "the old figure is hidden under the picture";
    }
}

// The pile fills the picture area; the ribbon is drawn above it and the old price lies below it,
// above the count.
TEST_F(PopupStoreTest, RibbonsAndOldPricesStayInSightOfThePackPictures) {
    auto store = open(0);
    ASSERT_TRUE(store);
    // Tiles without an old price are skipped below. This flag keeps the test from passing when all
    // of them were skipped.
    bool sawOldPrice = false;
    for (int t : {0, 1, 2, 3}) {
        store->selectTab(t);
        host.advance(400);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto pack = tile(*store, t, row, column);
                ASSERT_TRUE(pack);
                const std::string where =
                    "tab " + std::to_string(t) + " tile " + std::to_string(row) + "," + std::to_string(column);
                const int pictureAt = pictureIndex(*pack);
                ASSERT_GE(pictureAt, 0) << where;
                auto ribbon = find(pack, "ribbonMc");
                ASSERT_TRUE(ribbon && ribbon->parent() == pack.get()) << where;
                EXPECT_GT(pack->getChildIndex(ribbon), pictureAt) << where << ": the pile covers the ribbon";

                auto old = find(pack, "saleCountMc");
                if (!old || !old->visible()) continue;
                sawOldPrice = true;
                // All bounds are taken in the tile's own space, where y grows downwards: the old
                // price must start at or below the picture's bottom edge and end at or above the
                // count's top.
                const auto was = old->getBounds(pack.get());
                const auto drawn = pack->getChildAt(static_cast<std::size_t>(pictureAt))->getBounds(pack.get());
                const auto count = find(pack, "rewardMc")->getBounds(pack.get());
                EXPECT_FALSE(was.isEmpty()) << where;
                EXPECT_GE(was.y, drawn.bottom()) << where << ": the old price lies on the picture";
                EXPECT_LE(was.bottom(), count.y) << where << ": the old price lies on the count";
            }
        }
    }
    EXPECT_TRUE(sawOldPrice) << "the store data holds discounted packs";
}

TEST_F(PopupStoreTest, ChipsPurchaseVeilsTheStoreUntilTheServerAnswers) {
    auto store = open(3);
    ASSERT_TRUE(store);
    auto pack = tile(*store, 3, 0, 0);
    click(pack->buyBtn());
    EXPECT_TRUE(store->veiled());
    // The first keys pack costs 25 chips, so 2000 becomes 1975 at the tap itself.
    EXPECT_EQ(player->chips(), 1975) << "the balance drops before the answer";
    // The same button is tapped again while the veil is up; the number of requests must stay at
    // one.
    click(pack->buyBtn());
    EXPECT_EQ(paramsOf(CmdStoreMakePurchase::API_BUY).size(), 1u) << "a veiled store takes no second tap";
    successOf(0).call({Value::object()});
    EXPECT_FALSE(store->veiled());
    host.advance(400);
    screen("store_purchase_done");
    // Answers the dialog through its callback in place of a press on one of its buttons.
    genericShown()->callback.call({Value(1)});
    host.advance(1500);
    // The pack's 5 keys are added to the 2 the player signed in with. The 1500 ms before this give
    // the counter time to reach the new value.
    EXPECT_EQ(store->tab(3)->balance()->value(), 7) << "the keys counter follows the grant";
}

TEST_F(PopupStoreTest, CashPurchaseNeitherVeilsNorCallsBack) {
    auto store = open(0);
    click(tile(*store, 0, 0, 0)->buyBtn());
    EXPECT_FALSE(store->veiled());
    // The tap raises one in-app purchase event and leaves the store usable, since no answer from
    // the back end is awaited here.
    EXPECT_EQ(heardOf(core::InAppPurchaseEvent::PURCHASE).size(), 1u);
}

TEST_F(PopupStoreTest, ShortListsShowThePacksTheyHave) {
    Value data = userData(5, 1000);
    Value store = storeData();
    Value two = Value::array();
    // Two packs fill the first two slots, and the "Coins" list is missing altogether: a short list
    // and an absent one are separate cases.
    two.push(store.get("Keys").at(0));
    two.push(store.get("Keys").at(1));
    store.set("Keys", two);
    store.remove("Coins");
    data.set("store_data", store);
    // Signing in again replaces the full store data that SetUp() supplied.
    signIn(data);
    auto popup = open(3);
    ASSERT_TRUE(popup);
    int tiles = 0;
    // Empty slots stay in the grid as null pointers, so the tiles are counted and not the slots.
    for (const auto& row : popup->tab(3)->packs())
        for (const auto& t : row)
            tiles += t ? 1 : 0;
    EXPECT_EQ(tiles, 2);
    popup->selectTab(1);
    EXPECT_EQ(popup->selectedTab(), 1) << "a tab without its list is empty, not broken";
}

TEST_F(PopupStoreTest, BoostersInfoNamesEveryBooster) {
    // Tab 2 is Boosters, the one tab where the info button is visible.
    auto store = open(2);
    click(find(store, "infoBtn"));
    host.advance(600);
    auto info = shown<PopupBoostersInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(textOf(info, "titleTxt"), "Booster");
    EXPECT_EQ(textOf(info, "titleTxt1"), "Instant Bingo");
    EXPECT_EQ(textOf(info, "descTxt9"), "Doubles the coins you win this round.");
    EXPECT_EQ(overlay, 0);
    screen("store_boosters_info");
}

Value directBuyRecord(int rewards) {
    std::string combo = "{";
    // Builds the bundle as JSON text; two rewards give {"1":100,"2":200}. The number of entries
    // decides how many slots the offer shows.
    for (int i = 1; i <= rewards; ++i)
        combo += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + "\":" + std::to_string(100 * i);
    combo += "}";
    Value pack = *platform::Json::parse(R"({"id":"25","currency":1,"sale_type":3,"banner_type":2,"count":30000,
        "price":4.99,"saleRelatedCount":9.99,"rewards":"{\"1\":30000}"})");
    pack.set("combo_data", combo);
    Value record = Value::object();
    record.set("action_type", "DIRECT_BUY");
    record.set("swf_url", "art/sales/sale_direct_buy.json");
    record.set("desc_small", "Today only");
    record.set("desc_full", "Chips, coins and boosters in one big bundle");
    Value packs = Value::array();
    packs.push(pack);
    record.set("pack_info", packs);
    return record;
}

// Runs the offer with a full row and with a half-empty one; the second also carries a title, so
// both title cases are covered.
TEST_F(PopupStoreTest, DirectBuyOfferCentresItsRowAndBuysOnItsButton) {
    for (int rewards : {4, 2}) {
        Value record = directBuyRecord(rewards);
        if (rewards == 2) record.set("title", "WEEKEND BONANZA");
        dispatch(
            std::make_shared<SalesEvent>(SalesEvent::OPEN_SALES_POPUP, std::make_shared<core::EventDataVO>(record)));
        host.advance(600);
        auto offer = shown<PopupSalesDirectBuy>();
        ASSERT_TRUE(offer);
        auto art =
            std::dynamic_pointer_cast<DisplayObjectContainer>(find(offer, "pack0")->parent()->shared_from_this());
        const double pitch = 320;
        // The first slot of a full row is at 414. With two rewards the row moves right by (4 - 2)
        // * 320 / 2 = 320, which puts the slots at 734 and 1054.
        const double first = 274 + 140;
        for (int i = 0; i < 4; ++i) {
            auto slot = art->getChildByName("pack" + std::to_string(i));
            EXPECT_EQ(slot->visible(), i < rewards) << i;
            if (i < rewards) {
                EXPECT_DOUBLE_EQ(slot->x(), first + i * pitch + (4 - rewards) * pitch / 2) << i;
            }
        }
        EXPECT_EQ(textOf(offer, "txt1"), rewards == 2 ? "WEEKEND BONANZA" : "")
            << "a record without a title shows no key name";
        EXPECT_EQ(textOf(offer, "txt4"), "WAS $9.99");
        EXPECT_EQ(textOf(offer, "txt5"), "ONLY $4.99");
        if (rewards == 2) screen("sale_direct_buy");
        click(find(offer, "buyBtn"));
        host.advance(400);
        // Buying also closes the offer, so the next round finds its own popup.
        EXPECT_FALSE(shown<PopupSalesDirectBuy>());
    }
    const auto purchases = heardOf(PurchaseEvent::PURCHASE);
    // One purchase for each round of the loop, counted together at the end.
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(*purchases.back()->eventDataAs<PurchaseEventVO>()->pack()->id, "25");
}

TEST_F(PopupStoreTest, LaunchStoreOfferOpensTheChipsTab) {
    Value record = Value::object();
    record.set("action_type", "LAUNCH_STORE");
    record.set("swf_url", "art/sales/sale_launch_store.json");
    record.set("title", "CHIPS SALE");
    record.set("desc_small", "More chips for your money");
    record.set("desc_full", "Every chips pack is bigger today.");
    dispatch(std::make_shared<SalesEvent>(SalesEvent::OPEN_SALES_POPUP, std::make_shared<core::EventDataVO>(record)));
    host.advance(600);
    auto offer = shown<PopupSalesLaunchStore>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(textOf(offer, "txt1"), "CHIPS SALE");
    screen("sale_launch_store");
    // This button has two effects, both checked below: the offer goes away and the store appears.
    click(find(offer, "openStoreBtn"));
    host.advance(600);
    EXPECT_FALSE(shown<PopupSalesLaunchStore>());
    auto store = shown<PopupStore>();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->selectedTab(), 0);

    // Neither an unknown action type nor an event without any data may open a popup, so the number
    // of active ones has to stay the same after both.
    record.set("action_type", "SOMETHING_ELSE");
    const auto before = controller->activePopups().size();
    dispatch(std::make_shared<SalesEvent>(SalesEvent::OPEN_SALES_POPUP, std::make_shared<core::EventDataVO>(record)));
    dispatch(std::make_shared<SalesEvent>(SalesEvent::OPEN_SALES_POPUP));
    host.advance(600);
    EXPECT_EQ(controller->activePopups().size(), before);
}

}  // namespace
}  // namespace bingo
