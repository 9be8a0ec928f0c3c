#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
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
        // A read inside another unit: it runs nothing of its own.
        bool readOnly_ = false;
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
        // The idle statements of the same SQL text, where this one goes back.
        std::vector<sqlite3_stmt*>* home_ = nullptr;
        sqlite3_stmt* stmt_ = nullptr;
    };

private:
    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const { return std::hash<std::string_view>{}(sql); }
    };
    // A connection and its prepared statements not in use, by their SQL text. A file's are the
    // calling thread's own, so nothing else touches them.
    struct Connection {
        sqlite3* db = nullptr;
        std::unordered_map<std::string, std::vector<sqlite3_stmt*>, SqlHash, std::equal_to<>> idle;
    };

    // The calling thread's connection, opened on first use; null when it cannot be opened.
    Connection* connection();
    sqlite3* open(std::string* error);
    void setError(const std::string& error);
    // An idle statement of the calling thread's connection for that SQL, prepared when there is
    // none, and the list it goes back to.
    sqlite3_stmt* prepare(const char* sql, std::vector<sqlite3_stmt*>** home);
    void putBack(std::vector<sqlite3_stmt*>* home, sqlite3_stmt* stmt);
    // Runs a statement without values, such as a transaction's start and end, kept prepared.
    bool runKept(const char* sql);

    std::string path_;
    bool memory_;
    bool emptyFile_ = false;
    bool ok_ = false;
    // Told apart from every other database of the process, for the threads' remembered connection.
    const std::uint64_t serial_;
    mutable std::mutex mutex_;
    std::string error_;
    std::map<std::thread::id, std::unique_ptr<Connection>> connections_;
    // Serialises the units of work on the one in-memory connection.
    std::recursive_mutex memoryMutex_;
};

}  // namespace backend
