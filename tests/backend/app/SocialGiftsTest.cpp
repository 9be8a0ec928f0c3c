// Two players of the loopback back end's social network, each in a headless run of the whole
// app on the virtual clock: one sends the other a gift through the gifts popup, the other sees it,
// accepts it, and the server's balance grows by exactly the gift. A sign-in that fails ends in a
// guest session.
#include <gtest/gtest.h>

#include <string>

#include "StartupRig.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/BingoScrollbar.h"
#include "bingo/view/popups/PopupByName.h"
#include "bingo/view/popups/gifts/PopupGiftTabAccepting.h"
#include "bingo/view/popups/gifts/PopupGiftTabSending.h"
#include "bingo/view/popups/gifts/PopupGifts.h"
#include "bingo/view/popups/gifts/friendsselector/PopupGiftInviteFriendsSelector.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/render/PngEncoder.h"
#include "support/TempFolder.h"

namespace {

using platform::display::MouseEvent;

// Runs whole app sessions one after another against a single loopback stack, so what one player
// does is still on the server when the next signs in. signIn picks the account through static
// options and hands back a started run, open and click drive that run by events, and the tests
// wait with runUntil before they compare the client's figures with the server's. The data folder
// carries a player's stored login from one run to the next, so the same folder must go with the
// same player within a test.
class SocialGiftsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }
    // The options are static: without this reset the account of the last signIn would reach the
    // next test in the same process.
    void TearDown() override { bingo::FacebookService::networkOptions = {}; }

    // A run signed in through the network as that account, at its first screen.
    std::unique_ptr<testsupport::AppRun> signIn(const std::string& account, const testsupport::TempFolder& data,
                                                bool firstStart) {
        // Set before the run is built and started, since the sign-in reads it from there. It stays
        // in force for later runs, so each signIn names its account anew.
        bingo::FacebookService::networkOptions.account = account;
        auto run = std::make_unique<testsupport::AppRun>(stack.bootupUrl(), data.path());
        run->start();
        // True only for a folder no run has used yet. With a stored login type the question does
        // not come, and waiting for its button would fail.
        if (firstStart) {
            // The condition does the click itself: it is false while there is no button to click,
            // and the click that succeeds ends the wait.
            EXPECT_TRUE(run->runUntil([&] { return run->click("fbBtn"); })) << "the first start asks how to log in";
        }
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and this
        // method must hand back the run.
        EXPECT_TRUE(run->runUntil([&] { return run->shell.firstScreenShown(); }));
        run->run(1500);
        return run;
    }
    // The injector is used unchecked, so call this only on a run that signIn has returned.
    static std::shared_ptr<bingo::BingoPlayer> player(testsupport::AppRun& run) {
        return run.injector()->getInstance<bingo::BingoPlayer>();
    }
    // A failed ASSERT here leaves only this helper. The test goes on and stops at its own wait for
    // the popup.
    static void open(testsupport::AppRun& run, const std::string& popup, std::shared_ptr<core::PopupDataVO> vo) {
        auto request = bingo::PopupByName::request(popup, std::move(vo), true);
        ASSERT_TRUE(request);
        run.shell.root()->context()->eventDispatcher()->dispatchEvent(request);
    }
    // Sends the event straight to the target, so it does not show whether something on the stage
    // covers the button.
    static void click(const platform::display::DisplayObjectPtr& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
    }
    static void shoot(testsupport::AppRun& run, const std::string& file) {
        // The lobby's loading screen stays up while its package is not in the build: take it
        // down for the picture.
        for (int i = 0; i < 8; ++i)
            run.shell.root()->context()->eventDispatcher()->dispatchEvent(
                std::make_shared<bingo::BingoEvent>(bingo::BingoEvent::LOADING_ANIMATION_REMOVE));
        // Gives the app time to act on the removals before the stage is drawn.
        run.run(500);
        auto picture = std::make_shared<platform::display::BitmapData>(1024, 768, false, 0xFF000000);
        picture->draw(*run.shell.stage());
        platform::render::PngEncoder::save(*picture, std::string(BINGO_BINARY_DIR) + "/" + file);
    }
    // Reads the server's own record, not the client's copy. The id must be numeric and belong to a
    // player the server already knows, as the result of find is used unchecked.
    std::int64_t serverChips(const std::string& userId) {
        return stack.http->players().find(std::stoll(userId))->chips;
    }

    // The runs are locals of the test bodies, so they end before this server and the folders do.
    testsupport::LoopbackStack stack;
    testsupport::TempFolder aliceData, bobData;
};

