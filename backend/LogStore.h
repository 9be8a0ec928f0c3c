#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/Database.h"
#include "backend/FormFields.h"
#include "platform/value/Value.h"

namespace backend {

// The records posted to the register-log and full-log endpoints, kept so tests can read them.
class LogStore {
public:
    using Fields = FormFields;

    explicit LogStore(Database& db) : db_(db) {}

    bool createTables();
    bool append(const std::string& kind, const Fields& fields);
    // Each record of that kind, oldest first, as an object of its fields.
    std::vector<platform::Value> records(const std::string& kind);

private:
    Database& db_;
};

}  // namespace backend
