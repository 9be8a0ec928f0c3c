// Launch-link and push-notification claims: sent once start-up has completed, each once, checked
// for form before they go; the answer's popup grants the reward when dismissed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceServicesFixture.h"
#include "bingo/device/services/BingoAirService.h"
#include "bingo/device/services/ane/PushNotificationService.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/device/PushExtension.h"

namespace bingo {
namespace {

using platform::Value;
using platform::device::PushExtension;

// Follows reward claims from their trigger to the player's chips. A launch link or a pushed hash
// becomes a remote call, which the base fixture records; the test plays the server by passing JSON
// to the call's callback, and then presses the button of the popup that results. Chips are
// compared before and after, because the reward is granted on dismissal and not on the answer. The
// push tests extend the same fixture with an extension that delivers notifications.
class RewardClaimsTest : public testing::DeviceServicesFixture {
protected:
    void SetUp() override {
        DeviceServicesFixture::SetUp();
        signIn("77", 5);
        context->eventDispatcher()->addEventListener(core::PopupCreateEvent::CREATE,
                                                     [this](platform::events::Event& e) {
                                                         if (auto* create = dynamic_cast<core::PopupCreateEvent*>(&e))
                                                             popups.push_back(create->vo());
                                                     });
    }
    // Clears the shared push extension for the derived fixture too, which installs one in its
    // SetUp and has no TearDown of its own.
    void TearDown() override {
        PushExtension::shared().reset();
        DeviceServicesFixture::TearDown();
    }
    void complete() { dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE)); }
    // Can be used more than once on the same call, which lets a test try several replies without a
    // new claim. A wrong index throws, through at().
    void answer(std::size_t call, const std::string& json) {
        calls.at(call)->meta()->successCallback().call({parse(json)});
    }
    // Dismisses the last popup the way its buttons do.
    void dismiss() {
        auto vo = std::dynamic_pointer_cast<PopupVOGeneric>(popups.back()->vo);
        // Ends this helper alone if the popup is of another type; the calling test goes on, with
        // the failure recorded.
        ASSERT_TRUE(vo);
        vo->callback.call();
    }
    std::vector<std::shared_ptr<core::PopupCreateEventVO>> popups;
};

TEST_F(RewardClaimsTest, LaunchLinksAreCheckedForFormBeforeTheyAreSent) {
    struct Case {
        std::string link;
        bool sent;
    };
    // A link needs a scheme, "://" and something after it. Refused are an empty scheme, an empty
    // rest, a space in the scheme, a line break, and a text of over 3000 characters.
    for (const Case& c : {Case{"bingoparty://collect?feed=abc", true}, Case{"https://apps.example/bingo/?a=1", true},
                          Case{"null", false}, Case{"no link at all", false}, Case{"://nothing", false},
                          Case{"bingo party://x", false}, Case{"bingoparty://", false},
                          Case{"bingoparty://a\nb", false}, Case{"bingoparty://" + std::string(3000, 'a'), false}}) {
        // The message is cut to 40 characters, so that a failure on the very long link stays
        // readable.
        EXPECT_EQ(BingoAirService::isLaunchLink(c.link), c.sent) << c.link.substr(0, 40);
    }
}

TEST_F(RewardClaimsTest, ALaunchLinkIsClaimedOnceWhenStartUpCompletesAndItsPopupGrantsTheReward) {
    injector().mapSingleton<BingoAirService>();
    auto service = injector().getInstance<BingoAirService>();
    service->initService();
    // Set after the service has started, so the link must be read when start-up completes and not
    // during initService().
    AppMemory::of(context->injector())->launchLink = "bingoparty://collect?feed=abc";
    EXPECT_TRUE(calls.empty()) << "nothing goes before start-up completes";
    complete();
    // The second completion finds the link already used, hence the single call below.
    complete();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->meta()->api(), "Feeds.collect");
    EXPECT_EQ(calls[0]->param().get("url").toString(), "bingoparty://collect?feed=abc");
    EXPECT_FALSE(AppMemory::of(context->injector())->launchLink) << "the link is spent";

    const int chips = player->chips();
    // The feed_rwd value is JSON text inside the JSON answer, hence the escaped quotes, and it
    // needs a second parse. The reward list maps "1" to 500, which arrives as 500 chips.
    answer(0,
           R"({"feed_rwd": "{\"show_popup\": 1, \"title\": \"Gift\", \"message\": \"Hi\", \"rwds\": {\"1\": 500}}"})");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->showImmediate);
    auto vo = std::dynamic_pointer_cast<PopupVOGeneric>(popups[0]->vo);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->title, "Gift");
    EXPECT_EQ(vo->buttonTexts.at(0), "OKAY");
    EXPECT_DOUBLE_EQ(vo->bgScale, 0.7);
    EXPECT_DOUBLE_EQ(vo->textShiftPercent, 0.47);
    dismiss();
    EXPECT_EQ(player->chips(), chips + 500);

    // Three answers that must do nothing: a reward whose popup is switched off, text that is not
    // JSON, and an answer without the key.
    for (const char* reply :
         {R"({"feed_rwd": "{\"show_popup\": 0, \"rwds\": {\"1\": 500}}"})", R"({"feed_rwd": "not json"})", R"({})"}) {
        answer(0, reply);
    }
    EXPECT_EQ(popups.size(), 1u) << "no popup, no reward";
    // Here the list is an empty array and not an object. The popup still opens, and dismissing it
    // leaves the chips as they were.
    answer(0, R"({"feed_rwd": "{\"show_popup\": 1, \"title\": \"Empty\", \"rwds\": []}"})");
    ASSERT_EQ(popups.size(), 2u);
    dismiss();
    EXPECT_EQ(player->chips(), chips + 500) << "an empty list grants nothing";
}

