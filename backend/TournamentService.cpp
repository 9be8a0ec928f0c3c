/*
 * Runs a room's tournament from entry to reward, keeping its state as item counts of the room's
 * collection. Entering, free or for chips, sets the active mark, fills the rounds left and clears
 * the three scores. Each game then takes a round with takeRound(), and either roundPoints() adds
 * its score or releaseRound() gives it back. Claiming needs an active tournament with no rounds
 * left; it pays by total score and clears the mark so a new entry is possible. The tables hold
 * only the next free entry and the number of each round in play.
 */
#include "backend/TournamentService.h"

#include <algorithm>

#include "backend/ServiceFailure.h"
#include "rules/RewardTypes.h"

namespace backend {

using bingo::TournamentRules;
using platform::Value;

namespace {

// Missing and negative amounts both count as 0, so a reward can never take anything from the
// player.
std::int64_t quantity(const Value& rewards, const char* type) {
    const Value v = rewards.get(type);
    return v.isNullish() ? 0 : std::max<std::int64_t>(0, v.toInt64());
}

int count(const Value& items, const char* id) {
    return std::max(0, items.get(id).toInt());
}

}  // namespace

// The free entry has one row per player, whatever the room, so using it in one room makes it wait
// in all of them. Rounds in play are kept by player, room and game round.
bool TournamentService::createTables() {
    auto unit = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS tournament_free ("
                       " player_id INTEGER PRIMARY KEY, next_free INTEGER NOT NULL)") &&
           db_.execute("CREATE TABLE IF NOT EXISTS tournament_rounds ("
                       " player_id INTEGER NOT NULL, room_id TEXT NOT NULL, game_round INTEGER NOT NULL,"
                       " round INTEGER NOT NULL, PRIMARY KEY (player_id, room_id, game_round))");
}

// answer() takes any name other than the claim and the free round as a paid entry, so a call added
// here needs its own branch there.
bool TournamentService::answers(const std::string& api) {
    return api == "Tournament.getFreeRound" || api == "Tournament.buyRounds" || api == "Tournament.claimReward";
}

// Gives nullopt when the room's "level_info" holds no tournament settings, which is how other
// rooms are told apart.
std::optional<TournamentRules::Params> TournamentService::paramsOf(const std::string& roomId) const {
    return TournamentRules::params(collections_.collectionOf(roomId).get("level_info"));
}

std::int64_t TournamentService::freeEntryLeft(std::int64_t userId, std::int64_t now) {
    auto unit = db_.lock();
    Database::Statement row(db_, "SELECT next_free FROM tournament_free WHERE player_id = ?1");
    row.bind(1, userId);
    // A player without a row has never used the free entry; 0 makes it ready at once.
    const std::int64_t next = row.step() ? row.integer(0) : 0;
    // Returns the seconds left, or -1 when ready, never 0: with next at 1000, a time of 400 gives
    // 600 and a time of 1000 gives -1.
    return next > now ? next - now : -1;
}

Value TournamentService::answer(const std::string& api, const Value& params, std::int64_t userId, std::int64_t now) {
    const Value room = params.get("room_id");
    if (room.isNullish() || room.toString().empty()) return failed(kErrorMalformed, "room_id is missing");
    const std::string roomId = room.toString();
    const auto tournament = paramsOf(roomId);
    if (!tournament) return failed(kErrorRefused, "not a tournament room: " + roomId);
    if (api == "Tournament.claimReward") return claim(roomId, *tournament, userId);
    return enter(roomId, *tournament, userId, now, api == "Tournament.getFreeRound");
}

Value TournamentService::enter(const std::string& roomId, const TournamentRules::Params& params, std::int64_t userId,
                               std::int64_t now, bool free) {
    if (free && freeEntryLeft(userId, now) > 0) return failed(kErrorRefused, "the free entry is not ready");
    auto unit = db_.writing();
    const Value items = collections_.itemCounts(userId, roomId);
    // The mark stays until the reward is claimed, so a finished but unclaimed tournament also
    // blocks a new entry and its scores are not wiped.
    if (count(items, TournamentRules::ITM_ID_ACTIVE) > 0) return failed(kErrorRefused, "a tournament is entered");
    if (free) {
        Database::Statement put(db_, "INSERT INTO tournament_free (player_id, next_free) VALUES (?1, ?2)"
                                     " ON CONFLICT (player_id) DO UPDATE SET next_free = ?2");
        put.bind(1, userId).bind(2, now + FREE_ENTRY_SECONDS);
        if (!put.run()) return failed(kErrorRefused, "not saved");
    } else {
        PlayerStore::Delta fee;
        // The fee is a negative change, which addProgress() refuses when the chips do not cover
        // it.
        fee.chips = -params.entryFee;
        if (!players_.addProgress(userId, fee)) return failed(kErrorRefused, "not enough chips");
    }
    // A new tournament starts from no points.
    Value change = Value::object();
    change.set(TournamentRules::ITM_ID_ACTIVE, 1);
    // changeItems() adds to the counts, so each target is written as a difference. With 3 rounds
    // to give and 1 still there the change is +2, and a score of 40 gets -40 to reach 0.
    change.set(TournamentRules::ITM_ID_ROUND_LEFT, params.rounds - count(items, TournamentRules::ITM_ID_ROUND_LEFT));
    for (const char* id : {TournamentRules::ITM_ID_ROUND_1_SCORE, TournamentRules::ITM_ID_ROUND_2_SCORE,
                           TournamentRules::ITM_ID_ROUND_3_SCORE})
        change.set(id, -count(items, id));
    if (!collections_.changeItems(userId, roomId, change)) {
        unit.rollback();
        return failed(kErrorRefused, "not saved");
    }
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("room_id", roomId);
    reply.set("rounds", params.rounds);
    if (free) reply.set("time_left", FREE_ENTRY_SECONDS);
    return reply;
}

Value TournamentService::claim(const std::string& roomId, const TournamentRules::Params& params, std::int64_t userId) {
    auto unit = db_.writing();
    const Value items = collections_.itemCounts(userId, roomId);
    if (count(items, TournamentRules::ITM_ID_ACTIVE) < 1) return failed(kErrorRefused, "no tournament entered");
    if (count(items, TournamentRules::ITM_ID_ROUND_LEFT) > 0) return failed(kErrorRefused, "rounds are left to play");
    const std::int64_t total = count(items, TournamentRules::ITM_ID_ROUND_1_SCORE) +
                               count(items, TournamentRules::ITM_ID_ROUND_2_SCORE) +
                               count(items, TournamentRules::ITM_ID_ROUND_3_SCORE);
    // An index below 0 means the total reached no reward. The claim still goes through with an
    // empty reward, so the tournament closes, and the reply carries that index as "slab".
    const int index = TournamentRules::rewardIndex(params.slabs, total);
    const Value reward = index < 0 ? Value::object() : params.slabs[static_cast<std::size_t>(index)].reward;
    // Only these five kinds are credited, while the reply repeats the whole reward object.
    PlayerStore::Delta paid;
    paid.chips = quantity(reward, rules::RewardTypes::CHIPS);
    paid.coins = quantity(reward, rules::RewardTypes::COINS);
    paid.boosters = quantity(reward, rules::RewardTypes::BOOSTERS);
    paid.keys = quantity(reward, rules::RewardTypes::KEYS);
    paid.xp = quantity(reward, rules::RewardTypes::XP);
    Value change = Value::object();
    change.set(TournamentRules::ITM_ID_ACTIVE, -count(items, TournamentRules::ITM_ID_ACTIVE));
    for (const char* id : {TournamentRules::ITM_ID_ROUND_1_SCORE, TournamentRules::ITM_ID_ROUND_2_SCORE,
                           TournamentRules::ITM_ID_ROUND_3_SCORE})
        change.set(id, -count(items, id));
    // Payment and clearing stand or fall together: a reward paid with the mark still set could be
    // claimed again.
    if (!players_.addProgress(userId, paid) || !collections_.changeItems(userId, roomId, change)) {
        unit.rollback();
        return failed(kErrorRefused, "not saved");
    }
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("room_id", roomId);
    reply.set("points", total);
    reply.set("slab", index);
    reply.set("rwd_info", reward);
    return reply;
}

// No unit of work is opened here, so recording the round and taking it off the count are one step
// only under a unit held by the caller.
bool TournamentService::takeRound(std::int64_t userId, const std::string& roomId, std::int64_t gameRound) {
    const auto params = paramsOf(roomId);
    const Value items = collections_.itemCounts(userId, roomId);
    const int left = count(items, TournamentRules::ITM_ID_ROUND_LEFT);
    if (!params || count(items, TournamentRules::ITM_ID_ACTIVE) < 1 || left < 1) return false;
    // A repeated game round replaces its old record, so there is one record per game.
    Database::Statement keep(db_, "INSERT OR REPLACE INTO tournament_rounds (player_id, room_id, game_round, round)"
                                  " VALUES (?1, ?2, ?3, ?4)");
    keep.bind(1, userId)
        .bind(2, roomId)
        .bind(3, gameRound)
        .bind(4, static_cast<std::int64_t>(params->rounds - left + 1));
    if (!keep.run()) return false;
    Value change = Value::object();
    change.set(TournamentRules::ITM_ID_ROUND_LEFT, -1);
    return collections_.changeItems(userId, roomId, change);
}

// Reads the record and removes it, so each taken round can be scored or given back once; a second
// call gets 0.
int TournamentService::takenRound(std::int64_t userId, const std::string& roomId, std::int64_t gameRound) {
    Database::Statement find(db_, "SELECT round FROM tournament_rounds"
                                  " WHERE player_id = ?1 AND room_id = ?2 AND game_round = ?3");
    find.bind(1, userId).bind(2, roomId).bind(3, gameRound);
    if (!find.step()) return 0;
    const int round = static_cast<int>(find.integer(0));
    Database::Statement forget(db_, "DELETE FROM tournament_rounds"
                                    " WHERE player_id = ?1 AND room_id = ?2 AND game_round = ?3");
    forget.bind(1, userId).bind(2, roomId).bind(3, gameRound);
    // When the delete fails the answer is 0, as for no record, so the callers change no counts
    // while the record may still exist.
    return forget.run() ? round : 0;
}

bool TournamentService::releaseRound(std::int64_t userId, const std::string& roomId, std::int64_t gameRound) {
    // True also means there was nothing to give back; false is kept for a failed change. After a
    // release the count is back where it was, so the next game gets the same round number.
    if (takenRound(userId, roomId, gameRound) < 1) return true;
    if (count(collections_.itemCounts(userId, roomId), TournamentRules::ITM_ID_ACTIVE) < 1) return true;
    Value change = Value::object();
    change.set(TournamentRules::ITM_ID_ROUND_LEFT, 1);
    return collections_.changeItems(userId, roomId, change);
}

bool TournamentService::roundPoints(std::int64_t userId, const std::string& roomId, std::int64_t gameRound,
                                    std::int64_t points) {
    // The record is taken before the points are looked at, so a game that scored nothing still
    // uses up its round.
    const int round = takenRound(userId, roomId, gameRound);
    if (round < 1 || points <= 0) return true;
    // Without an active tournament the points are dropped, so a late result does not leave a score
    // behind after the claim.
    if (count(collections_.itemCounts(userId, roomId), TournamentRules::ITM_ID_ACTIVE) < 1) return true;
    Value change = Value::object();
    // The round number picks the score item, so each round's points stay apart until claim() adds
    // them up.
    change.set(TournamentRules::getCollectionId(round), points);
    return collections_.changeItems(userId, roomId, change);
}

}  // namespace backend
