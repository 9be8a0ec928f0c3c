#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {

Database::Database(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        error_ = db_ ? sqlite3_errmsg(db_) : "cannot open the database";
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() {
    sqlite3_close(db_);
}

bool Database::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error_ = message ? message : "statement failed";
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

Database::Statement::Statement(Database& db, const char* sql) {
    if (sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        db.error_ = sqlite3_errmsg(db.db_);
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
