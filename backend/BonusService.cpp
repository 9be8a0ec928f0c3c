/*
 * Pays the login bonus and the daily come-back series, and remembers that the rating popup was
 * shown. Each player has at most one row in the bonuses table, read and written whole through
 * load() and save(). answer() carries out the calls named by answers(), while decorate() puts the
 * current state of both bonuses into the user data without paying. Both paths use the same
 * due-time functions, and the caller passes in the current time in seconds.
 */
#include "backend/BonusService.h"
#include "backend/ServiceFailure.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

namespace backend {

using platform::Value;

namespace {

// What one day of the series pays; a zero means nothing of that kind.
struct DayReward {
    std::int64_t chips, coins, boosters, keys;
};
// The five days of the come-back series, the same table the client shows.
constexpr std::array<DayReward, 5> kComeBackDays{{
    {0, 1000, 5, 0},
    {10, 0, 0, 0},
    {10, 1500, 0, 0},
    {15, 0, 0, 10},
    {20, 0, 10, 0},
}};

// Kinds that pay nothing are left out: day 1 gives {"2": 1000, "3": 5} and day 4 gives {"1": 15,
// "4": 10}.
Value rewardObject(const DayReward& r) {
    Value paid = Value::object();
    if (r.chips) paid.set("1", r.chips);
    if (r.coins) paid.set("2", r.coins);
    if (r.boosters) paid.set("3", r.boosters);
    if (r.keys) paid.set("4", r.keys);
    return paid;
}

// The day (since the epoch, UTC) of a stored "YYYY-MM-DD HH:MM:SS" date; none when it is not one.
std::optional<std::int64_t> dayOf(const std::string& date) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    // The fourth conversion must pick up the space before the time, so a bare "2024-03-05" or a
    // "T" separator is refused.
    if (std::sscanf(date.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 4 || tail != ' ') return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Refuses dates that scan well but do not exist, such as February 30.
    if (!ymd.ok()) return std::nullopt;
    // Day 0 is 1970-01-01, so "1970-01-02 00:00:00" gives 1.
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

}  // namespace

// The two dates use different units: last_login_bonus holds seconds, come_back_date holds a day
// number.
bool BonusService::createTables() {
    auto guard = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS bonuses ("
                       " player_id INTEGER PRIMARY KEY, last_login_bonus INTEGER NOT NULL,"
                       " come_back_day INTEGER NOT NULL, come_back_date INTEGER NOT NULL,"
                       " rating_shown INTEGER NOT NULL)");
}

// These names must match the ones answer() tells apart; a name added only here would be refused
// there as no bonus call.
bool BonusService::answers(const std::string& api) {
    return api == "Progress.rwdBonus" || api == "Progress.fDayRwdBonus" || api == "User.updUsrRatPopShown";
}

// A player without a row gets a Record with its default values, so no row has to be made in
// advance.
BonusService::Record BonusService::load(std::int64_t userId) {
    auto guard = db_.lock();
    Database::Statement stmt(db_, "SELECT last_login_bonus, come_back_day, come_back_date, rating_shown"
                                  " FROM bonuses WHERE player_id = ?1");
    stmt.bind(1, userId);
    Record record;
    if (stmt.step()) {
        record.lastLoginBonus = stmt.integer(0);
        record.comeBackDay = stmt.integer(1);
        record.comeBackDate = stmt.integer(2);
        record.ratingShown = stmt.integer(3);
    }
    return record;
}

// Replaces the whole row, so callers load the record first and change only their own fields. A
// fresh Record would wipe the other bonus's state.
bool BonusService::save(std::int64_t userId, const Record& r) {
    auto guard = db_.writing();
    Database::Statement stmt(db_, "INSERT OR REPLACE INTO bonuses (player_id, last_login_bonus, come_back_day,"
                                  " come_back_date, rating_shown) VALUES (?1, ?2, ?3, ?4, ?5)");
    return stmt.bind(1, userId)
               .bind(2, r.lastLoginBonus)
               .bind(3, r.comeBackDay)
               .bind(4, r.comeBackDate)
               .bind(5, r.ratingShown)
               .run() &&
           guard.commit();
}

std::int64_t BonusService::loginBonusTimeLeft(std::int64_t userId, std::int64_t now) {
    return loginBonusTimeLeft(load(userId), now);
}

// A stored 0 means the bonus was never claimed, so it is due at once. Otherwise the wait runs from
// the last claim: 100 seconds after it, LOGIN_BONUS_SECONDS - 100 are left.
std::int64_t BonusService::loginBonusTimeLeft(const Record& r, std::int64_t now) {
    const std::int64_t due = r.lastLoginBonus + LOGIN_BONUS_SECONDS;
    return r.lastLoginBonus == 0 || due <= now ? 0 : due - now;
}

// The day of the series that a claim would pay now, from 1 to 5, or 0 when nothing is due or the
// player is unknown.
std::int64_t BonusService::comeBackDay(std::int64_t userId, std::int64_t now) {
    const auto player = players_.find(userId);
    return player ? comeBackDay(*player, load(userId), now) : 0;
}

// The series goes on when yesterday was claimed, starts again after a gap or past day 5, and
// pays nothing more on a day already claimed.
std::int64_t BonusService::comeBackDay(const Player& player, const Record& r, std::int64_t now) {
    if (!comeBackRefusal(player, r, now).empty()) return 0;
    const std::int64_t today = now / DAY_SECONDS;
    // The remainder wraps the series: after day 2 comes 2 % 5 + 1 = 3, and after day 5 comes 5 % 5
    // + 1 = 1.
    if (r.comeBackDate == today - 1) return r.comeBackDay % static_cast<std::int64_t>(kComeBackDays.size()) + 1;
    return 1;
}

// An empty string means the bonus is due; any other text is the reason it is not.
std::string BonusService::comeBackRefusal(std::int64_t userId, std::int64_t now) {
    const auto player = players_.find(userId);
    return player ? comeBackRefusal(*player, load(userId), now) : "no such player";
}

// A come-back bonus rewards coming back: a player is first due one on a day after the day it was
// made, whatever it played since.
std::string BonusService::comeBackRefusal(const Player& player, const Record& r, std::int64_t now) {
    // Experience still at its starting value is taken to mean that no game has been finished.
    if (player.xp == PlayerStore::kStartXp) return "no come-back bonus before the first game";
    const auto made = dayOf(player.createdAt);
    const std::int64_t today = now / DAY_SECONDS;
    // A creation date that cannot be read refuses the bonus as well. A player made on day 19000 is
    // refused all that day and can first claim on day 19001.
    if (!made || *made >= today) return "no come-back bonus on the day the player was made";
    if (r.comeBackDate == today) return "today's come-back bonus is already paid";
    return {};
}

// A player who has not finished a first game yet has nothing to come back to, and no login
// bonus is due before it.
bool BonusService::brandNew(std::int64_t userId) {
    // An unknown player counts as brand new, so no bonus falls due for it.
    auto player = players_.find(userId);
    return !player || player->xp == PlayerStore::kStartXp;
}

bool BonusService::ratingPopupShown(std::int64_t userId) {
    return load(userId).ratingShown != 0;
}

// Leaves the data untouched unless it is an object with an object under user_info. The fields are
// set through info and not put back, which relies on get() handing out the same object rather than
// a copy.
void BonusService::decorate(Value& userData, const Player& player, std::int64_t now) {
    if (!userData.isObject()) return;
    Value info = userData.get("user_info");
    if (!info.isObject()) return;
    // Read once and used for both bonuses, so the two fields rest on the same state.
    const Record r = load(player.id);
    info.set("bonus_time_left", loginBonusTimeLeft(r, now));
    info.set("base_bonus", BASE_BONUS);
    info.set("lgn_bonus", levelBonus(player.level));
    info.set("cll_bonus", 0);
    // The day number a claim would pay, not an amount; 0 means nothing is due.
    info.set("fday_bonus", comeBackDay(player, r, now));
    userData.set("nonPayersChipLimit", NON_PAYER_CHIP_LIMIT);
}

// The call's parameters are ignored, since the player and the time decide everything. Refusals are
// logged here, in one place for all three calls.
Value BonusService::answer(const std::string& api, const Value&, std::int64_t userId, std::int64_t now) {
    Value reply = api == "Progress.rwdBonus"        ? loginBonus(userId, now)
                  : api == "Progress.fDayRwdBonus"  ? comeBackBonus(userId, now)
                  : api == "User.updUsrRatPopShown" ? ratingShown(userId)
                                                    : failed(kErrorRefused, "not a bonus call: " + api);
    if (reply.has("error"))
        std::clog << "[BonusService] " << api << " of player " << userId
                  << " refused: " << reply.get("message").toString() << '\n';
    return reply;
}

// The payment and the bonus record change in one write transaction, so the amount rests on the
// balance as it is stored and the answer goes out only once both are committed.
Value BonusService::loginBonus(std::int64_t userId, std::int64_t now) {
    auto unit = db_.writing();
    auto player = players_.find(userId);
    if (!player) return failed(kErrorNoPlayer, "no such player");
    if (brandNew(userId)) return failed(kErrorRefused, "no login bonus before the first game");
    if (loginBonusTimeLeft(userId, now) > 0) return failed(kErrorRefused, "the login bonus is not due yet");
    // The limit is a threshold for claiming, not a cap on the result: a player just below it gets
    // the full amount and may end above it.
    if (player->chips >= NON_PAYER_CHIP_LIMIT) return failed(kErrorRefused, "the chip limit is reached");
    PlayerStore::Delta paid;
    paid.chips = BASE_BONUS + levelBonus(player->level);
    Record r = load(userId);
    // The next wait counts from this claim, not from the moment the bonus fell due, so late claims
    // do not add up.
    r.lastLoginBonus = now;
    // The record is saved only if the payment went through, and the player is then read again so
    // that the reply shows the stored balance.
    auto after = players_.addProgress(userId, paid) && save(userId, r) ? players_.find(userId) : std::nullopt;
    if (!after) unit.rollback();
    if (!unit.commit() || !after) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("bonus_time_left", LOGIN_BONUS_SECONDS);
    reply.set("chips_paid", paid.chips);
    reply.set("chips", after->chips);
    return reply;
}

// All checks run inside the write unit, so a second claim at the same time cannot pass on a record
// that is about to change.
Value BonusService::comeBackBonus(std::int64_t userId, std::int64_t now) {
    auto unit = db_.writing();
    if (!players_.find(userId)) return failed(kErrorNoPlayer, "no such player");
    if (const auto refusal = comeBackRefusal(userId, now); !refusal.empty()) return failed(kErrorRefused, refusal);
    // The refusal was empty, so the day lies between 1 and 5 and day - 1 is a valid index. Without
    // that check a day of 0 would index before the table.
    const std::int64_t day = comeBackDay(userId, now);
    const DayReward& reward = kComeBackDays[static_cast<std::size_t>(day - 1)];
    PlayerStore::Delta paid;
    paid.chips = reward.chips;
    paid.coins = reward.coins;
    paid.boosters = reward.boosters;
    paid.keys = reward.keys;
    Record r = load(userId);
    r.comeBackDay = day;
    // Stored as a day number because the next claim compares it with today and yesterday.
    r.comeBackDate = now / DAY_SECONDS;
    if (!players_.addProgress(userId, paid) || !save(userId, r)) unit.rollback();
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("day", day);
    reply.set("reward", rewardObject(reward));
    return reply;
}

// Calling this again is harmless: the flag stays 1 and the reply is the same. Loading the record
// first keeps the bonus dates in the row.
Value BonusService::ratingShown(std::int64_t userId) {
    if (!players_.find(userId)) return failed(kErrorNoPlayer, "no such player");
    auto unit = db_.writing();
    Record r = load(userId);
    r.ratingShown = 1;
    if (!save(userId, r)) unit.rollback();
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("rat_pp_shown", 1);
    return reply;
}

}  // namespace backend
