/*
 * Adds player and room details to the logger event's payload, then sends the result twice, as JSON
 * text in the back-end record and as an object to the trackers. Some event names are dropped
 * before either step. The base command runs whatever record decides.
 */
#include "bingo/commands/app/CmdFloxLogger.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/utils/BingoUtils.h"
#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdFloxLogger, bingo::StartupClassNames::CmdFloxLogger)

namespace bingo {

using platform::Value;

void CmdFloxLogger::execute() {
    record();
    BingoCommand::execute();
}

void CmdFloxLogger::record() {
    auto event = eventAs<LoggerEvent>();
    auto payload = event ? event->loggerData() : nullptr;
    // Without a payload there is nothing to complete or send.
    if (!payload) return;
    const std::string& name = event->eventName();
    auto player = getInjectedInstance<BingoPlayerCore>();
    if (player) {
        // Written into the event's own payload, so whoever reads that payload afterwards sees it
        // too.
        const Value gender = player->getUserInfoObj("gender");
        if (gender.isString()) payload->gender = gender.toString();
    }
    // Card purchases also carry the game server's extension and room at the time of the event.
    if (name == LoggerEvent::TYPE_CARD_BUY) {
        if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) {
            payload->sfsExtension = connector->currentExtension();
            payload->sfsRoomName = connector->currentRoomId();
        }
    } else if (name == LoggerEvent::TYPE_LOADING_PROGRESS || name == LoggerEvent::TYPE_XP_1) {
        // These two kinds reach neither the back end nor the trackers.
        return;
    }
    std::string userId = player ? player->id() : std::string();
    // Before the player has an id, the start parameters' user_id stands in; if that is missing
    // too, the id is empty.
    if (userId.empty()) {
        if (auto root = getInjectedInstance<Value>("rootParams"))
            userId = root->get("user_id").isNullish() ? "" : root->get("user_id").toString();
    }
    auto env = core::GameEnvironment::current();
    Value data = Value::object();
    data.set("name", name);
    data.set("properties", payload->getObject());
    Value record = Value::object();
    record.set("type", "ANALYTICS");
    record.set("user_id", userId);
    record.set("build", env ? env->getString("base_version") : Value(nullptr));
    // The back-end record holds name and properties as one JSON string, not as a nested object.
    record.set("data", core::JsonHelpers::jsonString(data));
    BingoUtils::logAnalytics(record);

    // The trackers get the same pair as an object they can read field by field.
    Value passed = Value::object();
    passed.set("name", name);
    passed.set("properties", payload->getObject());
    dispatch(std::make_shared<core::GameEvent>(core::GameEvent::LOG_ANALYTICS, passed));
}

}  // namespace bingo
