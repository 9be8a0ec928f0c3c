/*
 * Turns the server's player reply into the live player model. initData keeps the reply, copies the
 * counters out of it, converts dates and seconds, builds the gift black list and the gift groups,
 * and waits for PreloaderEvent::COMPLETE before it registers for the timer. From then on
 * timerListener runs three countdowns in milliseconds, where -1 means off, and reports them
 * through events. The carnival countdown alone starts again by itself and asks the back end for
 * the next week's time. initData has to run before initCollections, which does nothing without the
 * collection model fetched there.
 */
#include "bingo/models/player/BingoPlayer.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/TournamentEvent.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CarnivalEvent.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/JsonHelpers.h"
#include "core/vo/GameTimerVO.h"

namespace bingo {

using platform::Value;

namespace {

// Seven days in milliseconds: 7 * 24 * 3600 * 1000.
constexpr double kCarnivalPeriodMs = 604800000;
// The room of the carnival's balloon collection.
constexpr const char* kCarnivalCollectionRoom = "26";

// A date text of the server with its first five "-" turned into "/", read as local time.
Value localDate(std::string text) {
    // Stops early when no "-" is left, so "2014-03-05 10:20:30" becomes "2014/03/05 10:20:30"
    // after two rounds.
    for (int i = 0; i < 5; ++i) {
        const auto dash = text.find('-');
        if (dash == std::string::npos) break;
        text[dash] = '/';
    }
    std::tm tm{};
    int n = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                        &tm.tm_min, &tm.tm_sec);
    // Year, month and day are required; a missing time of day stays at the zeros set above, which
    // is midnight. Any other text gives a date that is not a number.
    if (n < 3) return Value::date(NAN);
    // std::tm counts years from 1900 and months from 0, so 2014/03 becomes 114 and 2.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // A negative value lets mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return Value::date(t == static_cast<std::time_t>(-1) ? NAN : static_cast<double>(t) * 1000);
}

// Seconds from the server as ms; 0 and below stay (-1 is off), and a value that is no number
// keeps the countdown off.
double countdownMs(const Value& seconds) {
    // For example, 90 becomes 90000. A 0 stays 0, which is not off: the countdown ends at the
    // first check the timer counts.
    const double s = seconds.toNumber();
    if (std::isnan(s)) return -1;
    return s > 0 ? s * 1000 : s;
}

// Replaces the first match only and returns the text unchanged when there is none.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void BingoPlayer::initData(core::nsModelSetter, const Value& data) {
    if (auto in = injector()) {
        in->mapClass<CollectionModel>();
        in->mapClass<RoomCollection>();
        in->mapClass<CollectionLevel>();
    }
    // Must come before the reads below, which look things up in the stored reply.
    userData_ = data;
    const auto info = userInfo();
    name_ = info.get("name").toString();
    xp_ = info.get("xp").toInt();
    level_ = info.get("level").toInt();
    chips_ = info.get("chips").toInt();
    coins_ = info.get("coins").toInt();
    boosters_ = info.get("boosters").toInt();
    keys_ = info.get("keys").toInt();
    // The dates go back under the same keys, so whoever reads these fields of info later finds
    // date values and no longer the server's texts.
    for (const char* key : {"created_at", "updated_at", "last_loggedin_at", "last_bonus_coll_at", "fday_bns_coll_at"})
        info.set(key, localDate(info.get(key).toString()));
    timeLeftForDailyBonus_ = countdownMs(info.get("bonus_time_left"));
    timeLeftForFreeTournament_ = countdownMs(info.get("tour_time_left"));
    timeLeftForSoloBingoColl_ = countdownMs(getData("soloBingo").get("time_left"));

