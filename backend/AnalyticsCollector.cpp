/*
 * Checks a posted batch of hits in full, then writes it under one database guard, one row per hit.
 * Tracker, type and name go into columns of their own, while the body column keeps the whole hit
 * as JSON, and reading back parses that column again.
 */
#include "backend/AnalyticsCollector.h"

#include "platform/value/Json.h"

namespace backend {

using platform::Value;

namespace {

// A short text field of a hit, or empty when it is missing or not short text.
std::string field(const Value& hit, const char* key) {
    const Value v = hit.get(key);
    if (!v.isString()) return {};
    const std::string text = v.stringValue();
    // Overlong text counts as missing: a tracker of 257 bytes refuses the batch, while a name of
    // that length leaves only the name column empty.
    return text.size() <= AnalyticsCollector::MAX_FIELD_TEXT ? text : std::string();
}

}  // namespace

bool AnalyticsCollector::createTables() {
    auto guard = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS analytics_hits ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT, tracker TEXT NOT NULL, type TEXT NOT NULL,"
                       " name TEXT NOT NULL, body TEXT NOT NULL)");
}

int AnalyticsCollector::store(const std::string& body, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return -1;
    };
    const auto parsed = platform::Json::parse(body);
    if (!parsed || !parsed->isObject()) return fail("not a JSON object");
    const Value hits = parsed->get("hits");
    if (!hits.isArray()) return fail("no hits");
    if (hits.length() > MAX_HITS_PER_POST) return fail("too many hits");
    // All hits are checked before the write begins, so a bad last hit costs no database work.
    for (const auto& hit : hits.elements()) {
        if (!hit.isObject() || field(hit, "tracker").empty() || field(hit, "type").empty())
            return fail("a hit without tracker or type");
    }
    auto guard = db_.writing();
    int stored = 0;
    for (const auto& hit : hits.elements()) {
        Database::Statement stmt(db_, "INSERT INTO analytics_hits (tracker, type, name, body) VALUES (?1, ?2, ?3, ?4)");
        stmt.bind(1, field(hit, "tracker")).bind(2, field(hit, "type")).bind(3, field(hit, "name"));
        stmt.bind(4, platform::Json::stringify(hit));
        if (!stmt.run()) {
            // Undoes the rows already inserted by this loop; if the third hit fails, the first two
            // go as well.
            guard.rollback();
            return fail("not stored");
        }
        ++stored;
    }
    return stored;
}

std::vector<Value> AnalyticsCollector::hits() {
    return hits(std::string());
}

std::vector<Value> AnalyticsCollector::hits(const std::string& tracker) {
    auto guard = db_.lock();
    // Ids grow with each insert, so ordering by id gives the order of arrival.
    Database::Statement stmt(db_, "SELECT body FROM analytics_hits WHERE ?1 = '' OR tracker = ?1 ORDER BY id");
    stmt.bind(1, tracker);
    std::vector<Value> out;
    while (stmt.step())
        out.push_back(platform::Json::parseOr(stmt.text(0), Value::object()));
    return out;
}

}  // namespace backend
