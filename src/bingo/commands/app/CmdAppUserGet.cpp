/*
 * Asks the server for the player's data and passes the answer on in a fixed order: player model,
 * server clock, first-session check, then the completion and progress events. Listeners to those
 * events can thus rely on a filled model and a started clock. The command is detained during the
 * call, and both the result and the fault handler release it.
 */
#include "bingo/commands/app/CmdAppUserGet.h"

#include <algorithm>

#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"
#include "core/services/GameTimer.h"
#include "core/utils/Log.h"

namespace bingo {

using platform::Value;

void CmdAppUserGet::execute() {
    setDetainCounter(1);
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    dispatch(std::make_shared<core::AMFServerCallEvent>("User.get", Value(),
                                                        platform::Callback([this, self](const Value& result) {
                                                            if (!self.expired()) userGetResult(result);
                                                        }),
                                                        platform::Callback([this, self](const Value& response) {
                                                            if (!self.expired()) userGetFault(response);
                                                        })));
}

void CmdAppUserGet::userGetResult(const Value& result) {
    auto player = getInjectedInstance<BingoPlayer>();
    if (player) player->initData(nsModelSetterKey(), result);
    // Every player's rounds and countdowns read the server clock, whatever their experience.
    if (auto timer = getInjectedInstance<core::GameTimer>())
        timer->initServerTime(result.get("server_time").toNumber());
    // Reads the experience that initData() has just filled in, so it has to follow that call.
    if (player && player->xp() < 2) {
        const Value info = player->getData("user_info");
        // A value that is no date counts as 0. With a creation date missing and an update date
        // present, the difference is the whole update time, far above the limit.
        const double created = info.get("created_at").isDate() ? info.get("created_at").dateValue() : 0;
        const double updated = info.get("updated_at").isDate() ? info.get("updated_at").dateValue() : 0;
        // The maximum keeps the difference from going negative when the update lies before the
        // creation. An update 240000 ms after creation is below the limit of 300000 and counts as
        // a new install; one at exactly 300000 does not.
        const double d = std::max(updated, created) - created;
        log("created_at", info.get("created_at"), "updated_at", info.get("updated_at"), "last_loggedin_at",
            info.get("last_loggedin_at"), "diff", d);
        if (d < FRESH_INSTALL_MS) {
            log("This is new install");
            dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_FIRST_SESSION_AFTER_INSTAL));
        }
    }
    dispatch(std::make_shared<core::GameAMFCallsEvent>(core::GameAMFCallsEvent::USER_GET_COMPLETE));
    Value data = Value::object();
    data.set("percent", 10);
    data.set("message", "UserData");
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::PROGRESS, data));
    release();
}

// Logs the server's message and ends the command; USER_GET_COMPLETE and the progress step belong
// to the result path.
void CmdAppUserGet::userGetFault(const Value& response) {
    core::Log::logError("Failure in getting userData :" + response.get("message").toString());
    release();
}

}  // namespace bingo
