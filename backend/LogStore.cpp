#include "backend/LogStore.h"

#include "platform/value/Json.h"

namespace backend {

bool LogStore::createTables() {
    auto guard = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS logs ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, fields TEXT NOT NULL)");
}

bool LogStore::append(const std::string& kind, const Fields& fields) {
    platform::Value record = platform::Value::object();
    for (const auto& [key, value] : fields)
        record.set(key, value);
    auto guard = db_.writing();
    Database::Statement stmt(db_, "INSERT INTO logs (kind, fields) VALUES (?1, ?2)");
    return stmt.bind(1, kind).bind(2, platform::Json::stringify(record)).run();
}

std::vector<platform::Value> LogStore::records(const std::string& kind) {
    auto guard = db_.lock();
    Database::Statement stmt(db_, "SELECT fields FROM logs WHERE kind = ?1 ORDER BY id");
    stmt.bind(1, kind);
    std::vector<platform::Value> out;
    while (stmt.step())
        out.push_back(platform::Json::parseOr(stmt.text(0), platform::Value::object()));
    return out;
}

}  // namespace backend
