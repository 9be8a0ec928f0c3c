/*
 * Lists a player's pending gifts and settles the ones the player accepts or ignores. Both paths
 * derive the social account from the stored login key and select requests by that recipient, so an
 * id belonging to someone else has no effect. A request starts as pending and becomes accepted or
 * ignored with the day of the decision, and those accepted rows are themselves the record from
 * which the day's remaining allowance is counted.
 */
#include "backend/social/GiftRequests.h"

#include <ctime>
#include <map>
#include <set>
#include <vector>

namespace backend {

namespace {

using platform::Value;

// giftsInfo spells the same prefix out in its SQL, so the two must change together.
constexpr const char* kLoginPrefix = "fb:";

// Reads the comma-separated ids in order and passes over anything unusable: "7,x,7,8" gives 7 and
// 8. Duplicates are compared as numbers, so "007" equals "7". The cap counts the ids kept, not the
// pieces read.
std::vector<std::int64_t> idsOf(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> seen;
    std::size_t start = 0;
    while (start <= text.size() && ids.size() < GiftRequests::MAX_IDS) {
        const auto comma = text.find(',', start);
        const std::string id = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Eighteen digits always fit a signed 64-bit integer, so stoll cannot overflow here.
        if (!id.empty() && id.size() <= 18 && id.find_first_not_of("0123456789") == std::string::npos) {
            const auto n = static_cast<std::int64_t>(std::stoll(id));
            if (seen.insert(n).second) ids.push_back(n);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

Value failure(const std::string& message) {
    Value entry = Value::object();
    entry.set("error", 4);
    entry.set("message", message);
    return entry;
}

}  // namespace

// An unknown type has an allowance of 0 and so is never accepted. A new type also needs a place in
// accept's loop and in its payment statement.
int GiftAllowances::of(const std::string& rewardType) const {
    if (rewardType == "1") return chips;
    if (rewardType == "3") return boosters;
    if (rewardType == "4") return keys;
    return 0;
}

// The prefix counts only at the very start: "fb:123" gives "123". Any other key gives an empty
// string, which callers take as not signed in through the network.
std::string GiftRequests::accountOf(const Player& player) {
    const std::string prefix = kLoginPrefix;
    return player.loginKey.rfind(prefix, 0) == 0 ? player.loginKey.substr(prefix.size()) : std::string();
}

// The text is stored as decided_day and compared for equality, so a change of format would make
// the day's accepted gifts stop counting.
std::string GiftRequests::today() const {
    std::time_t t = static_cast<std::time_t>(clock_());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

Value GiftRequests::giftsInfo(const Player& player) {
    Value list = Value::array();
    Value info = Value::object();
    info.set("result", list);
    const std::string account = accountOf(player);
    if (account.empty()) return info;
    auto guard = db_.lock();
    // The subquery finds the player who signed in with the sender's account and is NULL when there
    // is none. The join leaves out gifts whose sender has no account row.
    Database::Statement stmt(db_, "SELECT r.id, r.reward, r.qty, r.message, r.created, a.id, a.name,"
                                  " (SELECT p.id FROM players p WHERE p.login_key = 'fb:' || r.sender)"
                                  " FROM social_requests r JOIN social_accounts a ON a.id = r.sender"
                                  " WHERE r.recipient = ?1 AND r.kind = 'gift' AND r.status = 'pending' ORDER BY r.id");
    stmt.bind(1, static_cast<std::int64_t>(std::stoll(account)));
    while (stmt.step()) {
        Value gift = Value::object();
        gift.set("rwd_id", stmt.text(1));
        gift.set("qty", stmt.integer(2));
        gift.set("sender", std::to_string(stmt.integer(7)));
        Value json = Value::object();
        json.set("data", gift);
        Value from = Value::object();
        from.set("id", std::to_string(stmt.integer(5)));
        from.set("name", stmt.text(6));
        Value request = Value::object();
        request.set("id", std::to_string(stmt.integer(0)));
        request.set("json", json);
        request.set("from", from);
        request.set("message", stmt.text(3));
        request.set("created_time", std::to_string(stmt.integer(4)));
        list.push(request);
    }
    return info;
}

// Ids that are unknown, already decided or over the allowance are left out of the reply's lists
// without an error.
Value GiftRequests::accept(const Value& params, std::int64_t playerId) {
    const std::string action = params.get("action").isNullish() ? std::string() : params.get("action").toString();
    if (action != "accept" && action != "ignore") return failure("action must be accept or ignore");
    const auto ids = idsOf(params.get("req_id").isNullish() ? std::string() : params.get("req_id").toString());

    // Taken before the allowance is counted and held through the payment, so counting, marking and
    // paying belong to one write.
    auto guard = db_.writing();
    Database::Statement who(db_, "SELECT login_key FROM players WHERE id = ?1");
    who.bind(1, playerId);
    if (!who.step()) return failure("no such player");
    Player player;
    player.loginKey = who.text(0);
    const std::string account = accountOf(player);
    if (account.empty()) return failure("not signed in through the social network");
    const auto recipient = static_cast<std::int64_t>(std::stoll(account));
    const std::string day = today();

    std::map<std::string, int> left;
    // What counts is the number of requests, not their quantity: with 5 allowed for chips and 4
    // accepted today, one more may pass, however many chips it brings.
    for (const char* type : {"1", "3", "4"}) {
        Database::Statement used(db_, "SELECT COUNT(*) FROM social_requests WHERE recipient = ?1 AND reward = ?2"
                                      " AND status = 'accepted' AND decided_day = ?3");
        used.bind(1, recipient).bind(2, std::string(type)).bind(3, day);
        left[type] = allowances_.of(type) - (used.step() ? static_cast<int>(used.integer(0)) : 0);
    }

    Value accepted = Value::array();
    Value ignored = Value::array();
    std::map<std::string, std::int64_t> granted;
    for (const auto id : ids) {
        Database::Statement find(db_, "SELECT reward, qty FROM social_requests WHERE id = ?1 AND recipient = ?2"
                                      " AND kind = 'gift' AND status = 'pending'");
        find.bind(1, id).bind(2, recipient);
        if (!find.step()) continue;
        const std::string reward = find.text(0);
        const std::int64_t qty = find.integer(1);
        // Ignoring uses up no allowance, since only accepted rows are counted.
        if (action == "ignore") {
            Database::Statement mark(db_,
                                     "UPDATE social_requests SET status = 'ignored', decided_day = ?1 WHERE id = ?2");
            mark.bind(1, day).bind(2, id).run();
            ignored.push(std::to_string(id));
            continue;
        }
        // With one chip gift left and ids 11 and 12 both for chips, 11 is accepted and 12 stays
        // pending. The test also covers a count below zero, possible when the allowance was
        // lowered during the day.
        if (left[reward] <= 0) continue;
        --left[reward];
        Database::Statement mark(db_, "UPDATE social_requests SET status = 'accepted', decided_day = ?1 WHERE id = ?2");
        mark.bind(1, day).bind(2, id).run();
        accepted.push(std::to_string(id));
        granted[reward] += qty;
    }
    Database::Statement pay(db_, "UPDATE players SET chips = chips + ?1, boosters = boosters + ?2, keys = keys + ?3"
                                 " WHERE id = ?4");
    // Reading a missing type from the map adds it with 0, so the statement can name all three
    // columns and the reply's granted object lists all three types. If the payment fails, the
    // marks are rolled back with it; otherwise gifts would be used up unpaid.
    if (!pay.bind(1, granted["1"]).bind(2, granted["3"]).bind(3, granted["4"]).bind(4, playerId).run())
        guard.rollback();
    if (!guard.commit()) return failure("not saved");

    Value grants = Value::object();
    for (const auto& [type, qty] : granted)
        grants.set(type, qty);
    Value reply = Value::object();
    reply.set("accepted", accepted);
    reply.set("ignored", ignored);
    reply.set("granted", grants);
    return reply;
}

// Both accounts must be numeric text, as stoll throws when it finds no number. The day's allowance
// is not looked at here; it applies when the gift is accepted.
std::int64_t GiftRequests::addGift(const std::string& senderAccount, const std::string& recipientAccount,
                                   const std::string& rewardType, int qty, const std::string& message) {
    auto guard = db_.writing();
    Database::Statement insert(db_, "INSERT INTO social_requests (sender, recipient, kind, reward, qty, message,"
                                    " created, status) VALUES (?1, ?2, 'gift', ?3, ?4, ?5, ?6, 'pending')");
    insert.bind(1, static_cast<std::int64_t>(std::stoll(senderAccount)))
        .bind(2, static_cast<std::int64_t>(std::stoll(recipientAccount)))
        .bind(3, rewardType)
        .bind(4, static_cast<std::int64_t>(qty))
        .bind(5, message)
        .bind(6, clock_())
        .run();
    return db_.lastInsertId();
}

}  // namespace backend
