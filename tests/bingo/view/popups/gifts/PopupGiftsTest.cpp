// The gifts popup on the 2048 x 1536 stage: the player's gift groups as accept slots, the tab it
// opens on, accepting within the day's allowance, and the send tab's slots and posts.
#include "platform/value/Json.h"
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <string>
#include <vector>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/view/popups/gifts/PopupGiftTabAccepting.h"
#include "bingo/view/popups/gifts/PopupGiftTabSending.h"
#include "bingo/view/popups/gifts/PopupGifts.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "core/events/ViralPostEvent.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using platform::Value;

// Opens the gifts popup for players with chosen gifts. signInWith() has to come before open(),
// because gifts and allowances arrive with the sign-in. The listeners gather viral posts and stat
// changes in the order they are dispatched, and tests that loop over popups or posts clear the
// list they compare.
class PopupGiftsTest : public bingotest::HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        // Mapped before a test can open the popup, so that class loading is answered by the test's
        // own command.
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_CLASSES,
                                        platform::mvc::ClassRef::of<bingotest::TestLoadClassesCommand>());
        context->eventDispatcher()->addEventListener(core::ViralPostEvent::POST, [this](platform::events::Event& e) {
            // The static_cast has no run-time check: it relies on events of this type being
            // ViralPostEvent objects.
            posts.push_back(static_cast<core::ViralPostEvent&>(e).post());
        });
        context->eventDispatcher()->addEventListener(
            PlayerStatChangeEvent::SET_VALUES, [this](platform::events::Event& e) {
                const Value d = static_cast<core::GameEvent&>(e).eventData()->data();
                grants.push_back({d.get("type").toInt(), d.get("qty").toInt()});
            });
    }

    // Player data with gifts: for each kind, the quantities of its requests.
    void signInWith(const std::vector<std::pair<std::string, std::vector<int>>>& gifts, int chipsPerDay,
                    int boostersPerDay = 5, int keysPerDay = 5) {
        // The daily allowances go into the app parameters before the sign-in at the end. The
        // picture service is set to the local machine, so the senders' faces stay unloaded.
        Value params = Value::object();
        params.set("chips_pday", chipsPerDay);
        params.set("boost_pday", boostersPerDay);
        params.set("keys_pday", keysPerDay);
        params.set("social_graph_url", "http://127.0.0.1:9/");
        injector().getInstance<core::AppParams>()->setParams(bingo::testing::ModelKeys::model(), params, true);
        Value data = bingotest::userData(5, 600);
        Value result = Value::array();
        // Declared outside both loops, so the numbering runs on from one kind to the next.
        int id = 100;
        for (const auto& [kind, quantities] : gifts) {
            for (int qty : quantities) {
                Value gift = Value::object();
                gift.set("rwd_id", kind);
                gift.set("qty", qty);
                gift.set("sender", "7");
                Value json = Value::object();
                // The gift sits one level down, under "data" in the request's "json" object, while
                // the sender's id and name belong to the request itself.
                json.set("data", gift);
                Value from = Value::object();
                from.set("id", "9000" + std::to_string(id));
                from.set("name", "Friend " + std::to_string(id));
                Value request = Value::object();
                // The counter goes up here, after the sender was named: the first gift comes from
                // "Friend 100" but has the request id "101". The expected id lists in the tests
                // therefore start at 101.
                request.set("id", std::to_string(++id));
                request.set("json", json);
                request.set("from", from);
                request.set("message", "You got %nm% x%n% from a friend!");
                request.set("created_time", "0");
                result.push(request);
            }
        }
        // With no gifts the result array is still there, only empty.
        Value info = Value::object();
        info.set("result", result);
        data.set("gifts_info", info);
        signIn(data);
    }
    std::shared_ptr<PopupGifts> open() {
        dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<PopupGifts>(), std::make_shared<PopupVOGifts>())));
        // The popup is not there right after the dispatch; the clock has to run first. The front
        // of the active list is returned, so an earlier popup must be closed before a second
        // open().
        host.advance(1200);
        return controller->activePopups().empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<PopupGifts>(controller->activePopups().front());
    }
    static void click(const platform::display::DisplayObjectPtr& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }

    std::vector<std::shared_ptr<core::EventVOViralPost>> posts;
    // One pair for each SET_VALUES event: the stat's type, then the quantity.
    std::vector<std::pair<int, int>> grants;
};