TEST_F(SocialGiftsTest, AGiftSentByOnePlayerIsAcceptedOnceByTheOther) {
    std::string bobId;
    {
        // Bob signs in before Alice so that the server has an account to send to. His run ends
        // with this block, and the gift waits on the server until he returns.
        auto bob = signIn("Bob", bobData, true);
        ASSERT_FALSE(player(*bob)->isGuest());
        bobId = player(*bob)->id();
    }
    {
        auto alice = signIn("Alice", aliceData, true);
        ASSERT_FALSE(player(*alice)->isGuest());
        open(*alice, "com.torvik.bingo.view.popups.gifts::PopupGifts", std::make_shared<bingo::PopupVOGifts>());
        std::shared_ptr<bingo::PopupGifts> popup;
        // The popup is looked up anew on each pass. Its tab must exist and its status must have
        // reached the stage before the slots are read.
        ASSERT_TRUE(alice->runUntil([&] {
            popup = testsupport::AppRun::findOf<bingo::PopupGifts>(alice->shell.stage());
            return popup && popup->sendTab() && popup->status() >= core::Popup::STATUS_ON_STAGE;
        }));
        EXPECT_EQ(popup->currentTab(), bingo::PopupGifts::TAB_SEND) << "nothing to accept yet";
        ASSERT_EQ(popup->sendTab()->slots().size(), 3u);
        click(popup->sendTab()->slots()[0]->sendBtn());  // chips
        // Asks the server for Bob's pending gifts, so the wait ends when the request has been
        // stored and not merely sent.
        ASSERT_TRUE(alice->runUntil([&] {
            return stack.http->gifts()
                       .giftsInfo(*stack.http->players().find(std::stoll(bobId)))
                       .get("result")
                       .length() == 1;
        }));
        // The press is answered with where the gift went.
        std::shared_ptr<bingo::PopupVOGeneric> told;
        // A generic popup holding another kind of data leaves told null, and the wait goes on.
        ASSERT_TRUE(alice->runUntil([&] {
            auto answer = testsupport::AppRun::findOf<bingo::PopupGeneric>(alice->shell.stage());
            told = answer ? std::dynamic_pointer_cast<bingo::PopupVOGeneric>(answer->vo()) : nullptr;
            return told != nullptr;
        }));
        ASSERT_TRUE(told->body);
        EXPECT_NE(told->body->find("1 of your friends"), std::string::npos) << *told->body;
    }
    // Alice's sign-in replaced the account, so it is set to Bob again. The folder is the one from
    // his first visit, hence no login question.
    auto bob = signIn("Bob", bobData, false);
    ASSERT_EQ(player(*bob)->id(), bobId) << "the stored login type signs Bob in again";
    // The count is there before the popup is opened, so it came with the start-up.
    EXPECT_EQ(player(*bob)->getGiftsCount(), 1);
    open(*bob, "com.torvik.bingo.view.popups.gifts::PopupGifts", std::make_shared<bingo::PopupVOGifts>());
    std::shared_ptr<bingo::PopupGifts> popup;
    ASSERT_TRUE(bob->runUntil([&] {
        popup = testsupport::AppRun::findOf<bingo::PopupGifts>(bob->shell.stage());
        return popup && popup->acceptTab() && popup->status() >= core::Popup::STATUS_ON_STAGE;
    }));
    // With a gift waiting the popup opens on the accepting tab, where Alice's, with none, opened
    // on the sending one.
    EXPECT_EQ(popup->currentTab(), bingo::PopupGifts::TAB_ACCEPT);
    ASSERT_EQ(popup->acceptTab()->slots().size(), 1u);
    // A copy of its own, because the tab's list is empty after the accept while the request id is
    // still needed for the second try.
    const auto slot = popup->acceptTab()->slots()[0];
    EXPECT_EQ(slot->data()->rewardId(), "1");
    EXPECT_EQ(slot->data()->senderNames(), std::vector<std::string>{"Alice"});
    EXPECT_EQ(slot->pictureCount(), 1u);
    bob->run(4000);  // the sender's picture arrives
    shoot(*bob, "gifts_popup.png");

    // Client and server are each measured against their own start: a balance of 500 must become
    // 501 on both sides.
    const auto before = serverChips(bobId);
    const auto clientBefore = player(*bob)->chips();
    click(slot->acceptBtn());
    // The client grants what the server's answer says it paid.
    ASSERT_TRUE(bob->runUntil([&] { return serverChips(bobId) != before && player(*bob)->chips() != clientBefore; }));
    EXPECT_EQ(serverChips(bobId), before + 1);
    EXPECT_EQ(player(*bob)->chips(), clientBefore + 1);
    EXPECT_TRUE(popup->acceptTab()->slots().empty());
    EXPECT_EQ(player(*bob)->getGiftsCount(), 0);

    // Accepting the same request again grants nothing.
    platform::Value params = platform::Value::object();
    // The popup no longer offers the gift, so the id just accepted goes directly to the server's
    // gift service.
    params.set("req_id", slot->data()->ids().front());
    params.set("action", "accept");
    EXPECT_EQ(stack.http->gifts().accept(params, std::stoll(bobId)).get("accepted").length(), 0u);
    // Time for a late second grant to show before the balance is read once more.
    bob->run(3000);
    EXPECT_EQ(serverChips(bobId), before + 1);
}

