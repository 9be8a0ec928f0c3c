/*
 * Issues reward offers under random tokens and pays them into a player's counters. The issue
 * methods filter quantities through cleanRewards and store them as JSON. The collect methods find
 * the offer, record the claim and call pay inside one writing unit, which is rolled back when the
 * claim or the payment fails. An offer is shown to the client only after that unit has committed.
 * The tables from createTables have to exist before the other database work.
 */
#include "backend/DeviceRewards.h"

#include <algorithm>
#include <cctype>

#include "backend/SessionSigner.h"
#include "platform/value/Json.h"
#include "rules/RewardTypes.h"

namespace backend {

using platform::Value;

namespace {

constexpr std::size_t kTokenLength = 64;

// Exactly 64 lower-case hexadecimal digits. isxdigit also accepts A to F, which the isupper test
// takes out again.
bool isToken(const std::string& text) {
    return text.size() == kTokenLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// Only whole quantities of the known kinds are stored, so a claim pays exactly what was issued.
Value cleanRewards(const Value& rewards) {
    Value out = Value::object();
    if (!rewards.isObject()) return out;
    for (const char* type : rules::RewardTypes::DEVICE) {
        const Value qty = rewards.get(type);
        // Unlisted types and quantities of 0 or less are dropped: {"1": 500, "2": 0} is stored as
        // {"1": 500}.
        if (qty.isNumber() && qty.toInt64() > 0) out.set(type, qty.toInt64());
    }
    return out;
}

// A refusal carries show_popup 0 and an empty list but no reason, so an unknown token and one
// already paid look alike to the client.
Value offerAnswer(bool show, const std::string& title, const std::string& message, const std::string& rewards) {
    Value answer = Value::object();
    answer.set("show_popup", show ? 1 : 0);
    if (!show) {
        answer.set("rwds", Value::array());
        return answer;
    }
    answer.set("title", title);
    answer.set("message", message);
    answer.set("rwds", platform::Json::parseOr(rewards, Value::object()));
    return answer;
}

}  // namespace

// The pair key of feed_claims lets many players collect one link, each of them once. A push reward
// belongs to one player, so a claimed flag in its own row is enough.
bool DeviceRewards::createTables() {
    auto guard = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS feed_links (token TEXT PRIMARY KEY, rewards TEXT NOT NULL,"
                       " title TEXT NOT NULL, message TEXT NOT NULL)") &&
           db_.execute("CREATE TABLE IF NOT EXISTS feed_claims (token TEXT NOT NULL, user_id INTEGER NOT NULL,"
                       " PRIMARY KEY (token, user_id))") &&
           db_.execute("CREATE TABLE IF NOT EXISTS push_rewards (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL,"
                       " rewards TEXT NOT NULL, title TEXT NOT NULL, message TEXT NOT NULL, claimed INTEGER NOT NULL)");
}

std::string DeviceRewards::issueLink(const Value& rewards, const std::string& title, const std::string& message) {
    const std::string token = SessionSigner::randomSecret();
    // Declared before the statement, so the statement is reset and back in its idle list by the
    // time the guard's destructor commits.
    auto guard = db_.writing();
    Database::Statement stmt(db_, "INSERT INTO feed_links (token, rewards, title, message) VALUES (?1, ?2, ?3, ?4)");
    stmt.bind(1, token).bind(2, platform::Json::stringify(cleanRewards(rewards))).bind(3, title).bind(4, message);
    return stmt.run() ? LINK_PREFIX + token : std::string();
}

std::string DeviceRewards::issuePush(std::int64_t userId, const Value& rewards, const std::string& title,
                                     const std::string& message) {
    const std::string hash = SessionSigner::randomSecret();
    auto guard = db_.writing();
    Database::Statement stmt(db_, "INSERT INTO push_rewards (hash, user_id, rewards, title, message, claimed)"
                                  " VALUES (?1, ?2, ?3, ?4, ?5, 0)");
    stmt.bind(1, hash).bind(2, userId).bind(3, platform::Json::stringify(cleanRewards(rewards)));
    stmt.bind(4, title).bind(5, message);
    return stmt.run() ? hash : std::string();
}

std::string DeviceRewards::tokenOf(const std::string& url) {
    // rfind with position 0 tests only the start of the text. What follows the prefix must be the
    // token alone, so a link with a further parameter gives an empty result.
    if (url.size() > MAX_LINK_LENGTH || url.rfind(LINK_PREFIX, 0) != 0) return {};
    const std::string token = url.substr(std::string(LINK_PREFIX).size());
    return isToken(token) ? token : std::string();
}

Value DeviceRewards::collectLink(std::int64_t userId, const Value& params) {
    Value answer = Value::object();
    const Value url = params.get("url");
    const std::string token = url.isString() ? tokenOf(url.stringValue()) : std::string();
    // Stands as the refusal for each path below that does not reach a successful commit.
    Value offer = offerAnswer(false, {}, {}, {});
    if (!token.empty()) {
        auto guard = db_.writing();
        Database::Statement find(db_, "SELECT rewards, title, message FROM feed_links WHERE token = ?1");
        find.bind(1, token);
        if (find.step()) {
            const Offer found{find.text(0), find.text(1), find.text(2)};
            // The unit took SQLite's write lock at its start, so no other connection can add a
            // claim between this look and the insert. The table's key would refuse a second row in
            // any case.
            Database::Statement claimed(db_, "SELECT 1 FROM feed_claims WHERE token = ?1 AND user_id = ?2");
            claimed.bind(1, token).bind(2, userId);
            if (!claimed.step()) {
                Database::Statement claim(db_, "INSERT INTO feed_claims (token, user_id) VALUES (?1, ?2)");
                claim.bind(1, token).bind(2, userId);
                if (!claim.run() || !pay(userId, platform::Json::parseOr(found.rewards, Value::object())))
                    guard.rollback();
                // After rollback() commit() returns false, so this one test covers a failed claim,
                // a failed payment and a failed commit.
                if (guard.commit()) offer = offerAnswer(true, found.title, found.message, found.rewards);
            }
        }
    }
    answer.set("feed_rwd", platform::Json::stringify(offer));
    return answer;
}

Value DeviceRewards::collectPush(std::int64_t userId, const Value& params) {
    const Value hash = params.get("hash");
    if (params.get("type").toString() != "notification" || !hash.isString() || !isToken(hash.stringValue()))
        return offerAnswer(false, {}, {}, {});
    auto guard = db_.writing();
    // The player's id is part of the search: another player's hash finds no row, just like a
    // claimed one.
    Database::Statement find(db_, "SELECT rewards, title, message FROM push_rewards"
                                  " WHERE hash = ?1 AND user_id = ?2 AND claimed = 0");
    find.bind(1, hash.stringValue()).bind(2, userId);
    if (!find.step()) return offerAnswer(false, {}, {}, {});
    const Offer found{find.text(0), find.text(1), find.text(2)};
    // Marked before paying and under the same write lock, so a repeated request waits for this
    // unit and then finds claimed = 1.
    Database::Statement claim(db_, "UPDATE push_rewards SET claimed = 1 WHERE hash = ?1");
    claim.bind(1, hash.stringValue());
    if (!claim.run() || !pay(userId, platform::Json::parseOr(found.rewards, Value::object()))) {
        guard.rollback();
        return offerAnswer(false, {}, {}, {});
    }
    if (!guard.commit()) return offerAnswer(false, {}, {}, {});
    return offerAnswer(true, found.title, found.message, found.rewards);
}

// Expects rewards as cleanRewards stored them. A false result makes the caller roll back the
// claim, which leaves it open for another try.
bool DeviceRewards::pay(std::int64_t userId, const Value& rewards) {
    // Added in one statement, so what the game server books meanwhile is not written over.
    PlayerStore::Delta delta;
    using T = rules::RewardTypes;
    delta.chips = rewards.get(T::CHIPS).toInt64();
    delta.coins = rewards.get(T::COINS).toInt64();
    delta.boosters = rewards.get(T::BOOSTERS).toInt64();
    delta.keys = rewards.get(T::KEYS).toInt64();
    delta.xp = rewards.get(T::XP).toInt64();
    return players_.addProgress(userId, delta);
}

}  // namespace backend