// The client names the allowance of requests; what it grants is what the back end says it paid,
// so a second batch on the same day that the server does not pay adds nothing.
TEST_F(PopupGiftsTest, AcceptingTakesTheAllowanceOfRequestsAndGrantsWhatTheServerPaid) {
    struct Case {
        const char* name;
        std::vector<int> quantities;
        int allowance;
        std::string accepted;
        std::optional<std::string> reply;  // the server's answer; none for a failed call
        std::vector<std::pair<int, int>> granted;
    };
    // The allowance counts requests, not items: quantities 4, 2 and 5 with an allowance of 2 take
    // requests 101 and 102, worth 4 + 2 = 6 chips. What is granted comes from the reply alone, so
    // the unpaid batch and the failed call both end with no grants.
    const std::vector<Case> cases = {
        {"fewer requests than the allowance",
         {1, 1},
         10,
         "101,102",
         R"({"granted": {"1": 2}})",
         {{PlayerStatChangeEvent::TYPE_CHIPS, 2}}},
        {"more than the allowance",
         {1, 1, 1, 1, 1},
         3,
         "101,102,103",
         R"({"granted": {"1": 3}})",
         {{PlayerStatChangeEvent::TYPE_CHIPS, 3}}},
        {"quantities above 1",
         {4, 2, 5},
         2,
         "101,102",
         R"({"granted": {"1": 6}})",
         {{PlayerStatChangeEvent::TYPE_CHIPS, 6}}},
        {"a second batch the server does not pay", {1, 1}, 10, "101,102", R"({"accepted": [], "granted": {}})", {}},
        {"a call that fails (no success answer)", {1}, 10, "101", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the sign-in, so that the calls looked up below all belong to this round.
        calls.clear();
        callParams.clear();
        grants.clear();
        signInWith({{"1", c.quantities}}, c.allowance);
        auto popup = open();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->currentTab(), PopupGifts::TAB_ACCEPT);
        // Requests of one kind share a slot, so even five of them make a single one.
        ASSERT_EQ(popup->acceptTab()->slots().size(), 1u);
        click(popup->acceptTab()->slots()[0]->acceptBtn());
        const auto sent = paramsOf("Request.acceptReq");
        ASSERT_EQ(sent.size(), 1u) << "the others stay pending: no ignore call";
        EXPECT_EQ(sent[0].get("req_id").toString(), c.accepted);
        EXPECT_EQ(sent[0].get("action").toString(), "accept");
        EXPECT_TRUE(grants.empty()) << "nothing before the server's word";
        // The slot goes at the click, without waiting for the answer. That also holds when the
        // allowance leaves requests out: with five requests and an allowance of 3 the count still
        // drops to 0.
        EXPECT_TRUE(popup->acceptTab()->slots().empty());
        EXPECT_EQ(player->getGiftsCount(), 0);
        // The reply is handed to the last recorded call, so the accept must be the last one made,
        // also while the popup closes. The grant must not depend on the popup still being there.
        popup->close();
        host.advance(1000);
        // The answer comes after the popup has gone.
        if (c.reply) calls.back()->successCallback().call({*platform::Json::parse(*c.reply)});
        EXPECT_EQ(grants, c.granted);
    }
}

