/*
 * Sorts an analytics event by its type string and hands it to the matching trackers. Funnel names
 * are tested before screen names, and a type in neither set is dropped without a trace. The
 * services are looked up again for each event, so nothing is kept between runs. Funnel events of
 * low-level players also produce a record for the back end.
 */
#include "bingo/platform/commands/CmdUserAnalytics.h"

#include <set>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/services/ane/ANEServiceAdjust.h"
#include "bingo/device/services/ane/ANEServiceFlurry.h"
#include "bingo/device/services/ane/ANEServiceKochava.h"
#include "bingo/device/services/ane/GoogleAnalyticsService.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/root/BingoAirSettings.h"
#include "bingo/utils/BingoUtils.h"
#include "core/GameEnvironment.h"
#include "core/utils/JsonHelpers.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdUserAnalytics, bingo::StartupClassNames::CmdUserAnalytics)

namespace bingo {

using platform::Value;
using E = UserAnalyticsEvent;

// The set is built on the first call and reused afterwards; a new funnel event has to be added
// here or route ignores it.
bool CmdUserAnalytics::isFunnelEvent(const std::string& eventType) {
    static const std::set<std::string, std::less<>> names{E::EVENT_APP_PARAMS_LOAD, E::EVENT_FIRST_SESSION_AFTER_INSTAL,
                                                          E::EVENT_CONFIG_LOAD,     E::EVENT_USER_DATA_LOAD,
                                                          E::EVENT_SFS_CONNECTED,   E::EVENT_LOBBY_LOAD,
                                                          E::EVENT_TUTORIAL_WATCH,  E::EVENT_TUTORIAL_SKIP,
                                                          E::EVENT_ROOM_ENTER,      E::EVENT_CARD_BUY,
                                                          E::EVENT_BINGO,           E::EVENT_LEVEL_UP,
                                                          E::EVENT_RECONNECT,       E::EVENT_RELOAD};
    return names.count(eventType) > 0;
}

bool CmdUserAnalytics::isScreenName(const std::string& eventType) {
    static const std::set<std::string, std::less<>> names{
        E::SCREEN_SPLASH,           E::SCREEN_LOGIN_OPTION,        E::SCREEN_LOBBY,          E::SCREEN_WELCOME,
        E::SCREEN_TURORIAL,         E::SCREEN_HOW_TO_PLAY,         E::SCREEN_PURCHASE,       E::SCREEN_RAN_OUT_OF_CHIPS,
        E::SCREEN_RAN_OUT_OF_COINS, E::SCREEN_RAN_OUT_OF_BOOSTERS, E::SCREEN_RAN_OUT_OF_KEYS};
    return names.count(eventType) > 0;
}

void CmdUserAnalytics::execute() {
    // route leaves early in several cases, so the base class's execute is called here, where it
    // runs on every one of those paths.
    route();
    BingoCommand::execute();
}

void CmdUserAnalytics::route() {
    if (!BingoAirSettings::STORE_BUILD) return;
    auto event = eventAs<UserAnalyticsEvent>();
    auto player = getInjectedInstance<BingoPlayerCore>();
    auto kochava = getInjectedInstance<ANEServiceKochava>();
    auto flurry = getInjectedInstance<ANEServiceFlurry>();
    auto adjust = getInjectedInstance<ANEServiceAdjust>();
    auto analytics = getInjectedInstance<GoogleAnalyticsService>();
    // Adjust is absent from this test on purpose of use: without it only its own call is skipped,
    // while any other missing service drops the whole event.
    if (!event || !event->analyticsData() || !player || !kochava || !flurry || !analytics) return;
    auto vo = event->analyticsData();
    auto env = core::GameEnvironment::current();
    const Value build = env ? env->getString("base_version") : Value(nullptr);
    // The metadata must be on the event before the trackers receive it below. With an empty player
    // id the event goes out without user id and build.
    if (!player->id().empty()) {
        Value meta = Value::object();
        meta.set("user_id", player->id());
        meta.set("build", build);
        vo->setMetaData(nsVOSetterKey(), meta);
    }
    const std::string type = vo->eventType();
    if (isFunnelEvent(type)) {
        kochava->trackEvent(*vo);
        flurry->logEvent(*vo);
        if (adjust) adjust->trackEvent(*vo);
        analytics->trackEvent("NEW_USERS", type, vo->eventValue());
        // A player at level 3 still sends the debug record; one at level 4 no longer does.
        if (player->level() < 4) {
            Value data = Value::object();
            data.set("name", "NEW_USERS_DEBUG");
            data.set("properties", vo->data());
            Value record = Value::object();
            record.set("type", "ANALYTICS");
            record.set("user_id", player->id());
            record.set("build", build);
            // The event data is turned into JSON text first, so the record carries a string in
            // this field and not a nested object.
            record.set("data", core::JsonHelpers::jsonString(data));
            BingoUtils::logAnalytics(record);
        }
    } else if (isScreenName(type)) {
        analytics->trackScreenView(type);
    }
}

}  // namespace bingo
