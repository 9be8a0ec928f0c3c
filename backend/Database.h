#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// One SQLite database shared by the server's threads. A database file is kept in WAL mode and
// every thread works on a connection of its own, so readers never wait and writers wait only for
// one another's short transactions inside SQLite. An in-memory database (":memory:", for tests)
// lives in one connection, which a lock hands from thread to thread. Every statement is prepared
// and its values bound, never pasted into the SQL text; a connection keeps the statements it
// prepared for the next use of the same SQL text.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return ok_; }
    // A quick integrity check of the database file; false with the reason (naming the file) when
    // the file is empty, is not a database, or is damaged.
    bool check(std::string* error);
    std::string error() const;

    // One unit of work of the calling thread: a transaction that commits when it ends, unless
    // rollback() was called. Statements of the unit run on the calling thread's connection. A
    // unit that writes says so at its start, so it waits for other writers there and never fails
    // half-way on a read it made before.
    class Transaction {
    public:
        Transaction(Database& db, bool write);
        ~Transaction();
        Transaction(Transaction&& other) noexcept;
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void rollback() { rollback_ = true; }
        // Ends the unit: true once its work is committed (for a nested unit: kept for the outer
        // one's commit). A unit that is not committed leaves nothing behind, and a caller answers
        // only after this succeeded.
        bool commit();

    private:
        Database* db_;
        std::unique_lock<std::recursive_mutex> memoryLock_;
        bool open_ = false;
        bool nested_ = false;
        bool rollback_ = false;
    };
    Transaction lock() { return Transaction(*this, false); }
    Transaction writing() { return Transaction(*this, true); }

    // Runs schema statements that take no values.
    bool execute(const char* sql);
    std::int64_t lastInsertId();

    // A prepared statement; bind with 1-based indexes, then step() row by row. At its end it is
    // reset and goes back to its connection's idle statements.
    class Statement {
    public:
        Statement(Database& db, const char* sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& bind(int index, const std::string& text);
        Statement& bind(int index, std::int64_t number);
        // True while a row is there; false at the end or on an error.
        bool step();
        // Runs a statement that returns no rows; false on an error.
        bool run();
        std::string text(int column) const;
        std::int64_t integer(int column) const;

    private:
        Database& db_;
        // Kept as the statement was made: the text its cache entry goes back under.
        std::string sql_;
        sqlite3_stmt* stmt_ = nullptr;
    };

private:
    // The calling thread's connection, opened on first use.
    sqlite3* connection();
    sqlite3* open(std::string* error);
    void setError(const std::string& error);
    // An idle statement of the calling thread's connection for that SQL, prepared when there is none.
    sqlite3_stmt* prepare(const char* sql);
    void putBack(const char* sql, sqlite3_stmt* stmt);
    // Runs a statement without values, such as a transaction's start and end, kept prepared.
    bool runKept(const char* sql);

    std::string path_;
    bool memory_;
    bool emptyFile_ = false;
    bool ok_ = false;
    mutable std::mutex mutex_;
    std::string error_;
    std::map<std::thread::id, sqlite3*> connections_;
    // Each connection's prepared statements not in use, by their SQL text.
    std::unordered_map<sqlite3*, std::unordered_map<std::string, std::vector<sqlite3_stmt*>>> idle_;
    // Serialises the units of work on the one in-memory connection.
    std::recursive_mutex memoryMutex_;
};

}  // namespace backend
