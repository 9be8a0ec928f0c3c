/*
 * Handles a failed start-up step in one of two ways, chosen by a failure count kept in the
 * application memory. With the count at zero it raises it, logs an analytics record and schedules
 * a RELOAD on the context's event bus; with the count already raised it dispatches a no-internet
 * error and ends at once. The command detains itself while the delay runs, so both the timer path
 * and the path without a host have to call release().
 */
#include "bingo/commands/app/CmdAppLoadFail.h"

#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/utils/BingoUtils.h"
#include "core/GameEnvironment.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/GameEvent.h"
#include "platform/host/Host.h"

namespace bingo {

using platform::Value;

std::string CmdAppLoadFail::recordText(int reason) {
    switch (reason) {
        case GameLoadFailEvent::APP_PARAMS:
            return "APP_LOAD_FAIL - Failed to load AppParams. Reloading in 5 seconds.";
        case GameLoadFailEvent::GAME_CONFIG:
            return "APP_LOAD_FAIL - Failed to load GameCnfig. Reloading in 5 seconds.";
        case GameLoadFailEvent::MSG_CONFIG:
            return "APP_LOAD_FAIL - Failed to load MsgConfig. Reloading in 5 seconds.";
        case GameLoadFailEvent::SFS_CONNECT:
            return "APP_LOAD_FAIL - Failed to connect to SFS. Reloading in 5 seconds.";
        default:
            return "";
    }
}

void CmdAppLoadFail::execute() {
    auto event = eventAs<GameLoadFailEvent>();
    const int reason = event ? event->reason() : -1;
    auto memory = AppMemory::of(injector());
    if (memory->startup.failedStarts > 0) {
        dispatch(std::make_shared<core::GameErrorEvent>(
            core::GameErrorEvent::TYPE_NO_INTERNET,
            Value("APP_LOAD_FAIL - reason " + std::to_string(reason) + " again after a reload")));
        return;
    }
    // Raised before the reload is scheduled, so that a later failure reading the same memory takes
    // the branch above: 0 becomes 1 here, and 1 > 0 there.
    ++memory->startup.failedStarts;
    setDetainCounter(1);
    auto env = core::GameEnvironment::current();
    Value rootParams = env ? env->getObject(core::GameEnvironment::KEY_ROOT_PARAMS) : Value();
    Value userId = rootParams.isContainer() ? rootParams.get("user_id") : Value();
    Value record = Value::object();
    record.set("type", "ERROR");
    record.set("user_id", userId.isNullish() ? std::string() : userId.toString());
    record.set("build", env ? env->getString(core::GameEnvironment::KEY_VERSION) : Value());
    record.set("data", recordText(reason));
    BingoUtils::logAnalytics(record);

    auto* host = platform::host::Host::current();
    // Without a host there is no timer to wait on, so the command ends here, with the record
    // logged and the count raised.
    if (!host) {
        release();
        return;
    }
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    // The callback uses the raw this, so it tests the weak pointer before it touches any member.
    host->setTimeout(RELOAD_DELAY_MS, [this, self] {
        if (self.expired()) return;
        // Let go first: the reload takes the context, and its command map, with it.
        auto bus = eventDispatcher();
        release();
        if (bus) bus->dispatchEvent(std::make_shared<core::GameEvent>(core::GameEvent::RELOAD));
    });
}

}  // namespace bingo