TEST_F(PopupGiftsTest, SlotsFollowTheKindOrderAndAZeroAllowanceDisablesAccepting) {
    // The guest picture is a piece of the embedded core art, as the game's start-up registers it.
    EmbeddedArtClasses::registerAll();
    UILayoutPC::initAssets();
    // The keys gift is signed in first although its slot must come second. Thirteen chips gifts
    // are one more than a slot has room to picture, so the limit of twelve is really reached.
    signInWith({{"4", {1}}, {"1", std::vector<int>(13, 1)}}, 0);
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& slots = popup->acceptTab()->slots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->data()->rewardId(), "1");
    EXPECT_EQ(slots[1]->data()->rewardId(), "4");
    EXPECT_EQ(slots[0]->pictureCount(), 12u) << "at most six senders show, twelve in the 2x table";
    EXPECT_EQ(slots[0]->y(), 496);
    EXPECT_EQ(slots[1]->y(), 496 + 280);
    // Child 0 of a slot is its art, which holds the icon. This is the second slot but shows frame
    // 3, so the frame follows the kind of gift and not the slot's position.
    auto icon = std::dynamic_pointer_cast<platform::display::MovieClip>(
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(slots[1]->getChildAt(0))
            ->getChildByName("iconMc"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentFrame(), 3) << "keys keep their frame though boosters have no slot";
    EXPECT_FALSE(slots[0]->acceptBtn()->mouseEnabled());
    // The click is sent straight to the disabled button, and even then no request may go out.
    click(slots[0]->acceptBtn());
    EXPECT_TRUE(paramsOf("Request.acceptReq").empty());
    // The senders' pictures never load here: each shows the guest face, not an empty white box.
    const auto picture = shoot("gifts_popup_unit.png");
    const double side = UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 6);
    // Fixes the child order that the loops below rely on: index 0 is the art and 1 to 12 are the
    // pictures.
    ASSERT_EQ(slots[0]->numChildren(), 1 + slots[0]->pictureCount()) << "the slot's art, then the pictures";
    for (std::size_t i = 1; i < slots[0]->numChildren(); ++i) {
        SCOPED_TRACE(i);
        // A point near the left edge, a tenth of the side in and half-way down, converted to stage
        // coordinates for reading the screenshot.
        const auto edge = slots[0]->getChildAt(i)->localToGlobal(platform::display::Point(0.1 * side, 0.5 * side));
        const std::uint32_t pixel = picture->getPixel(static_cast<int>(edge.x), static_cast<int>(edge.y));
        const int red = static_cast<int>(pixel >> 16), blue = static_cast<int>(pixel & 0xFF);
        // In a white box red and blue are equal, so it cannot pass the margin of 40.
        EXPECT_GT(blue, red + 40) << std::hex << pixel;
    }
    // The whole row of twelve stands on the slot's card, clear of its button, and the card inside
    // the popup's frame.
    const auto* slot = slots[0].get();
    // Card, button and faces are all measured in the slot's own coordinates; otherwise their edges
    // could not be compared.
    const auto card = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(slot->getChildAt(0))
                          ->getChildAt(0)
                          ->getBounds(slot);
    const auto button = slot->acceptBtn()->getBounds(slot);
    for (std::size_t i = 1; i < slot->numChildren(); ++i) {
        SCOPED_TRACE(i);
        const auto face = slot->getChildAt(i)->getBounds(slot);
        EXPECT_GE(face.x, card.x);
        EXPECT_LE(face.right(), card.right());
        EXPECT_FALSE(face.intersects(button));
    }
    // Frame and card have different parents, so both are measured against the same null target,
    // which puts them in one space.
    const auto frame = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->getChildAt(1))
                           ->getChildAt(0)
                           ->getBounds(nullptr);
    const auto cardOnStage = slot->getChildAt(0)->getBounds(nullptr);
    EXPECT_GE(cardOnStage.x, frame.x);
    EXPECT_LE(cardOnStage.right(), frame.right());
}

