/*
 * Runs bingo games on one dealt card whose winning outcomes stay in the database until the client
 * has stored the marks they belong to. A call enters through answer(), which logs refusals, and
 * handle() finds the room's configuration and picks the operation. Buying charges chips and stores
 * card and secret, a save replaces the stored progress with a longer one, and validation judges
 * the claim, pays and deletes the game. These operations load the game inside the writing unit
 * that also stores their result, so the check and the change see the same row. The weekly clock
 * has its own table and belongs to the player, not to a room.
 */
#include "backend/CarnivalService.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "backend/DateText.h"
#include "backend/ServiceFailure.h"
#include "platform/value/Json.h"
#include "rules/RewardTypes.h"

namespace backend {

using bingo::CarnivalRules;
using platform::Value;

namespace {

// Numbers a card column draws from: column c holds c x 15 + 1 to c x 15 + 15.
constexpr int kColumnRange = 15;
// The merry-go-round's winning mark falls between these marks (0-based), when the card wins.
constexpr int kFirstWinningMark = 3;
// Both bounds belong to the range: 19 - 3 + 1 = 17 possible marks, so a winning card pays off on
// the 4th mark at the earliest and on the 20th at the latest.
constexpr int kLastWinningMark = 19;
// A draw below this makes a merry-go-round card a winner. Otherwise the secret holds -1, which no
// mark index equals, so that card cannot win however many marks are made.
constexpr double kWinningCardChance = 0.7;

// Anything but an array reads as an empty list, so a caller must check an index against the size
// before using it, as outcomesOf() and revealed() do.
std::vector<int> intsOf(const Value& list) {
    std::vector<int> out;
    if (list.isArray())
        for (const auto& v : list.elements())
            out.push_back(v.toInt());
    return out;
}

// A reward entry that is missing counts as 0 and a negative one is raised to 0, so an entry of the
// configuration cannot take anything from the player.
std::int64_t quantity(const Value& rewards, const char* type) {
    const Value v = rewards.get(type);
    return v.isNullish() ? 0 : std::max<std::int64_t>(0, v.toInt64());
}

}  // namespace

// One generator, seeded here, deals the cards of all players and rooms, so a card depends on the
// draws made before it as well as on the seed.
CarnivalService::CarnivalService(Database& db, PlayerStore& players, CollectionService& collections, std::uint64_t seed)
    : db_(db),
      players_(players),
      collections_(collections),
      random_(seed) {}

// The key of carnival_games limits a player to one game a room, and a row there means that the
// game is running: buying makes it, discarding or validating deletes it. carnival_weeks has one
// row a player, made by the first week() call that finds none.
bool CarnivalService::createTables() {
    auto unit = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS carnival_games ("
                       " player_id INTEGER NOT NULL, room_id TEXT NOT NULL, card TEXT NOT NULL, secret TEXT NOT NULL,"
                       " cost INTEGER NOT NULL, progress TEXT NOT NULL, updated_at TEXT NOT NULL,"
                       " PRIMARY KEY (player_id, room_id))") &&
           db_.execute("CREATE TABLE IF NOT EXISTS carnival_weeks ("
                       " player_id INTEGER PRIMARY KEY, started INTEGER NOT NULL)");
}

// handle() treats a name it does not test for as a discard, so a name may be added here only
// together with its own branch there.
bool CarnivalService::answers(const std::string& api) {
    return api == "Bingo.buyCard" || api == "Bingo.update" || api == "Bingo.useBooster" || api == "Bingo.validate" ||
           api == "Bingo.discard" || api == "Bingo.reset";
}

// The configuration is JSON text inside the room's setting and is parsed anew at each call. A room
// passes only with an object that has at least one price and a numeric max_daubs, so the other
// methods read max_daubs without checking it again.
std::optional<Value> CarnivalService::configOf(const std::string& roomId) const {
    const Value text = collections_.settingsRoom(roomId).get("carnival");
    if (!text.isString()) return std::nullopt;
    const Value config = platform::Json::parseOr(text.stringValue(), Value(nullptr));
    if (!config.isObject() || CarnivalRules::prices(config).empty() || !config.get("max_daubs").isNumber())
        return std::nullopt;
    return config;
}

// Takes no lock itself: the callers already hold a read lock or a writing unit. A card or secret
// that does not parse becomes an empty object and unreadable progress becomes a game without
// marks, while the row still counts as a running game.
std::optional<CarnivalService::Game> CarnivalService::load(std::int64_t userId, const std::string& roomId) {
    Database::Statement row(db_, "SELECT card, secret, cost, progress, updated_at FROM carnival_games"
                                 " WHERE player_id = ?1 AND room_id = ?2");
    row.bind(1, userId).bind(2, roomId);
    if (!row.step()) return std::nullopt;
    Game game;
    game.card = platform::Json::parseOr(row.text(0), Value::object());
    game.secret = platform::Json::parseOr(row.text(1), Value::object());
    game.cost = row.integer(2);
    game.progress = CarnivalRules::parseProgress(Value(row.text(3))).value_or(CarnivalRules::Progress{});
    game.updatedAt = row.text(4);
    return game;
}

// For a row that exists, only progress and updated_at are written. Card, secret and cost stay as
// they were at the purchase whatever the Game passed in holds, so a later save cannot alter what
// was dealt or paid.
bool CarnivalService::save(std::int64_t userId, const std::string& roomId, const Game& game, const std::string& now) {
    Database::Statement write(db_, "INSERT INTO carnival_games (player_id, room_id, card, secret, cost, progress,"
                                   " updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (player_id, room_id)"
                                   " DO UPDATE SET progress = ?6, updated_at = ?7");
    write.bind(1, userId)
        .bind(2, roomId)
        .bind(3, platform::Json::stringify(game.card))
        .bind(4, platform::Json::stringify(game.secret))
        .bind(5, game.cost)
        .bind(6, platform::Json::stringify(CarnivalRules::progressValue(game.progress)))
        .bind(7, now);
    return write.run();
}

// Opens no unit of its own, because the discard and validate() call it inside theirs. Once the row
// is gone, buyCard() accepts a new purchase for the room.
bool CarnivalService::drop(std::int64_t userId, const std::string& roomId) {
    Database::Statement del(db_, "DELETE FROM carnival_games WHERE player_id = ?1 AND room_id = ?2");
    del.bind(1, userId).bind(2, roomId);
    return del.run();
}

// A player without a row and one whose week has run out both give nullopt. A week is over at
// exactly WEEK_SECONDS, so a value returned is at least 1.
std::optional<std::int64_t> CarnivalService::weekLeft(std::int64_t userId, std::int64_t now) {
    auto reading = db_.lock();
    Database::Statement row(db_, "SELECT started FROM carnival_weeks WHERE player_id = ?1");
    row.bind(1, userId);
    if (row.step() && now - row.integer(0) < WEEK_SECONDS) return row.integer(0) + WEEK_SECONDS - now;
    return std::nullopt;
}

std::int64_t CarnivalService::week(std::int64_t userId, std::int64_t now) {
    // Nearly always the week still runs, and only a read is needed: it waits for no writer.
    if (const auto left = weekLeft(userId, now)) return *left;
    // The row is read again under the writing unit, since another call may have begun the new week
    // after the quick read above.
    auto unit = db_.writing();
    Database::Statement row(db_, "SELECT started FROM carnival_weeks WHERE player_id = ?1");
    row.bind(1, userId);
    // These defaults serve a player without a row: the week starts now, its row is written, and
    // the collection is left alone.
    std::int64_t started = now;
    bool write = true;
    if (row.step()) {
        started = row.integer(0);
        write = false;
        // The start moves on by whole weeks of 604800 seconds. With started 1000 and now 1500000,
        // the 1499000 seconds passed hold two weeks, so started becomes 1210600 and 315400 seconds
        // are left.
        if (now - started >= WEEK_SECONDS) {
            // Weeks follow one another from the first, however long the player was away.
            started += (now - started) / WEEK_SECONDS * WEEK_SECONDS;
            write = true;
            if (!collections_.clearAll(userId, COLLECTION_ROOM)) unit.rollback();
        }
    }
    if (write) {
        Database::Statement put(db_, "INSERT INTO carnival_weeks (player_id, started) VALUES (?1, ?2)"
                                     " ON CONFLICT (player_id) DO UPDATE SET started = ?2");
        put.bind(1, userId).bind(2, started);
        if (!put.run()) unit.rollback();
    }
    unit.commit();
    return started + WEEK_SECONDS - now;
}

// The lock spans the whole loop, so the games of all rooms come from one state of the table. The
// week's seconds are passed in because week() may write and must not run under this read lock.
Value CarnivalService::soloBingo(std::int64_t userId, std::int64_t weekSecondsLeft) {
    Value configs = Value::object();
    Value saved = Value::object();
    auto unit = db_.lock();
    for (const auto& roomId : collections_.roomIds()) {
        // A room without a valid carnival configuration is passed over together with its stored
        // game, so a client gets no game whose rules it was not sent.
        const auto config = configOf(roomId);
        if (!config) continue;
        configs.set(roomId, *config);
        const auto game = load(userId, roomId);
        if (!game) continue;
        Value cardData = Value::object();
        // The card goes through revealed(), not straight from the row, or a resumed duck hunt
        // would show its unmarked targets.
        cardData.set("cards", Value::array({revealed(*config, *game)}));
        cardData.set("card_cost", game->cost);
        Value record = Value::object();
        record.set("room_id", roomId);
        record.set("progress_data", platform::Json::stringify(CarnivalRules::progressValue(game->progress)));
        record.set("card_data", platform::Json::stringify(cardData));
        record.set("updated_at", game->updatedAt);
        saved.set("game_" + roomId, record);
    }
    Value solo = Value::object();
    // The configurations, like progress_data and card_data, travel as JSON text inside the value,
    // while user_data stays an object. A reader has to parse those texts a second time.
    solo.set("room_config", platform::Json::stringify(configs));
    solo.set("user_data", saved);
    solo.set("time_left", weekSecondsLeft);
    return solo;
}

Value CarnivalService::answer(const std::string& api, const Value& params, std::int64_t userId, std::int64_t now) {
    Value reply = handle(api, params, userId, now);
    if (reply.has("error"))
        std::clog << "[CarnivalService] " << api << " of player " << userId << " in room "
                  << params.get("room_id").toString() << " refused: " << reply.get("message").toString() << '\n';
    return reply;
}

Value CarnivalService::handle(const std::string& api, const Value& params, std::int64_t userId, std::int64_t now) {
    const Value room = params.get("room_id");
    if (room.isNullish() || room.toString().empty()) return failed(kErrorMalformed, "room_id is missing");
    const std::string roomId = room.toString();
    // The week belongs to the player, so this call comes before the room's configuration is looked
    // up and works for a room that is no carnival room. It begins a new week only if the current
    // one has ended.
    if (api == "Bingo.reset") {
        Value reply = Value::object();
        reply.set("time_left", week(userId, now));
        return reply;
    }
    const auto config = configOf(roomId);
    if (!config) return failed(kErrorRefused, "not a carnival room: " + roomId);
    if (api == "Bingo.buyCard") return buyCard(roomId, *config, params, userId, now);
    if (api == "Bingo.update") return save(roomId, *config, params, userId, now, false);
    if (api == "Bingo.useBooster") return save(roomId, *config, params, userId, now, true);
    if (api == "Bingo.validate") return validate(roomId, *config, params, userId, now);
    // Among the names answers() accepts, only the discard is left here. It deletes the game and
    // gives none of the price back.
    auto unit = db_.writing();
    if (!drop(userId, roomId) || !unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("room_id", roomId);
    return reply;
}

// Returns what the client may see and puts the outcomes into secret, which the caller stores
// beside the card. Cells are numbered column by column, so card_nums, the targets and the marks
// share one index: with 5 rows, row 3 of column 2 is cell 13.
Value CarnivalService::deal(const Value& config, Value& secret) {
    Value numbers = Value::array();
    for (int c = 0; c < CarnivalRules::COLUMNS; ++c) {
        std::vector<int> pool;
        for (int n = 1; n <= kColumnRange; ++n)
            pool.push_back(c * kColumnRange + n);
        // Shuffling the column's whole range and cutting it to ROWS gives numbers without repeats.
        // Column 2, for instance, draws from 31 to 45. Sorting then puts the chosen ones in rising
        // order.
        random_.shuffle(pool);
        pool.resize(CarnivalRules::ROWS);
        std::sort(pool.begin(), pool.end());
        for (int n : pool)
            numbers.push(n);
    }
    Value hidden = Value::array();
    Value plain = Value::array();
    for (int i = 0; i < CarnivalRules::CELLS; ++i)
        plain.push(0);
    secret = Value::object();
    if (isDuckHunt(config)) {
        // One or two targets in every column, so that any duck can be shot.
        std::vector<int> targets(CarnivalRules::CELLS, 0);
        for (int c = 0; c < CarnivalRules::COLUMNS; ++c) {
            // The rows are written out here and must change together with CarnivalRules::ROWS.
            // Taking the first one or two of the shuffled list keeps two targets of a column from
            // falling on the same cell.
            std::vector<int> rows = {0, 1, 2, 3, 4};
            random_.shuffle(rows);
            const int count = 1 + static_cast<int>(random_.index(2));
            for (int r = 0; r < count; ++r)
                targets[static_cast<std::size_t>(c * CarnivalRules::ROWS + rows[static_cast<std::size_t>(r)])] = 1;
        }
        // The card tells no target: each save answers for the marks made (see revealed()).
        Value kept = Value::array();
        for (int t : targets) {
            kept.push(t);
            hidden.push(0);
        }
        secret.set("targets", kept);
    } else {
        // The outcome of each mark stays here; the card only shows where the box and the red
        // horses stand, and each save answers the outcomes of the marks made.
        const int box = static_cast<int>(random_.index(CarnivalRules::WINDOW_SLOTS));
        const int red = static_cast<int>(random_.index(CarnivalRules::WINDOW_SLOTS));
        const int win =
            random_.next() < kWinningCardChance
                ? kFirstWinningMark + static_cast<int>(random_.index(kLastWinningMark - kFirstWinningMark + 1))
                : -1;
        secret.set("win", win);
        // The zeros keep the cell part of bhid_set1 as long as in the duck hunt. The positions of
        // box and red follow it, so the list has CELLS + 2 entries here.
        for (int i = 0; i < CarnivalRules::CELLS; ++i)
            hidden.push(0);
        hidden.push(box);
        hidden.push(red);
    }
    Value card = Value::object();
    card.set("id", 0);
    card.set("card_nums", numbers);
    card.set("bhid_set1", hidden);
    card.set("bhid_set2", plain);
    return card;
}

Value CarnivalService::buyCard(const std::string& roomId, const Value& config, const Value& params, std::int64_t userId,
                               std::int64_t now) {
    const Value cost = params.get("card_cost");
    const auto prices = CarnivalRules::prices(config);
    // The client names the price, but only an amount listed in the room's configuration is taken.
    // The same amount later selects the thresholds and the per-price figures in validate().
    if (!cost.isNumber() || std::find(prices.begin(), prices.end(), cost.toInt64()) == prices.end())
        return failed(kErrorRefused, "not a price of the room");
    if (!params.get("no_of_cards").isNullish() && params.get("no_of_cards").toInt() != 1)
        return failed(kErrorRefused, "a carnival game has one card");
    // The search for a running game, the charge and the new row share one unit, so a second
    // purchase cannot slip in between the check and the save.
    auto unit = db_.writing();
    if (load(userId, roomId)) return failed(kErrorRefused, "a game of the room is in progress");
    PlayerStore::Delta charge;
    charge.chips = -cost.toInt64();
    if (!players_.addProgress(userId, charge)) return failed(kErrorRefused, "not enough chips");
    Game game;
    game.cost = cost.toInt64();
    game.card = deal(config, game.secret);
    // The chips are already charged at this point, and the rollback gives them back when the game
    // cannot be stored.
    if (!save(userId, roomId, game, dateText(now))) {
        unit.rollback();
        return failed(kErrorRefused, "not saved");
    }
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("cards", Value::array({game.card}));
    reply.set("card_cost", game.cost);
    return reply;
}

// Entry i answers for the i-th mark in the order made. In the merry-go-round only the mark's
// number counts, not its cell: with win 5 and eight marks the list is 0, 0, 0, 0, 0, 1, 0, 0.
Value CarnivalService::outcomesOf(const Value& config, const Game& game) {
    Value out = Value::array();
    if (isDuckHunt(config)) {
        const auto targets = intsOf(game.secret.get("targets"));
        // The cast turns a negative cell into a huge index, so this one comparison catches both
        // ends. A cell outside the stored targets answers 0.
        for (int cell : game.progress.daubSeq)
            out.push(static_cast<std::size_t>(cell) < targets.size() ? targets[static_cast<std::size_t>(cell)] : 0);
        return out;
    }
    const int win = game.secret.get("win").isNumber() ? game.secret.get("win").toInt() : -1;
    for (std::size_t i = 0; i < game.progress.daubSeq.size(); ++i)
        out.push(static_cast<int>(i) == win ? 1 : 0);
    return out;
}

// A merry-go-round card holds no outcome and is returned as dealt. For the duck hunt a new card
// takes over every key and then gets its own bhid_set1, with a target's 1 only on marked cells.
Value CarnivalService::revealed(const Value& config, const Game& game) {
    if (!isDuckHunt(config)) return game.card;
    const auto targets = intsOf(game.secret.get("targets"));
    Value hidden = Value::array();
    for (int i = 0; i < CarnivalRules::CELLS; ++i)
        hidden.push(0);
    for (int cell : game.progress.daubSeq)
        if (static_cast<std::size_t>(cell) < targets.size())
            hidden.setAt(static_cast<std::size_t>(cell), targets[static_cast<std::size_t>(cell)]);
    Value card = Value::object();
    for (const auto& key : game.card.keys())
        card.set(key, game.card.get(key));
    card.set("bhid_set1", hidden);
    return card;
}

Value CarnivalService::save(const std::string& roomId, const Value& config, const Value& params, std::int64_t userId,
                            std::int64_t now, bool booster) {
    const auto progress = CarnivalRules::parseProgress(params.get("gameData"));
    if (!progress) return failed(kErrorMalformed, "gameData is no progress");
    auto unit = db_.writing();
    auto game = load(userId, roomId);
    if (!game) return failed(kErrorRefused, "no game of the room in progress");
    // The client sends its whole progress each time, and it must continue what is stored.
    // Otherwise a player could take back a mark after learning its outcome.
    if (!CarnivalRules::extends(game->progress, *progress)) return failed(kErrorRefused, "the marks were changed");
    if (progress->plainDaubs() > config.get("max_daubs").toInt()) return failed(kErrorRefused, "too many daubs");
    // The subtraction is unsigned: a list shorter than the stored one would wrap to a huge number,
    // which the next test refuses as well, being neither 0 nor 1.
    const std::size_t newBoosters = progress->booster.size() - game->progress.booster.size();
    if (newBoosters != (booster ? 1u : 0u))
        return failed(kErrorRefused, booster ? "one booster cell a call" : "booster cells go with their own call");
    if (!CarnivalRules::boostersEarned(*progress)) return failed(kErrorRefused, "the booster is not earned");
    if (booster) {
        PlayerStore::Delta take;
        // The booster is taken in the same unit that stores its cell, so a failed save gives it
        // back.
        take.boosters = -1;
        if (!players_.addProgress(userId, take)) return failed(kErrorRefused, "no booster left");
    }
    game->progress = *progress;
    if (!save(userId, roomId, *game, dateText(now))) {
        unit.rollback();
        return failed(kErrorRefused, "not saved");
    }
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    // The outcomes are told only after the commit, because a client must not learn the result of a
    // mark the server did not keep. They cover all marks so far, not just the new ones.
    Value reply = Value::object();
    reply.set("room_id", roomId);
    reply.set("daubs", progress->plainDaubs());
    reply.set("outcomes", outcomesOf(config, *game));
    return reply;
}

bool CarnivalService::supportsBingo(const Value& config, const Game& game) const {
    if (isDuckHunt(config)) {
        // At least one hit is needed, even if duck_shot is 0 or negative.
        const int goal = std::max(1, config.get("duck_shot").toInt());
        return CarnivalRules::ducksShot(intsOf(game.secret.get("targets")), game.progress) >= goal;
    }
    const int win = game.secret.get("win").isNumber() ? game.secret.get("win").toInt() : -1;
    // The winning mark must already have been made: with win 5, six marks are needed before the
    // claim holds.
    return win >= 0 && static_cast<std::size_t>(win) < game.progress.daubSeq.size();
}

Value CarnivalService::validate(const std::string& roomId, const Value& config, const Value& params,
                                std::int64_t userId, std::int64_t now) {
    const auto progress = CarnivalRules::parseProgress(params.get("gameData"));
    if (!progress) return failed(kErrorMalformed, "gameData is no progress");
    const bool claimed = params.get("isBingo").toBool();
    // This comes before the unit below for two reasons: week() may open a writing unit of its own,
    // and an ended week has to be cleared before the balloon is added, or the balloon would be
    // wiped with the old collection.
    week(userId, now);
    auto unit = db_.writing();
    auto game = load(userId, roomId);
    if (!game) return failed(kErrorRefused, "no game of the room in progress");
    // New plain marks may arrive with this call, but the booster cells must equal the stored ones,
    // since only the booster call charges for them.
    if (!CarnivalRules::extends(game->progress, *progress) || progress->booster != game->progress.booster)
        return failed(kErrorRefused, "the marks were changed");
    const int plain = progress->plainDaubs();
    if (plain > config.get("max_daubs").toInt()) return failed(kErrorRefused, "too many daubs");
    game->progress = *progress;
    if (claimed && !supportsBingo(config, *game)) return failed(kErrorRefused, "the marks make no bingo on this card");

    PlayerStore::Delta paid;
    // Experience is paid for the plain marks with or without a bingo, and the fraction is dropped:
    // 7 marks at 1.5 each give 10.
    paid.xp = static_cast<std::int64_t>(std::floor(plain * CarnivalRules::perPrice(config, "daub_xp", game->cost)));
    Value rewards = Value::object();
    int balloons = 0;
    if (claimed) {
        const auto threshold = CarnivalRules::thresholdFor(CarnivalRules::thresholds(config, game->cost), plain);
        if (threshold) {
            rewards = threshold->reward;
            balloons = 1;
        }
        paid.chips = quantity(rewards, rules::RewardTypes::CHIPS);
        paid.coins = quantity(rewards, rules::RewardTypes::COINS);
        paid.boosters = quantity(rewards, rules::RewardTypes::BOOSTERS);
        paid.keys = quantity(rewards, rules::RewardTypes::KEYS);
        // Added, not assigned, so the experience for the marks above is kept.
        paid.xp += quantity(rewards, rules::RewardTypes::XP);
        Value balloon = Value::object();
        balloon.set(BALLOON_ITEM, 1);
        // changeItems() opens no unit and so takes part in this one. The rwd_multi figure goes
        // into the collection's extra data, the chip pot that CollectionService::claim() pays out
        // for this room.
        if (!collections_.changeItems(userId, COLLECTION_ROOM, balloon,
                                      CarnivalRules::perPrice(config, "rwd_multi", game->cost))) {
            unit.rollback();
            return failed(kErrorRefused, "not saved");
        }
    }
    // Payment and deletion belong together: with the row gone, a repeated validation finds no game
    // and is refused, so a game is paid once.
    if (!players_.addProgress(userId, paid) || !drop(userId, roomId)) {
        unit.rollback();
        return failed(kErrorRefused, "not saved");
    }
    if (!unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("room_id", roomId);
    reply.set("isBingo", claimed);
    reply.set("daubs", plain);
    reply.set("xp", paid.xp);
    reply.set("rwd_info", rewards);
    reply.set("balloons", balloons);
    return reply;
}

}  // namespace backend
