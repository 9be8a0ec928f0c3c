#include "bingo/device/commands/UserFBLoginCommandAIR.h"

#include "core/events/UserLoginEvent.h"

namespace bingo {

void UserFBLoginCommandAIR::execute() {
    log("Facebook is not supported here: logging in as a guest");
    dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::DO_GUEST_LOGIN));
    release();
}

}  // namespace bingo
