/*
 * Checks that the loading overlay is counted, not switched: add and remove events move a counter
 * kept in the injector, and a single cover stays up while that counter is above zero. The fixture
 * maps both events to the same command and gives it a viewport. After each event the test compares
 * the counter, the LoadingAnimation mapping, the viewport's GPU layer count and its number of
 * children, which must all change together.
 */
#include <gtest/gtest.h>

#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"
#include "bingo/core/assets/LoadingAnimation.h"
#include "bingo/events/BingoEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/view/ViewPort.h"

namespace bingo {
namespace {

using platform::mvc::ClassRef;

class LoadingScreenTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        viewport = core::ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 1024, 768),
                                          platform::display::Rectangle(0, 0, 1024, 768), false);
        injector().mapValue<core::ViewPort>(viewport);
        for (const char* type : {BingoEvent::LOADING_ANIMATION_ADD, BingoEvent::LOADING_ANIMATION_REMOVE}) {
            context->commandMap()->mapEvent(type, ClassRef::of<CmdCoreLoadingScreenAddRemove>());
        }
    }
    void send(const char* type) { dispatch(std::make_shared<BingoEvent>(type)); }
    // Dereferences without a check, so at least one overlay event has to be sent first.
    int counter() { return *injector().getInstance<int>(CmdCoreLoadingScreenAddRemove::COUNTER_NAME); }

    std::shared_ptr<core::ViewPort> viewport;
};

TEST_F(LoadingScreenTest, OverlayFollowsTheCountOfOpenRequests) {
    struct Step {
        const char* type;
        int count;
        bool shown;
    };
    const Step steps[] = {
        {BingoEvent::LOADING_ANIMATION_REMOVE, 0, false},  // never below 0
        {BingoEvent::LOADING_ANIMATION_ADD, 1, true},     {BingoEvent::LOADING_ANIMATION_ADD, 2, true},
        {BingoEvent::LOADING_ANIMATION_REMOVE, 1, true},  {BingoEvent::LOADING_ANIMATION_REMOVE, 0, false},
        {BingoEvent::LOADING_ANIMATION_REMOVE, 0, false}, {BingoEvent::LOADING_ANIMATION_ADD, 1, true},
    };
    // The container's own children are counted first, so that the cover shows as exactly one more.
    const std::size_t before = viewport->topMostContainer()->numChildren();
    for (const auto& step : steps) {
        send(step.type);
        EXPECT_EQ(counter(), step.count) << step.type;
        EXPECT_EQ(injector().hasMapping<LoadingAnimation>(), step.shown) << step.type;
        EXPECT_EQ(viewport->gpuLayerDisableCount(), step.shown ? 1 : 0) << "one cover, however many requests";
        EXPECT_EQ(viewport->topMostContainer()->numChildren(), before + (step.shown ? 1u : 0u));
    }
}

}  // namespace
}  // namespace bingo
