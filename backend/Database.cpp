#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {

Database::Database(const std::string& path) : path_(path), memory_(path == ":memory:" || path.empty()) {
    std::string why;
    sqlite3* first = open(&why);
    if (!first) {
        setError(why);
        return;
    }
    std::lock_guard lock(mutex_);
    connections_[std::this_thread::get_id()] = first;
    ok_ = true;
}

Database::~Database() {
    for (auto& [thread, connection] : connections_)
        sqlite3_close(connection);
}

sqlite3* Database::open(std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : "cannot open the database";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    if (!memory_) {
        // Readers see the last commit while a writer works; a commit is safe at power loss in WAL.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    return db;
}

sqlite3* Database::connection() {
    std::lock_guard lock(mutex_);
    if (memory_) return connections_.empty() ? nullptr : connections_.begin()->second;
    auto& connection = connections_[std::this_thread::get_id()];
    if (!connection) {
        std::string why;
        connection = open(&why);
        if (!connection) error_ = why;
    }
    return connection;
}

std::string Database::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void Database::setError(const std::string& error) {
    std::lock_guard lock(mutex_);
    error_ = error;
}

Database::Transaction::Transaction(Database& db, bool write) : db_(&db) {
    if (db.memory_) memoryLock_ = std::unique_lock(db.memoryMutex_);
    sqlite3* connection = db.connection();
    if (!connection) return;
    // A unit inside another one of the same thread is a savepoint of it: it can fail alone.
    nested_ = !sqlite3_get_autocommit(connection);
    const char* begin = nested_ ? "SAVEPOINT unit" : write ? "BEGIN IMMEDIATE" : "BEGIN";
    open_ = sqlite3_exec(connection, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Database::Transaction::Transaction(Transaction&& other) noexcept
    : db_(other.db_),
      memoryLock_(std::move(other.memoryLock_)),
      open_(other.open_),
      nested_(other.nested_),
      rollback_(other.rollback_) {
    other.open_ = false;
}

Database::Transaction::~Transaction() {
    if (!open_) return;
    sqlite3* connection = db_->connection();
    if (nested_) {
        if (rollback_) sqlite3_exec(connection, "ROLLBACK TO unit", nullptr, nullptr, nullptr);
        sqlite3_exec(connection, "RELEASE unit", nullptr, nullptr, nullptr);
        return;
    }
    if (rollback_ || sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::execute(const char* sql) {
    char* message = nullptr;
    sqlite3* db = connection();
    if (!db || sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        setError(message ? message : "statement failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::int64_t Database::lastInsertId() {
    return sqlite3_last_insert_rowid(connection());
}

Database::Statement::Statement(Database& db, const char* sql) {
    sqlite3* connection = db.connection();
    if (!connection || sqlite3_prepare_v2(connection, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        db.setError(connection ? sqlite3_errmsg(connection) : "no connection");
        stmt_ = nullptr;
    }
}

Database::Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Database::Statement& Database::Statement::bind(int index, const std::string& text) {
    if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Database::Statement& Database::Statement::bind(int index, std::int64_t number) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, number);
    return *this;
}

bool Database::Statement::step() {
    return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW;
}

bool Database::Statement::run() {
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

std::string Database::Statement::text(int column) const {
    const unsigned char* raw = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return raw ? std::string(reinterpret_cast<const char*>(raw), static_cast<std::size_t>(size)) : std::string();
}

std::int64_t Database::Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

}  // namespace backend
