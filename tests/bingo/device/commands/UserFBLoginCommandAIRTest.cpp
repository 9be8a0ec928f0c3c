#include "bingo/device/commands/UserFBLoginCommandAIR.h"

#include <gtest/gtest.h>

#include "core/events/UserLoginEvent.h"
#include "core/mvc/ContextFixture.h"

namespace core::testing {
namespace {

TEST_F(ContextFixture, AFacebookLoginWithoutFacebookFallsBackToTheGuestLogin) {
    context->commandMap()->mapEvent(UserLoginEvent::DO_FB_LOGIN,
                                    platform::mvc::ClassRef::of<bingo::UserFBLoginCommandAIR>());
    int guestLogins = 0;
    context->eventDispatcher()->addEventListener(UserLoginEvent::DO_GUEST_LOGIN,
                                                 [&](platform::events::Event&) { ++guestLogins; });
    dispatch(std::make_shared<UserLoginEvent>(UserLoginEvent::DO_FB_LOGIN));
    EXPECT_EQ(guestLogins, 1);
}

}  // namespace
}  // namespace core::testing