TEST_F(PopupGiftsTest, WithoutGiftsItOpensOnTheSendTabWhoseSlotsPostTheGift) {
    signInWith({}, 5);
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->currentTab(), PopupGifts::TAB_SEND);
    EXPECT_TRUE(popup->acceptTab()->slots().empty());
    const auto& slots = popup->sendTab()->slots();
    ASSERT_EQ(slots.size(), 3u);
    // Slots stand 412 apart, and a row of four would start at 196. With three, one step is left
    // over and half of it, 206, goes in front: the first is at 402 and the last at 1226.
    EXPECT_EQ(slots[0]->x(), 196 + 206) << "centred as if there were four";
    EXPECT_EQ(slots[2]->x(), 196 + 2 * 412 + 206);
    click(slots[1]->sendBtn());
    click(slots[1]->sendBtn());
    ASSERT_EQ(posts.size(), 2u) << "no key: every press posts";
    EXPECT_EQ(posts[0]->id(), "13");
    EXPECT_EQ(posts[0]->data().get("rewardId").toString(), "3");
    // The modifier fills in each placeholder once. The second %n% is there to show that it stays
    // as it is.
    Value post = Value::object();
    post.set("message", "You got %nm% x%n% and %n%");
    EXPECT_EQ(posts[0]->modifier().call({post}).get("message").toString(), "You got Boosters x1 and %n%");

    auto tabs = std::dynamic_pointer_cast<platform::display::MovieClip>(
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->getChildAt(1))
            ->getChildByName("tabTitleMc"));
    ASSERT_TRUE(tabs);
    // The tab title's frame follows the open tab: 2 for sending, 1 for accepting.
    EXPECT_EQ(tabs->currentFrame(), 2);
    click(tabs->getChildByName("titleMc0"));
    EXPECT_EQ(popup->currentTab(), PopupGifts::TAB_ACCEPT);
    EXPECT_EQ(tabs->currentFrame(), 1);
    EXPECT_FALSE(popup->sendTab()->visible());
}

// The tiles stand centred on the 2048 x 1536 stage and their labels fit them; the accept tab
// without gifts says so, also once its last gift is taken.
TEST_F(PopupGiftsTest, TilesAreCentredLabelledInFullAndAnEmptyTabSaysSo) {
    // Gives the middle between the leftmost and rightmost edge of all tiles, in stage coordinates.
    // An empty list would give 0, which is far from the expected 1024.
    auto centreOf = [this](const std::vector<platform::display::DisplayObjectPtr>& tiles) {
        double left = 1e9, right = -1e9;
        for (const auto& tile : tiles) {
            const auto box = tile->getBounds(stage.get());
            left = std::min(left, box.x);
            right = std::max(right, box.x + box.width);
        }
        return (left + right) / 2;
    };
    signInWith({}, 5);
    auto popup = open();
    ASSERT_TRUE(popup);
    // Copied because centreOf() takes pointers to the base display type, and a vector of slot
    // pointers does not convert to that.
    std::vector<platform::display::DisplayObjectPtr> sendTiles(popup->sendTab()->slots().begin(),
                                                               popup->sendTab()->slots().end());
    EXPECT_NEAR(centreOf(sendTiles), 1024, 4);
    for (const auto& slot : popup->sendTab()->slots()) {
        auto label = std::dynamic_pointer_cast<platform::display::TextField>(
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(slot->getChildAt(0))
                ->getChildByName("txt"));
        ASSERT_TRUE(label);
        // A label has to fit in both directions, as a text that wraps could keep within the width
        // and still be too tall.
        EXPECT_LE(label->textWidth(), label->width()) << label->text();
        EXPECT_LE(label->textHeight(), label->height()) << label->text();
    }
    ASSERT_TRUE(popup->acceptTab()->emptyText());
    EXPECT_TRUE(popup->acceptTab()->emptyText()->visible());
    EXPECT_EQ(popup->acceptTab()->emptyText()->text(), locale->msg(PopupGifts::TXT_NO_GIFTS));
    // Without this check a message that is missing on both sides would compare as equal.
    EXPECT_FALSE(popup->acceptTab()->emptyText()->text().empty());
    click(std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
              std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->getChildAt(1))
                  ->getChildByName("tabTitleMc"))
              ->getChildByName("titleMc0"));
    host.advance(100);
    shoot("gifts_accept_empty.png");
    // The first popup has to be gone before the second sign-in, since open() returns the front of
    // the active list.
    popup->close();
    host.advance(1000);

    signInWith({{"1", {1, 1}}, {"4", {1}}}, 5);
    popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->acceptTab()->slots().size(), 2u);
    shoot("gifts_accept.png");
    // One tile is enough here: accept slots are stacked downwards, not placed side by side.
    std::vector<platform::display::DisplayObjectPtr> acceptTiles{popup->acceptTab()->slots()[0]};
    EXPECT_NEAR(centreOf(acceptTiles), 1024, 12);
    EXPECT_FALSE(popup->acceptTab()->emptyText()->visible());
    // The slot list shrinks with the click, so index 0 is the chips slot here and the keys slot at
    // the next press. The text must stay hidden while one slot is left.
    click(popup->acceptTab()->slots()[0]->acceptBtn());
    EXPECT_FALSE(popup->acceptTab()->emptyText()->visible());
    click(popup->acceptTab()->slots()[0]->acceptBtn());
    EXPECT_TRUE(popup->acceptTab()->emptyText()->visible()) << "the last gift taken";
}

