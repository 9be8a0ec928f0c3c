#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "backend/Database.h"
#include "backend/FormFields.h"
#include "platform/value/Value.h"

namespace backend {

// The records posted to the register-log and full-log endpoints, kept so tests can read them.
// What a player's full logs may take: bytes kept, and uploads in a time window.
struct LogLimits {
    std::size_t maxFullLogBytesPerPlayer = 8u << 20;
    int fullLogsPerWindow = 6;
    int windowSeconds = 3600;
};

// A full log belongs to the signed-in player who sent it: each player keeps only the newest of
// them within a byte budget, and may send only so many in a time window.
class LogStore {
public:
    using Fields = FormFields;

    enum class Stored { Ok, TooLarge, TooOften, Failed };

    explicit LogStore(Database& db, LogLimits limits = {}) : db_(db), limits_(limits) {}

    bool createTables();
    bool append(const std::string& kind, const Fields& fields);
    // A full log of the player at nowSeconds, its fields as they came (the signature left out).
    Stored appendFull(std::int64_t playerId, const Fields& fields, std::int64_t nowSeconds);
    // Each record of that kind, oldest first, as an object of its fields.
    std::vector<platform::Value> records(const std::string& kind);

private:
    bool insert(const std::string& kind, const Fields& fields, std::int64_t playerId, std::size_t* bytes);

    Database& db_;
    LogLimits limits_;
    std::mutex mutex_;
    // Per player, when its uploads in the current window came.
    std::map<std::int64_t, std::deque<std::int64_t>> uploads_;
};

}  // namespace backend
