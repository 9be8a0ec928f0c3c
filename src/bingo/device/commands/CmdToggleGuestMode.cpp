/*
 * Saves the login type for the next start, waits, then asks for a reload, so the switch takes
 * effect through a fresh start and not inside the running session. The command detains itself for
 * the length of the wait, and the timer's callback ends that hold before it raises the reload.
 */
#include "bingo/device/commands/CmdToggleGuestMode.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/events/BingoEvent.h"
#include "core/data/LocalSavedData.h"
#include "core/events/UserLoginEvent.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdToggleGuestMode, bingo::StartupClassNames::CmdToggleGuestMode)

namespace bingo {

using core::LocalSavedData;

void CmdToggleGuestMode::execute() {
    setDetainCounter(1);
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    auto event = eventAs<core::UserLoginEvent>();
    // Any other event type, or no login event at all, counts as a switch to Facebook.
    const bool toGuest = event && event->type() == core::UserLoginEvent::FB_DIS_CONNECT_CLICK;
    if (auto store = getInjectedInstance<LocalSavedData>()) {
        store->data().set(LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE,
                          toGuest ? LocalSavedData::VAL_LOGIN_TYPE_GUEST : LocalSavedData::VAL_LOGIN_TYPE_FB);
        store->flush();
    }
    auto* host = platform::host::Host::current();
    if (!host) {
        release();
        return;
    }
    // Held by the command map only: a context torn down meanwhile takes the reload with it.
    std::weak_ptr<platform::mvc::Command> weak = shared_from_this();
    host->setTimeout(RELOAD_DELAY_MS, [weak] {
        auto self = std::static_pointer_cast<CmdToggleGuestMode>(weak.lock());
        // A counter below 1 means the command was released during the wait, so the reload is
        // dropped.
        if (!self || self->detainCounter() < 1) return;
        self->dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        // Taken before release(), so that raising the reload does not depend on what the command
        // still holds after it.
        auto bus = self->eventDispatcher();
        self->release();
        if (bus) bus->dispatchEvent(std::make_shared<core::GameEvent>(core::GameEvent::RELOAD));
    });
}

}  // namespace bingo
