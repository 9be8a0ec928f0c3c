#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// One SQLite database shared by the server's threads. Every statement is prepared and its
// values bound, never pasted into the SQL text. Callers hold lock() around a unit of work.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }
    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mutex_); }
    // Runs schema statements that take no values.
    bool execute(const char* sql);
    std::int64_t lastInsertId() const;

    // A prepared statement; bind with 1-based indexes, then step() row by row.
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
        sqlite3_stmt* stmt_ = nullptr;
    };

private:
    sqlite3* db_ = nullptr;
    std::string error_;
    std::mutex mutex_;
};

}  // namespace backend