    // Cleared first, so a second reply replaces the list instead of adding to it. The ids come as
    // one comma-separated text, and empty pieces are dropped: "12,,34" gives "12" and "34".
    giftSendingBlackList_.clear();
    const auto excluded = getData("exclude_ids");
    if (!excluded.isNullish()) {
        const auto text = excluded.toString();
        std::size_t start = 0;
        while (true) {
            const auto comma = text.find(',', start);
            const auto id = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!id.empty()) giftSendingBlackList_.push_back(id);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    buildGiftGroups();
    collections_ = getInjectedInstance<CollectionModel>();
    // A listener still waiting from an earlier call is kept, so calling initData twice before
    // start-up completes does not register two.
    if (!preloaderListener_)
        preloaderListener_ = addEventListener(PreloaderEvent::COMPLETE, [this](platform::events::Event&) {
            // One start is enough, so the listener goes at the first COMPLETE. The id is set to 0
            // so that cleanUp does not remove it again.
            removeEventListener(preloaderListener_);
            preloaderListener_ = 0;
            registerToTimer();
        });
    // A reply without "eu_data" leaves the earlier value in place.
    if (data.has("eu_data")) euData_ = data.get("eu_data");
}

// Starts from three empty groups, so they exist even when no gifts arrived, and then sorts each
// gift request into the group of its reward type.
void BingoPlayer::buildGiftGroups() {
    gifts_ = Value::object();
    const auto appParams = getInjectedInstance<core::AppParams>();
    const std::pair<const char*, const char*> groups[] = {{"1", "chips_pday"}, {"4", "keys_pday"}, {"3", "boost_pday"}};
    for (const auto& [type, param] : groups) {
        auto group = Value::object();
        group.set("id", type);
        // Without application parameters nothing may be sent: the count is 0.
        group.set("allowedCount", appParams ? appParams->getParam(param).toInt() : 0);
        group.set("list", Value::array());
        group.set("name", rewardName(type));
        gifts_.set(type, group);
    }
    const auto info = getData("gifts_info");
    const auto requests = info.get("result");
    if (info.isNullish() || !requests.isArray()) return;
    for (const auto& request : requests.elements()) {
        // The inner data can arrive as JSON text. It is parsed and stored back in the request, so
        // the read below works the same for both forms.
        if (request.get("json").isString())
            request.set("json", core::JsonHelpers::jsonObject(request.get("json").toString()));
        const auto gift = request.get("json").get("data");
        // Requests without gift data are skipped, and below so are those whose reward type has no
        // group, such as "2".
        if (gift.isNullish()) continue;
        const auto group = gifts_.get(gift.get("rwd_id").toString());
        if (!group.isObject()) continue;
        const auto from = request.get("from");
        auto sender = Value::object();
        sender.set("id", gift.get("sender"));
        sender.set("name", from.get("name"));
        sender.set("fb_id", from.get("id"));
        sender.set("pic", graphUrl() + from.get("id").toString() + "/picture");
        auto entry = Value::object();
        entry.set("rwd_id", gift.get("rwd_id"));
        entry.set("qty", gift.get("qty"));
        entry.set("id", request.get("id"));
        entry.set("created_time", request.get("created_time"));
        entry.set("sender", sender);
        // The first gift accepted into a group sets the message for the whole group. With a
        // quantity of 5 and the group name "Chips", "%n% %nm% for you" becomes "5 Chips for you".
        if (!group.has("message"))
            group.set("message",
                      replaceFirst(replaceFirst(request.get("message").toString(), "%n%", gift.get("qty").toString()),
                                   "%nm%", group.get("name").toString()));
        group.get("list").push(entry);
    }
    // The requests now live in the groups, so the raw copy is dropped from the reply. The early
    // return above leaves it there.
    userData_.remove("gifts_info");
}

// Looks up the reward's name_id in the settings and then its text in the locale; without either of
// them the name is empty.
std::string BingoPlayer::rewardName(const std::string& type) const {
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto locale = getInjectedInstance<core::LocaleXML>();
    if (!settings || !locale) return {};
    return locale->msg(settings->getSettings("rewards", "reward", type).get("name_id").toString());
}

// An empty text when the parameter is missing, so callers can put it in front of a path without a
// check.
std::string BingoPlayer::graphUrl() const {
    const auto appParams = getInjectedInstance<core::AppParams>();
    const auto url = appParams ? appParams->getParam(GRAPH_URL_PARAM) : Value();
    return url.isNullish() ? std::string() : url.toString();
}

// Adds up the lists of all groups.
int BingoPlayer::getGiftsCount() const {
    int count = 0;
    for (const auto& type : gifts_.keys())
        count += static_cast<int>(gifts_.get(type).get("list").length());
    return count;
}

// The group itself stays, with no gifts and no sending allowance. GIFTS_UPDATE goes out even when
// the type has no group.
void BingoPlayer::clearGifts(core::nsModelSetter, const std::string& type) {
    const auto group = gifts_.get(type);
    if (group.isObject()) {
        group.set("allowedCount", 0);
        group.set("list", Value::array());
    }
    dispatch(std::make_shared<PlayerEvent>(PlayerEvent::GIFTS_UPDATE));
}

void BingoPlayer::initCollections(core::nsModelSetter key) {
    if (collections_) collections_->init(key);
}

std::string BingoPlayer::picUrl() const {
    return graphUrl() + getUserInfoString("image_url");
}

std::string BingoPlayer::euUserHash() const {
    const auto hash = euData_.isNullish() ? Value() : euData_.get("user_hash");
    return hash.isNullish() ? std::string() : hash.toString();
}

// Works on elapsed client time, not on the number of ticks, and counts only once at least a second
// has passed. With ticks at 5000, 5400 and 6100, the first sets the start, the second is ignored
// and the third takes off 1100.
void BingoPlayer::timerListener(core::GameEvent& event) {
    const auto vo = event.eventDataAs<core::GameTimerVO>();
    if (!vo) return;
    const double now = vo->clientTime();
    if (lastCheckTime_ == -1) lastCheckTime_ = now;
    if (now - lastCheckTime_ < 1000) return;
    const double elapsed = now - lastCheckTime_;

    if (timeLeftForDailyBonus_ != -1) {
        timeLeftForDailyBonus_ -= elapsed;
        // Less than one millisecond counts as over. The countdown is turned off before the event
        // goes out, so listeners see it off and the event is sent once.
        if (timeLeftForDailyBonus_ < 1) {
            timeLeftForDailyBonus_ = -1;
            dispatch(std::make_shared<BingoEvent>(BingoEvent::CHECK_LOGIN_BONUS));
        } else {
            dispatch(
                std::make_shared<PlayerEvent>(PlayerEvent::LOGIN_BONUS_TIMER_UPDATE, Value(timeLeftForDailyBonus_)));
        }
    }
    if (timeLeftForFreeTournament_ != -1) {
        timeLeftForFreeTournament_ -= elapsed;
        if (timeLeftForFreeTournament_ < 1) {
            timeLeftForFreeTournament_ = -1;
            dispatch(std::make_shared<TournamentEvent>(TournamentEvent::FREE_ENTRY_READY));
        } else {
            dispatch(std::make_shared<TournamentEvent>(TournamentEvent::FREE_ENTRY_TIMER_UPDATE,
                                                       Value(timeLeftForFreeTournament_)));
        }
    }
    if (timeLeftForSoloBingoColl_ != -1) {
        timeLeftForSoloBingoColl_ -= elapsed;
        if (timeLeftForSoloBingoColl_ < 1) {
            // The full week is set before carnivalWeekEnded makes its call, so the back end's
            // answer can replace it, however early it comes. Unlike the other two, this countdown
            // never turns itself off here.
            timerCarnivalCompleted_ = true;
            timeLeftForSoloBingoColl_ = kCarnivalPeriodMs;
            carnivalWeekEnded();
            dispatch(std::make_shared<SplRoom10CarnivalEvent>(SplRoom10CarnivalEvent::CARNIVAL_TIMER_RESET));
        } else {
            dispatch(std::make_shared<SplRoom10CarnivalEvent>(SplRoom10CarnivalEvent::CARNIVAL_TIMER_UPDATE,
                                                              Value(timeLeftForSoloBingoColl_)));
        }
    }
    // Set only after a counted check, so the time of ignored ticks carries over to the next one.
    lastCheckTime_ = now;
}

void BingoPlayer::carnivalWeekEnded() {
    if (const auto balloons = collections_ ? collections_->getRoomCollection(kCarnivalCollectionRoom) : nullptr)
        balloons->resetLevelToZero();
    Value params = Value::object();
    params.set("room_id", kCarnivalCollectionRoom);
    // The answer may come after cleanUp or after the model is gone, so it holds a weak pointer and
    // touches the member only while alive_ still exists.
    std::weak_ptr<bool> alive = alive_;
    platform::Callback answered([this, alive](const Value& reply) {
        const double seconds = reply.get("time_left").toNumber();
        // Only a finite, positive number of seconds replaces the assumed week: 3600 becomes
        // 3600000, while a missing or zero value leaves the seven days running.
        if (alive.lock() && std::isfinite(seconds) && seconds > 0) timeLeftForSoloBingoColl_ = seconds * 1000;
    });
    dispatch(std::make_shared<core::AMFServerCallEvent>("Bingo.reset", params, answered));
}

void BingoPlayer::cleanUp() {
    if (preloaderListener_) removeEventListener(preloaderListener_);
    preloaderListener_ = 0;
    // From here on a "Bingo.reset" answer still under way leaves the model alone.
    alive_.reset();
    BingoPlayerCore::cleanUp();
}

}  // namespace bingo
