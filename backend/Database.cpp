/*
 * Opens one SQLite connection per thread, reuses prepared statements and wraps units of work in
 * transactions. A Transaction sends its start and end through runKept, which builds a Statement as
 * outside callers do; a Statement takes its handle from prepare and returns it through putBack.
 * mutex_ guards the connection map and the error text, and for an in-memory database the idle
 * lists too, while memoryMutex_ is held for a whole unit. Statements and transactions have to end
 * before their Database, whose destructor finalizes only idle statements.
 */
#include "backend/Database.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <iostream>

namespace backend {

namespace {

// Incremented before use, so the first database gets serial 1 and the 0 of a fresh
// RememberedConnection matches none. A serial is not given out twice, so a pointer left from a
// destroyed database is not followed.
std::atomic<std::uint64_t> databasesMade{0};

// The connection the thread used last and the database it belongs to, found again without the
// lock every thread shares.
struct RememberedConnection {
    std::uint64_t serial = 0;
    void* connection = nullptr;
};
thread_local RememberedConnection remembered;

}  // namespace

// An empty path counts as in-memory because SQLite gives each connection to "" or ":memory:" a
// private database; a second connection would not see the first one's tables.
Database::Database(const std::string& path)
    : path_(path),
      memory_(path == ":memory:" || path.empty()),
      serial_(++databasesMade) {
    // Before SQLite starts: its allocation statistics take a process-wide lock on every malloc,
    // which the request workers would contend on. (Refused, harmlessly, once SQLite runs.)
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    // With an error code a missing file reads as "not regular" instead of throwing, so a database
    // yet to be created is not taken for an empty one.
    std::error_code ec;
    // Told apart before opening, which writes the file's header.
    emptyFile_ = !memory_ && std::filesystem::is_regular_file(path_, ec) && std::filesystem::file_size(path_, ec) == 0;
    std::string why;
    sqlite3* first = open(&why);
    if (!first) {
        setError(why);
        return;
    }
    // Taken only now: setError above locks the same mutex, which is not recursive.
    std::lock_guard lock(mutex_);
    connections_[std::this_thread::get_id()] = std::make_unique<Connection>(Connection{first, {}});
    ok_ = true;
}

Database::~Database() {
    for (auto& [thread, connection] : connections_) {
        for (auto& [sql, idle] : connection->idle) {
            for (sqlite3_stmt* stmt : idle)
                sqlite3_finalize(stmt);
        }
        sqlite3_close(connection->db);
    }
}

sqlite3* Database::open(std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : "cannot open the database";
        // SQLite usually hands out a handle even when opening fails. It holds the error text, so
        // that is copied first and the handle closed after.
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

// The remembered connection is tried first, without a lock. The in-memory branch never fills it,
// so that database goes through the lock each time. Entries stay until the Database ends, and
// since the map holds them by unique_ptr, the returned pointer survives later insertions.
Database::Connection* Database::connection() {
    if (remembered.serial == serial_) return static_cast<Connection*>(remembered.connection);
    std::lock_guard lock(mutex_);
    if (memory_) return connections_.empty() ? nullptr : connections_.begin()->second.get();
    auto& connection = connections_[std::this_thread::get_id()];
    if (!connection) {
        std::string why;
        sqlite3* db = open(&why);
        if (!db) {
            // Written directly, as setError would lock mutex_ a second time. The empty entry made
            // by operator[] is then erased, and the thread's next call tries to open again.
            error_ = why;
            connections_.erase(std::this_thread::get_id());
            return nullptr;
        }
        connection = std::make_unique<Connection>(Connection{db, {}});
    }
    remembered = {serial_, connection.get()};
    return connection.get();
}

std::string Database::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void Database::setError(const std::string& error) {
    std::lock_guard lock(mutex_);
    error_ = error;
}

// The memory lock comes before the autocommit test: on the shared connection another thread's open
// transaction would otherwise look like an outer unit of this one. It is recursive, so a nested
// unit does not block itself.
Database::Transaction::Transaction(Database& db, bool write) : db_(&db) {
    if (db.memory_) memoryLock_ = std::unique_lock(db.memoryMutex_);
    Connection* connection = db.connection();
    if (!connection) return;
    // A unit inside another one of the same thread is a savepoint of it: it can fail alone. A
    // read inside one has nothing to undo and reads the outer unit's snapshot as it is.
    nested_ = !sqlite3_get_autocommit(connection->db);
    if (nested_ && !write) {
        open_ = true;
        readOnly_ = true;
        return;
    }
    // A writing() inside a writing() runs BEGIN IMMEDIATE, then SAVEPOINT unit. One name serves
    // any depth, since SQLite resolves it to the innermost savepoint. If the start fails, open_
    // stays false and commit() returns false.
    const char* begin = nested_ ? "SAVEPOINT unit" : write ? "BEGIN IMMEDIATE" : "BEGIN";
    open_ = db.runKept(begin);
}

Database::Transaction::Transaction(Transaction&& other) noexcept
    : db_(other.db_),
      memoryLock_(std::move(other.memoryLock_)),
      open_(other.open_),
      nested_(other.nested_),
      readOnly_(other.readOnly_),
      rollback_(other.rollback_) {
    other.open_ = false;
}

Database::Transaction::~Transaction() {
    commit();
}

bool Database::Transaction::commit() {
    if (!open_) return false;
    // Cleared before anything runs, so the destructor's commit() after an explicit one does
    // nothing.
    open_ = false;
    if (readOnly_) return !rollback_;
    if (nested_) {
        // ROLLBACK TO undoes the work but leaves the savepoint on the stack, so RELEASE has to
        // follow in both cases.
        if (rollback_) db_->runKept("ROLLBACK TO unit");
        return db_->runKept("RELEASE unit") && !rollback_;
    }
    if (rollback_) {
        db_->runKept("ROLLBACK");
        return false;
    }
    sqlite3* connection = db_->connection()->db;
    std::string why;
    {
        Statement end(*db_, "COMMIT");
        if (end.run()) return true;
        why = sqlite3_errmsg(connection);
    }
    // A commit that failed (a full disk, a broken constraint) may leave the transaction open.
    if (!sqlite3_get_autocommit(connection)) db_->runKept("ROLLBACK");
    db_->setError("commit failed: " + why);
    std::clog << "[Database] commit failed, nothing of the unit is kept: " << why << '\n';
    return false;
}

bool Database::check(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "the database file " + path_ + " " + why;
        return false;
    };
    if (!ok_) return fail("cannot be opened: " + this->error());
    if (emptyFile_) return fail("is empty; move it away to start with a new database");
    // A sound file gives the single row "ok"; other rows are joined with "; ". If no row comes,
    // the last stored error is reported instead.
    Database::Statement quick(*this, "PRAGMA quick_check");
    std::string verdict;
    while (quick.step())
        verdict += (verdict.empty() ? "" : "; ") + quick.text(0);
    if (verdict != "ok")
        return fail("is damaged (" + (verdict.empty() ? this->error() : verdict) +
                    "); restore it from a backup or move it away");
    return true;
}

bool Database::execute(const char* sql) {
    char* message = nullptr;
    Connection* db = connection();
    if (!db || sqlite3_exec(db->db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        setError(message ? message : "statement failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool Database::runKept(const char* sql) {
    Statement statement(*this, sql);
    return statement.run();
}

std::int64_t Database::lastInsertId() {
    Connection* db = connection();
    return db ? sqlite3_last_insert_rowid(db->db) : 0;
}

// A statement in use is out of the idle list, so the same SQL can run twice at once: the second
// use prepares another handle and both come back later. The list pointer stays valid because
// unordered_map does not move its elements on a rehash and no entry is removed.
sqlite3_stmt* Database::prepare(const char* sql, std::vector<sqlite3_stmt*>** home) {
    Connection* connection = this->connection();
    if (!connection) {
        setError("no connection");
        return nullptr;
    }
    {
        // The in-memory connection is everyone's; a file's connection is this thread's alone.
        std::unique_lock lock(mutex_, std::defer_lock);
        if (memory_) lock.lock();
        auto idle = connection->idle.find(std::string_view(sql));
        if (idle == connection->idle.end()) idle = connection->idle.emplace(sql, std::vector<sqlite3_stmt*>()).first;
        *home = &idle->second;
        if (!idle->second.empty()) {
            sqlite3_stmt* stmt = idle->second.back();
            idle->second.pop_back();
            return stmt;
        }
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(connection->db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        setError(sqlite3_errmsg(connection->db));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

void Database::putBack(std::vector<sqlite3_stmt*>* home, sqlite3_stmt* stmt) {
    // Reset, so that it holds no read transaction open and keeps no values for its next use.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    std::unique_lock lock(mutex_, std::defer_lock);
    if (memory_) lock.lock();
    home->push_back(stmt);
}

Database::Statement::Statement(Database& db, const char* sql) : db_(db), stmt_(db.prepare(sql, &home_)) {}

Database::Statement::~Statement() {
    if (stmt_) db_.putBack(home_, stmt_);
}

Database::Statement& Database::Statement::bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be passed. Without a handle
    // binding is skipped, and step() or run() then returns false.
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

// Columns count from 0, unlike bind indexes. The size is asked for after the text, since
// converting to text can change it; NULL becomes an empty string.
std::string Database::Statement::text(int column) const {
    const unsigned char* raw = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return raw ? std::string(reinterpret_cast<const char*>(raw), static_cast<std::size_t>(size)) : std::string();
}

std::int64_t Database::Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

}  // namespace backend