// Adds push delivery to the claim fixture. The base SetUp has signed the player in, but start-up
// has not completed yet, so a test chooses when claims may go by calling complete().
class PushClaimsTest : public RewardClaimsTest {
protected:
    void SetUp() override {
        RewardClaimsTest::SetUp();
        // Installed before the service starts, because the service initialises this shared
        // extension; the first test checks that it did.
        PushExtension::shared() = std::make_shared<PushExtension>();
        injector().mapSingleton<PushNotificationService>();
        service = injector().getInstance<PushNotificationService>();
        service->initService();
    }
    // An empty hash leaves the rwd key out altogether, which makes a plain notification without a
    // claim. A false foreground stands for a notification that opened the app.
    void push(const std::string& hash, bool foreground = true) {
        Value custom = Value::object();
        if (!hash.empty()) custom.set("rwd", hash);
        Value notification = Value::object();
        notification.set("title", "Chips");
        notification.set("custom", custom);
        PushExtension::shared()->deliver(notification, foreground);
    }
    std::vector<std::string> claimed() const {
        std::vector<std::string> out;
        for (const auto& call : calls) {
            // Also checks the form of each recorded call on the way. These are EXPECTs because
            // googletest's ASSERT macros cannot be used in a function that returns a value.
            EXPECT_EQ(call->meta()->api(), "Feeds.collDeviceNotiRwd");
            EXPECT_EQ(call->param().get("type").toString(), "notification");
            out.push_back(call->param().get("hash").toString());
        }
        return out;
    }
    std::shared_ptr<PushNotificationService> service;
};

TEST_F(PushClaimsTest, ClaimsWaitForStartUpAndDistinctHashesGoOneAtATimeEachOnce) {
    EXPECT_TRUE(PushExtension::shared()->initialised());
    push("hashA", false);
    host.advance(2000);
    EXPECT_TRUE(calls.empty()) << "a notification that opened the app waits for the start-up";
    push("hashB", false);
    // The same hash again while the first is still waiting: it must not be queued twice, so two
    // claims and not three go out in the end.
    push("hashA", false);
    complete();
    EXPECT_TRUE(calls.empty());
    // Brackets the retry to the millisecond: nothing at 499 ms after the completion, and the first
    // claim at 500 ms.
    host.advance(499);
    EXPECT_TRUE(calls.empty());
    host.advance(1);
    EXPECT_EQ(claimed(), std::vector<std::string>{"hashA"}) << "sent at the first retry after the completion";
    host.advance(2000);
    EXPECT_EQ(claimed().size(), 1u) << "one claim at a time";
    // An answer without a reward still finishes the claim, and the next hash goes out at once,
    // with no further clock time.
    answer(0, R"({"rwds": 0})");
    EXPECT_EQ(claimed(), (std::vector<std::string>{"hashA", "hashB"}));
    // A failed claim counts as made: pushing hashB again below sends nothing. It also frees the
    // queue, or hashC could not go out later.
    calls[1]->meta()->failureCallback().call();
    push("hashA");
    push("hashB");
    push("bad hash!");
    push("");
    host.advance(2000);
    EXPECT_EQ(claimed().size(), 2u) << "claimed hashes, bad hashes and plain notifications send nothing";
    push("hashC");
    EXPECT_EQ(claimed().back(), "hashC") << "while playing the claim goes at once";
}

TEST_F(PushClaimsTest, TheAnswerShowsAPopupWhoseButtonsGrantTheReward) {
    // Completed first, so each push below is sent within the call and can be answered straight
    // away.
    complete();
    const int chips = player->chips();
    struct Case {
        const char* answer;
        bool popup;
        int granted;
    };
    // Gives each case a hash of its own, since one that was claimed before would not be sent
    // again.
    int hash = 0;
    // The switch works as the number 1 or the text "1". An empty array still opens a popup that
    // grants nothing, while an empty text or a missing list opens none.
    for (const Case& c :
         {Case{R"({"rwds": {"1": 300}, "show_popup": 1, "title": "T", "message": "M"})", true, 300},
          Case{R"({"rwds": {"1": 300}, "show_popup": "1"})", true, 300},
          Case{R"({"rwds": [], "show_popup": 1})", true, 0}, Case{R"({"rwds": {"1": 300}, "show_popup": 0})", false, 0},
          Case{R"({"rwds": "", "show_popup": 1})", false, 0}, Case{R"({"show_popup": 1})", false, 0}}) {
        const std::size_t before = popups.size();
        const int had = player->chips();
        push("hash" + std::to_string(++hash));
        answer(calls.size() - 1, c.answer);
        // Stops before popups.back() could pick up a popup left from an earlier case.
        ASSERT_EQ(popups.size(), before + (c.popup ? 1 : 0)) << c.answer;
        if (c.popup) {
            auto vo = std::dynamic_pointer_cast<PopupVOGeneric>(popups.back()->vo);
            EXPECT_FALSE(vo->hideClose);
            dismiss();
        }
        // Holds for the cases without a popup too: with nothing to dismiss, the 300 on offer must
        // not be granted.
        EXPECT_EQ(player->chips(), had + c.granted) << c.answer;
    }
    // Two of the six cases grant 300 each, and the total rules out a reward that was paid late or
    // twice.
    EXPECT_EQ(player->chips(), chips + 600);
}

}  // namespace
}  // namespace bingo
