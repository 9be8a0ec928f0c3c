// The lobby display's advert moments and its return count, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/app/CmdUIShowLobby.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/support/PlayerFixture.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {
namespace {

// Records the trigger point of each advert request that the lobby display raises. No advert
// command is mapped by this fixture, so the order of moments is all that is observed.
class CmdUIShowLobbyTest : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        context->commandMap()->mapEvent(BingoUIEvent::SHOW_LOBBY, platform::mvc::ClassRef::of<CmdUIShowLobby>());
        context->eventDispatcher()->addEventListener(AdsEvent::TRIGGER_AD, [this](platform::events::Event& e) {
            auto vo = static_cast<core::GameEvent&>(e).eventDataAs<AdsEventVO>();
            triggers.push_back(vo ? vo->triggerPoint().toString() : "?");
        });
    }
    void TearDown() override {
        // The tween engine is shared by the whole process. Tweens still running have to go before
        // the context is torn down, or they could fire into the next test.
        platform::tween::TweenEngine::shared().killAll();
        PlayerFixture::TearDown();
    }
    // One lobby display with the login-bonus countdown at that many ms, until its entry has ended.
    void showLobby(double countdown) {
        player->setLoginBonusTimeLeft(key, countdown);
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
        // Longer than the slowest entry of 4400 ms, so one display has ended before the next
        // begins.
        host.advance(4500);
    }
    int returns() {
        auto count = injector().getInstance<int>(CmdUIShowLobby::BACK_TO_LOBBY_COUNT);
        // A value that no real count takes here, as the first display already gives 0; a missing
        // mapping thus can't pass for a count.
        return count ? *count : -100;
    }

    std::vector<std::string> triggers;
};

TEST_F(CmdUIShowLobbyTest, TheFirstDisplayIsTheLaunchMomentAndLaterOnesReturns) {
    struct Case {
        const char* name;
        std::vector<double> countdowns;
        std::vector<std::string> triggers;
    };
    // A countdown that is not above zero raises no advert moment. The first row has four displays
    // but three triggers, as the one at -1 is skipped. In the second row the launch moment falls
    // on a due bonus and is not made up: the next display counts as a return.
    const std::vector<Case> cases{
        {"countdown running",
         {60000, 60000, -1, 60000},
         {AdsEventVO::TRIGGER_APP_LAUNCH, AdsEventVO::TRIGGER_ENTER_LOBBY, AdsEventVO::TRIGGER_ENTER_LOBBY}},
        {"bonus due at the first display", {0, 60000}, {AdsEventVO::TRIGGER_ENTER_LOBBY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the launch flag and the return count outlast a case, so they are reset to make the
        // next display look like the first of a run.
        AppMemory::of(context->injector())->ads.appLaunchAdShown = false;
        triggers.clear();
        if (injector().hasMapping<int>(CmdUIShowLobby::BACK_TO_LOBBY_COUNT))
            injector().unmap<int>(CmdUIShowLobby::BACK_TO_LOBBY_COUNT);
        for (double countdown : c.countdowns)
            showLobby(countdown);
        EXPECT_EQ(triggers, c.triggers);
        EXPECT_EQ(returns(), static_cast<int>(c.countdowns.size()) - 1) << "displays minus one";
    }
}

// The lobby counts as entered 0.4 s plus 4 s after the first request, 0.4 s plus 1 s after later ones.
TEST_F(CmdUIShowLobbyTest, TheFirstEntryTakesFourSecondsAndLaterOnesOne) {
    int entered = 0;
    context->eventDispatcher()->addEventListener(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER,
                                                 [&entered](platform::events::Event&) { ++entered; });
    for (auto [delayMs, count] : std::vector<std::pair<int, int>>{{4400, 1}, {1400, 2}, {1400, 3}}) {
        SCOPED_TRACE(count);
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
        // For the first entry the clock stops at 4395 ms, where nothing may have happened, and
        // then moves to 4405 ms, just past the limit of 4400. The extra 5 ms don't matter to the
        // next round, which is timed from its own request.
        host.advance(delayMs - 5);
        EXPECT_EQ(entered, count - 1) << "not yet";
        host.advance(10);
        EXPECT_EQ(entered, count);
    }
}

}  // namespace
}  // namespace bingo