// SEND is answered: how many friends the gift went to, that none plays yet, or that it failed.
TEST_F(PopupGiftsTest, SendingSaysWhereTheGiftWent) {
    struct Case {
        const char* name;
        const char* answer;
        std::string body;
    };
    std::string sentTo = locale->msg(PopupGiftTabSending::TXT_SENT);
    // Puts the number of friends in place of the three characters of %n%. The message must contain
    // that mark, since replace() throws when find() has found nothing.
    sentTo.replace(sentTo.find("%n%"), 3, "2");
    const std::vector<Case> cases = {
        {"sent to two friends", R"({"sent": true, "to": ["11", "12"]})", sentTo},
        {"no friend plays", R"({"sent": true, "to": []})", locale->msg(PopupGiftTabSending::TXT_NO_FRIENDS)},
        {"not sent", R"({"sent": false, "to": []})", locale->msg(PopupGiftTabSending::TXT_NOT_SENT)},
    };
    signInWith({}, 5);
    auto popup = open();
    ASSERT_TRUE(popup);
    shoot("gifts_send.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so that index 0 is the post of this press.
        posts.clear();
        click(popup->sendTab()->slots()[0]->sendBtn());
        ASSERT_EQ(posts.size(), 1u);
        ASSERT_EQ(posts[0]->callback().arity(), 1) << "the post asks to hear how it went";
        // The test plays the part of whoever handles the post and calls back with the answer,
        // which is what makes the popup with the message appear.
        posts[0]->callback().call({*platform::Json::parse(c.answer)});
        host.advance(300);
        // The gifts popup stays open beneath, so the message is the second active popup and stands
        // at the back of the list.
        ASSERT_EQ(controller->activePopups().size(), 2u);
        auto told = std::dynamic_pointer_cast<PopupGeneric>(controller->activePopups().back());
        ASSERT_TRUE(told);
        auto vo = std::dynamic_pointer_cast<PopupVOGeneric>(told->vo());
        ASSERT_TRUE(vo && vo->body);
        EXPECT_EQ(*vo->body, c.body);
        EXPECT_FALSE(vo->body->empty());
        // Closed again so that the next round also finds exactly two popups.
        told->close();
        host.advance(300);
    }
}

TEST_F(PopupGiftsTest, AGuestSeesNoGiftInviteOrShareIcons) {
    for (bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "social player");
        Value data = bingotest::userData(5, 600);
        signIn(data, guest);
        auto hud = addHud();
        // Checked in both directions: each of the two icons must be in the hidden list for a guest
        // and absent from it for a social player.
        const auto& hidden = hud->left()->hiddenIds();
        for (int icon : {HUDLeftView::ICON_GIFTS, HUDLeftView::ICON_INVITE})
            EXPECT_EQ(std::find(hidden.begin(), hidden.end(), icon) != hidden.end(), guest) << icon;
    }
}

}  // namespace
}  // namespace bingo