TEST_F(SocialGiftsTest, TheFriendsSelectorListsInvitableFriendsAndLeavesOutThoseAsked) {
    auto carol = signIn("Carol", aliceData, true);
    auto me = player(*carol);
    // The list may still be empty at the first screen. Its size is taken only once it is filled,
    // as the later checks compare with it.
    ASSERT_TRUE(carol->runUntil([&] { return !me->invitableFriendsLib.empty(); }));
    const auto invitable = me->invitableFriendsLib.size();
    EXPECT_GE(invitable, 13u) << "the stand-in's friends who never play";
    open(*carol, "com.torvik.bingo.view.popups.gifts::PopupGiftInviteFriendsSelector",
         std::make_shared<core::PopupDataVO>());
    std::shared_ptr<bingo::PopupGiftInviteFriendsSelector> popup;
    ASSERT_TRUE(carol->runUntil([&] {
        popup = testsupport::AppRun::findOf<bingo::PopupGiftInviteFriendsSelector>(carol->shell.stage());
        return popup && popup->selector(bingo::PopupGiftInviteFriendsSelector::MODE_INVITE) &&
               popup->status() >= core::Popup::STATUS_ON_STAGE;
    }));
    auto selector = popup->selector(bingo::PopupGiftInviteFriendsSelector::MODE_INVITE);
    EXPECT_EQ(selector->friends().size(), invitable);
    EXPECT_TRUE(selector->scrollbar()->visible());
    carol->run(8000);  // the pictures arrive
    shoot(*carol, "friends_selector.png");

    // Nobody is picked by hand, yet all the invitable friends are expected among the excluded ones
    // afterwards: the list starts with everyone selected.
    selector->sendClick();
    ASSERT_TRUE(carol->runUntil([&] { return me->excludeIds().size() == invitable; }));
    // Sending closes the popup without a further click.
    EXPECT_TRUE(carol->runUntil([&] { return popup->status() == core::Popup::STATUS_CLOSED; }));
}

TEST_F(SocialGiftsTest, AFailedSignInFallsBackToAGuestSession) {
    // A name the network refuses: the sign-in fails.
    auto run = signIn("", aliceData, true);
    auto me = player(*run);
    EXPECT_TRUE(me->isGuest());
    EXPECT_EQ(core::GameEnvironment::current()->getString("user_type").toString(), "guest");
    auto store = run->injector()->getInstance<core::LocalSavedData>();
    // The session is a guest's, but the stored login type stays the one the player chose. The two
    // are kept apart.
    EXPECT_EQ(store->data().get(core::LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE).toString(), "fb")
        << "the next start tries the network again";
}

}  // namespace
